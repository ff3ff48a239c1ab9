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

// The like offer of the immediate path.
constexpr Label likeLine{252, 247, TextAnchor::LowerCenter, 0, 0.098F, 118};
constexpr Label awardLine{252, 248, TextAnchor::UpperCenter, 0, 0.098F};
constexpr Rect likeIconArea{167, 236, 24, 24};
constexpr float likeCoinSize = 12;
constexpr Rect attemptArea{128, 220, 224, 24};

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
        choiceBtns.at(choice) = BasicButton(Rez::RectFrom480x320Bordered(entries.at(choice).area));
        buttons.push_back(&choiceBtns.at(choice));
    }
    facebookBtn = BasicButton(Rez::RectFrom480x320Bordered(likeOfferArea), ShowFacebookLikeButton);
    buttons.push_back(&facebookBtn);

    Log::Info("Came from splash screen: {}", FormatBool(cameFromSplashScreen));
    fadeInTex = blackTexture;
    if (std::exchange(cameFromSplashScreen, false)) {
        sceneFadeInDuration = splashFadeDuration;
        fadeInTex = splashTex;
    }
    DeviceFeatures::likedThisSession = false;
    Game::CurrentMenuLoop->PlayLoop();
}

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
    if (HasFadedOut())
        Game::GetInstance()->LoadPreparedScene();
    CheckDefaultButtons();
}

void MainMenu::ButtonClicked(const Button& btn) {
    Game::GetInstance()->PlayButtonRelease();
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
    FadeToScene(Persistent::HasShownStory() ? Game::GetLevelSelectName() : Game::GetStoryName());
    Persistent::SetShownStory(1);
    Game::GetInstance()->InitLevelSelect();
}

void MainMenu::FadeToScene(std::string sceneName) {
    // A click during the fade replaces the one before it, even if that was on Play.
    Game::GetInstance()->InitMainMenu();
    Game::GetInstance()->PrepareScene(std::move(sceneName));
    sceneFadeOutTimer = 0;
}

void MainMenu::UpdateMeshGUI() const {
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
    DrawCanvasPicture(fadeInTex, FadeInOpacity());
    TryDrawFadeOverlay(FadeOutOpacity(), blackTexture);
}

void MainMenu::DrawLikeOffer() const {
    if (ShowFacebookLikeButton()) {
        DrawPicture(likeOfferArea, facebookBtnBgTex);
        DrawPicture(likeIconArea, facebookTex);
        DrawLabel(likeLine, "Like on Facebook");
        const Rect award =
            DrawLabel(awardLine, fmt::format("and get {}", DeviceFeatures::likeAward));
        DrawCoinAfter(award, coinTex, likeCoinSize);
    } else if (DeviceFeatures::attemptingLike) {
        DrawPicture(attemptArea, facebookBtnBgTex);
        DrawLabel(Label::CenteredOn(attemptArea, 0, likeLine.scale),
                  "Attempting to Like on Facebook...");
    }
}

} // namespace fangrove
