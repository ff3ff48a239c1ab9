/*
 * Shows a level's panel, sells the level if it is locked and starts it if it is not. The fades of
 * MenuScreen serve as the slide: GetSlideOffsetY turns their opacities into a height, and the
 * meshes, the drawn pictures and the buttons' touch areas all take their position from it. Show
 * opens the panel for a level, a click on back or play starts the slide out, and MenuUpdate
 * disables the panel at its end. Whether the level is unlocked decides which of the two main
 * buttons is enabled and shown.
 */
#include "screens/map/level_preview.h"

#include "game/game.h"
#include "game/persistent.h"
#include "game/rez.h"
#include "gui/text_renderer.h"
#include "online/server_log.h"
#include "platform/core/log.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene_object.h"
#include "screens/map/level_selector.h"

namespace fangrove {
namespace {

constexpr float slideDuration = 0.5F;
constexpr Color affordable{0, 1, 0};
constexpr Color tooExpensive{1, 0, 0};
/// In pixels.
constexpr float itemShadeInset = 1.5F;

} // namespace

// The button keeps a reference to its panel, so a copied panel would have buttons that still
// follow the first one.
LevelPreview::SlidingButton::SlidingButton(Rect area, const LevelPreview& preview, Switch enabled)
    : BasicButton(Rez::RectFrom480x320Bordered(area), std::move(enabled)), preview(preview) {}

// Worked out anew at each call, so the touch area moves with the panel during the slide.
Rect LevelPreview::SlidingButton::GetRect() const {
    return preview.SlideRect(BasicButton::GetRect());
}

LevelPreview::LevelPreview() {
    sceneFadeInDuration = sceneFadeOutDuration = slideDuration;
    // It only slides away; the map fades the scene when the level is chosen.
    fadesOutOfScene = false;
    buttons = {&unlockLevelBtn, &backBtn, &playInsideBtn};
}

void LevelPreview::Show(int level) {
    ServerLog::LogShowLevelPreview(level, Persistent::GetMoney());
    // Set before the rest because the buttons' switches, the price and the texts all read it.
    levelId = level;
    InitializeMenu();
    SetEnabled(true);
    // Brings the meshes to the new level at once instead of at the next update.
    UpdateMeshGUI();
}

void LevelPreview::Update() {
    MenuScreen::Update();
    UpdateMeshGUI();
}

void LevelPreview::MenuUpdate() {
    // The panel stays enabled until the slide out is over, and the map takes no touches until
    // then.
    if (HasFadedOut())
        SetEnabled(false);
    else
        CheckDefaultButtons();
}

void LevelPreview::ButtonClicked(const Button& btn) {
    Game::GetInstance()->PlayButtonRelease();
    if (&btn == &unlockLevelBtn)
        ClickedUnlockLevelButton();
    else if (&btn == &playInsideBtn)
        ClickedPlayButton();
    else
        sceneFadeOutTimer = 0;
}

void LevelPreview::ClickedPlayButton() {
    // The panel slides out while the map's own fade runs; neither waits for the other.
    sceneFadeOutTimer = 0;
    levels->FadeToLevel(levelId);
}

bool LevelPreview::IsUnlocked() const {
    return Persistent::IsLevelUnlocked(levelId);
}

bool LevelPreview::IsAffordable() const {
    return Persistent::GetMoney() >= GetLevelPrice();
}

std::int64_t LevelPreview::GetLevelPrice() const {
    // Continent ids count from 1 and prices from 0. If only continents 2 and 5 are still locked,
    // the World Tour costs prices 1 and 4 together, and with none locked it costs nothing.
    if (levelId != Levels::levelIdMultilane)
        return levels->GetContinentPrice(levelId - 1);
    std::int64_t sum = 0;
    for (const int continent : Levels::ContinentLevelIds)
        if (!Persistent::IsLevelUnlocked(continent))
            sum += levels->GetContinentPrice(continent - 1);
    return sum;
}

void LevelPreview::ClickedUnlockLevelButton() const {
    if (IsUnlocked()) {
        Log::Warning("Nothing to unlock!");
        return;
    }
    if (!IsAffordable())
        return;
    // Paying must come before unlocking: the World Tour's price counts locked continents only, so
    // it would be 0 afterwards. The full 64-bit price has been compared with the money before it
    // is narrowed here.
    Game::GetInstance()->SpendMoney(static_cast<int>(GetLevelPrice()));
    if (levelId == Levels::levelIdMultilane) {
        ServerLog::LogUnlockAllLevels();
        for (const int continent : Levels::ContinentLevelIds)
            Persistent::UnlockLevel(continent);
    } else {
        Persistent::UnlockLevel(levelId);
        // Logged after the payment, so the amount is what the player has left, while Show logs the
        // amount before it.
        ServerLog::LogUnlockLevel(levelId, Persistent::GetMoney());
    }
}

const std::string& LevelPreview::GetDescriptionText() const {
    return Game::LocalizedText(levelId == Levels::levelIdMultilane
                                   ? TextKey::LEVELPREVIEW_DESCRIPTION_WORLDTOUR
                                   : TextKey::LEVELPREVIEW_DESCRIPTION_CONTINENT);
}

float LevelPreview::GetSlideOffsetY() const {
    // With no fade the offset is 0. Halfway through either slide SmoothStep gives 0.5, which on a
    // screen 640 pixels high is an offset of -320.
    return -SmoothStep(0, 1, FadeInOpacity() + FadeOutOpacity()) * Screen::Height();
}

Rect LevelPreview::SlideRect(Rect r) const {
    r.y += GetSlideOffsetY();
    return r;
}

void LevelPreview::UpdateMeshGUI() const {
    if (!meshes.previewGUI)
        return;
    MeshGUIElement& panel = *meshes.previewGUI;
    panel.Toggle(IsEnabled());
    if (!IsEnabled())
        return;
    panel.Object().Get<Renderer>().OwnMaterial().texture = previewTexes.at(levelId);
    // Turns the pixel offset into a share of the screen, from 0 to 1, because the mesh moves in
    // units of its own height: 320 of 640 pixels raises it by half of panel.height.
    const float raised = -GetSlideOffsetY() / Screen::Height();
    panel.Object().SetLocalPosition(panel.startPos + upAxis * panel.height * raised);

    meshes.buyBg->SetActiveWithDescendants(!IsUnlocked());
    meshes.playBg->SetActiveWithDescendants(IsUnlocked());
    meshes.description->UpdateText(GetDescriptionText());
    meshes.price->UpdateText(Game::LocalizedText(TextKey::LEVELPREVIEW_PRICE) +
                             std::to_string(GetLevelPrice()));
    // The colour is chosen anew at each update, so it follows the player's money while the panel
    // is open.
    SetTint(*meshes.price, IsAffordable() ? affordable : tooExpensive);

    meshes.buyBtnMesh->isPressed = DisplayButtonPressed(unlockLevelBtn);
    meshes.playBtnMesh->isPressed = DisplayButtonPressed(playInsideBtn);
    meshes.backBtnMesh->isPressed = DisplayButtonPressed(backBtn);
}

void LevelPreview::TryDrawOverlay() const {
    if (!IsEnabled())
        return;
    // Captions are placed in layout units and the slide is in pixels. At a scale of 2 an offset of
    // -320 pixels moves them by -160.
    const float down = GetSlideOffsetY() / Rez::BorderedScale();
    const Rect panel = SlideRect(Rez::RectFrom480x320Bordered(panelArea));
    Gui::DrawTexture(panel, previewTexes.at(levelId));
    // The frame goes under everything that lies on the panel, the item's shade included.
    Gui::DrawTexture(panel, pictures.frame);
    Gui::DrawTexture(Inside(SlideRect(Rez::RectFrom480x320Bordered(itemArea)), itemShadeInset),
                     itemShade);
    if (IsUnlocked()) {
        DrawButton(playInsideBtn, pictures.play.pressed, pictures.play.normal);
        DrawLabel(playCaption.Moved(0, down), Game::LocalizedText(TextKey::LEVELPREVIEW_PLAY));
    } else {
        DrawOffer(down);
    }
    DrawButton(backBtn, pictures.back.pressed, pictures.back.normal);
}

void LevelPreview::DrawOffer(float down) const {
    const Color base = Game::GetInstance()->text->baseColor;
    // The signal colour is darkened and mixed into the text's base colour. From a white base, a
    // price within reach becomes red 0.5, green 0.75, blue 0.5, and one out of reach 0.65, 0.3,
    // 0.3.
    const Color tint = IsAffordable() ? Lerp(base, affordable * 0.5F, 0.5F)
                                      : Lerp(base, tooExpensive * 0.5F, 0.7F);
    DrawLabel(offerDescription.Moved(0, down), GetDescriptionText());
    const Rect price =
        DrawLabel(offerPrice.Moved(0, down), fmt::format("Price: {}", GetLevelPrice()), tint);
    // Follows the area that the price took, so the coin moves with the number of digits.
    DrawCoinAfter(price, pictures.coin, offerCoinSize);
    DrawButton(unlockLevelBtn, pictures.unlock.pressed, pictures.unlock.normal);
    DrawLabel(unlockCaption.Moved(0, down), Game::LocalizedText(TextKey::LEVELPREVIEW_BUY));
}

} // namespace fangrove
