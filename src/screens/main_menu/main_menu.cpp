/*
 * Runs the main menu: four choices and an offer of coins for a like. Start places the buttons and
 * registers them, ButtonClicked tells them apart by address, and a choice that leads to another
 * scene prepares it and starts the fade-out. MenuUpdate loads that scene once the fade is over.
 * The same button state feeds two ways of showing the menu, meshes updated from Update or pictures
 * drawn in OnGUI, chosen by useMeshGUI.
 */
#include "screens/main_menu/main_menu.h"

#include "game/game.h"
#include "game/persistent.h"
#include "game/rez.h"
#include "game/services/device_features.h"
#include "online/server_log.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/draw/gui.h"
#include "platform/input/input.h"
#include "platform/services/application.h"

namespace fangrove {
namespace {

constexpr float splashFadeDuration = 1;

// The like offer of the immediate path: two lines about a point in its middle, the first raised
// a little clear of it, with the icon before them and a coin after the award.
constexpr float likeAnchorX = MainMenu::likeOfferArea.x + 76;
// Half of the area's height of 32, so this is its middle line, y 248. The words are centred 12 to
// the right of the anchor, on x 252.
constexpr float likeAnchorY = MainMenu::likeOfferArea.y + 16;
constexpr float likeScale = 0.098F;
constexpr Label likeLine =
    GuiLine(likeAnchorX + 12, likeAnchorY, {0.5F, 1.1F}, likeScale, FontMap::Small);
/// Below the middle of the first line, which stands on the same x.
constexpr Label awardLine = likeLine.Justified({0.5F, 0});
constexpr float likeIconSize = 24;
constexpr float likeIconGap = 4;
constexpr float likeCoinSize = 12;
constexpr Rect attemptArea{128, 220, 224, 24};
// The point is the middle of attemptArea, 128 + 224 / 2 = 240 and 220 + 24 / 2 = 232, so the two
// must be changed together.
constexpr Label attemptLine = likeLine.Justified({0.5F, 0.5F}).At(240, 232);

/// The icon's right edge stands a little before the first line, and its middle halfway down the
/// two lines, whatever their words.
Rect LikeIconArea(Rect firstLine, Rect secondLine) {
    // The lines' areas are in pixels while the icon's size and gap are in layout units, so both
    // are scaled. At a scale of 2 the icon is 48 wide with a gap of 8, and a first line starting
    // at x 300 puts its left edge at 244.
    const float unit = Rez::BorderedScale();
    const float side = likeIconSize * unit;
    return {firstLine.x - likeIconGap * unit - side,
            (firstLine.y + secondLine.YMax()) / 2 - side / 2, side, side};
}

} // namespace

const std::array<MainMenu::Entry, MainMenu::choiceCount> MainMenu::entries{{
    {{28, 273, 92, 37}, TextKey::MAINMENU_STORY_BUTTON},
    {{133, 273, 92, 37}, TextKey::MAINMENU_STATS_BUTTON},
    {{238, 273, 92, 37}, TextKey::MAINMENU_CREDITS_BUTTON},
    {{342, 268, 111, 44}, TextKey::MAINMENU_PLAY_BUTTON, "interface/button_play", 23, 0.18F},
}};

void MainMenu::Start() {
    MenuScreen::Start();
    for (int choice = 0; choice < choiceCount; ++choice) {
        // Each button is assigned in place in a fixed array before its address is registered.
        // ButtonClicked compares these addresses, so the buttons must not move afterwards.
        choiceBtns.at(choice) = BasicButton(Rez::RectFrom480x320Bordered(entries.at(choice).area));
        buttons.push_back(&choiceBtns.at(choice));
    }
    // The test passed here also governs the drawing and the mesh of the offer, so what is shown
    // and what can be pressed agree.
    facebookBtn = BasicButton(Rez::RectFrom480x320Bordered(likeOfferArea), ShowFacebookLikeButton);
    buttons.push_back(&facebookBtn);

    // Logged before the exchange below, which clears the flag.
    Log::Info("Came from splash screen: {}", FormatBool(cameFromSplashScreen));
    fadeInTex = blackTexture;
    // The flag is static and outlives this menu. Clearing it as it is read makes the next visit
    // fade in from black again.
    if (std::exchange(cameFromSplashScreen, false)) {
        sceneFadeInDuration = splashFadeDuration;
        fadeInTex = splashTex;
    }
    DeviceFeatures::likedThisSession = false;
    Game::CurrentMenuLoop->PlayLoop();
}

// The offer needs a like page, the feature switched on, no earlier like and no attempt under way.
// During an attempt DrawLikeOffer puts a notice in its place.
bool MainMenu::ShowFacebookLikeButton() {
    return !Game::GetInstance()->build.likePage.empty() && Game::IsFacebookLiteEnabled() &&
           !Persistent::HasFacebookLiked() && !DeviceFeatures::attemptingLike;
}

void MainMenu::Update() {
    MenuScreen::Update();
    if (Input::KeyWentDown(Key::Escape))
        Application::Quit();
    if (useMeshGUI)
        UpdateMeshGUI();
}

void MainMenu::MenuUpdate() {
    // The scene loaded is the one that FadeToScene prepared last. Buttons are still checked during
    // the fade, which lets a later click change the destination.
    if (HasFadedOut())
        Game::GetInstance()->LoadPreparedScene();
    CheckDefaultButtons();
}

void MainMenu::ButtonClicked(const Button& btn) {
    Game::GetInstance()->PlayButtonRelease();
    // The final branch takes whatever is not one of the four choices, so a new button needs a
    // branch of its own or it will count as the like button.
    if (&btn == &ButtonFor(Story)) {
        ServerLog::LogClickedStoryButton();
        // From here the story runs on into the introduction.
        Persistent::SetShownStory(1);
        Persistent::SetShownIntro(1);
        FadeToScene(Game::GetStoryName());
    } else if (&btn == &ButtonFor(Stats)) {
        ServerLog::LogClickedStatsButton();
        FadeToScene(Game::GetStatsName());
    } else if (&btn == &ButtonFor(Credits)) {
        ServerLog::LogClickedCreditsButton();
        FadeToScene(Game::GetCreditsName());
    } else if (&btn == &ButtonFor(Play)) {
        ServerLog::LogClickedPlayButton();
        ClickedPlay();
    } else {
        ServerLog::LogClickedShareButton();
        DeviceFeatures::ClickedShareButton();
    }
}

void MainMenu::ClickedPlay() {
    // The story flag must be read before it is set on the next line, or the first press of Play
    // would skip the story.
    FadeToScene(Persistent::HasShownStory() ? Game::GetLevelSelectName() : Game::GetStoryName());
    Persistent::SetShownStory(1);
    // FadeToScene calls InitMainMenu, so this has to follow it for the level select's setup to be
    // the one that stands.
    Game::GetInstance()->InitLevelSelect();
}

void MainMenu::FadeToScene(std::string sceneName) {
    // A click during the fade replaces the one before it, even if that was on Play.
    Game::GetInstance()->InitMainMenu();
    Game::GetInstance()->PrepareScene(std::move(sceneName));
    // Puts the fade-out back to its beginning, also when a click comes in the middle of one.
    sceneFadeOutTimer = 0;
}

void MainMenu::UpdateMeshGUI() const {
    // One overlay serves both fades, so it carries the picture of the stronger. If the player
    // clicks while the splash picture is still fading, it turns black once the fade-out has caught
    // up.
    blackOverlay->OwnMaterial().texture =
        FadeInOpacity() > FadeOutOpacity() ? fadeInTex : blackTexture;
    ShowAtOpacity(*blackOverlay, FadeOpacity());
    for (int choice = 0; choice < choiceCount; ++choice)
        meshButtons.at(choice)->isPressed = DisplayButtonPressed(choiceBtns.at(choice));
    facebookMesh->Toggle(ShowFacebookLikeButton());
}

void MainMenu::OnGUI() {
    if (useMeshGUI)
        return;
    DrawCanvasPicture(backgroundTex);
    for (int choice = 0; choice < choiceCount; ++choice) {
        const Entry& entry = entries.at(choice);
        const ButtonPictures& pictures = buttonPictures.at(choice);
        DrawButton(choiceBtns.at(choice), pictures.pressed, pictures.normal);
        DrawLabel(Label::CenteredOn(entry.area, entry.captionSize, entry.captionScale),
                  Game::LocalizedText(entry.caption));
    }
    DrawLikeOffer();
    // The fades come after everything else so that they cover the buttons and the offer too. Here
    // they are two layers, unlike the single overlay of the mesh path.
    DrawCanvasPicture(fadeInTex, FadeInOpacity());
    TryDrawFadeOverlay(FadeOutOpacity(), blackTexture);
}

void MainMenu::DrawLikeOffer() const {
    if (ShowFacebookLikeButton()) {
        DrawPicture(likeOfferArea, facebookBtnBgTex);
        // DrawLabel returns the area that the words took, from which the icon and the coin are
        // placed, so both follow the length of the text.
        const Rect like = DrawLabel(likeLine, "Like on Facebook");
        const Rect award =
            DrawLabel(awardLine, fmt::format("and get {}", DeviceFeatures::likeAward));
        Gui::DrawTexture(LikeIconArea(like, award), facebookTex);
        DrawCoinAfter(award, coinTex, likeCoinSize);
    } else if (DeviceFeatures::attemptingLike) {
        DrawPicture(attemptArea, facebookBtnBgTex);
        DrawLabel(attemptLine, "Attempting to Like on Facebook...");
    }
}

} // namespace fangrove
