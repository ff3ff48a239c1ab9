/*
 * Shows how often each creature type was caught, the treasures found and the world tour title,
 * with buttons to the main menu and the achievements. Start fixes the click areas and, for the
 * mesh path, fills in the texts once, while OnGUI fetches the values anew at each pass. A click
 * prepares the next scene and starts the fade-out, and MenuUpdate loads that scene once the fade
 * is over.
 */
#include "screens/stats/stats_menu.h"

#include "game/game.h"
#include "game/persistent.h"
#include "game/rez.h"
#include "game/treasure_quests.h"
#include "platform/core/text.h"
#include "screens/map/rating_overlay.h"

#include <fmt/core.h>

namespace fangrove {
namespace {

/// The type id in each cell of the grid, row by row.
constexpr std::array<int, speciesCount> typeOrder{0, 2, 4, 6, 8, 1, 3, 5, 7, 9, 10, 11, 12, 13, 14};
constexpr Rect firstCell{64, 16, 64, 64};
constexpr float cellStep = 72;
/// From the top left of a portrait.
constexpr Label count{32, 59.5F, TextAnchor::LowerCenter, 15, 0.16F, 46};
/// The GUI pass ends the count on a point below the middle of its portrait. Only a count of six
/// digits would be wider than the step between two portraits, and reach the next count.
constexpr Label writtenCount =
    GuiLine(32, 61, {0.5F, 1}, 0.16F, FontMap::Medium).FittedTo(cellStep - 4);

std::string CaughtText(int typeId) {
    return std::to_string(Persistent::GetCreatureTypeCaught(typeId));
}

} // namespace

Rect StatsMenu::PortraitArea(int typeId) {
    // The index in typeOrder is the cell: type 1 stands at index 5. An id that is not in the table
    // would get the cell after the last one, so callers must pass a listed id.
    const auto cell = static_cast<int>(std::ranges::find(typeOrder, typeId) - typeOrder.begin());
    // The remainder gives the column and the whole quotient the row. Column 1 of row 2 is offset
    // by 72 and 144, which puts the portrait at 136, 160.
    const Vec2 offset =
        Vec2(cell % Levels::continentCount, cell / Levels::continentCount) * cellStep;
    return {firstCell.x + offset.x, firstCell.y + offset.y, firstCell.width, firstCell.height};
}

Label StatsMenu::CountLabel(int typeId) {
    const Rect portrait = PortraitArea(typeId);
    // The label is relative to its portrait: type 0, in the first cell at 64, 16, has its count at
    // 96, 75.5.
    return count.Moved(portrait.x, portrait.y);
}

void StatsMenu::Start() {
    MenuScreen::Start();
    backBtn = BasicButton(Rez::RectFrom480x320Bordered(backButtonArea));
    achievementsBtnCenter = BasicButton(Rez::RectFrom480x320Bordered(achievementsArea));
    // The list points at the members themselves, which lets ButtonClicked and DisplayButtonPressed
    // tell buttons apart by address.
    buttons = {&backBtn, &achievementsBtnCenter};
    Game::CurrentMenuLoop->PlayLoop();
    if (useMeshGUI)
        SetupMeshGUI();
}

void StatsMenu::SetupMeshGUI() const {
    for (int typeId = 0; typeId < speciesCount; ++typeId)
        meshElements.snakeCounts.at(typeId)->UpdateText(CaughtText(typeId));
    meshElements.treasureCountText->UpdateText(
        FormatText(Game::LocalizedText(TextKey::STATS_TREASURESCOUNT),
                   {TreasureQuests::GetQuestsCompletedTotal()}));
    meshElements.worldTourTitleText->UpdateText(
        FormatText(Game::LocalizedText(TextKey::STATS_WORLDTOURTITLE),
                   {RatingOverlay::DisplayedWorldTourTitle()}));
    // Update keeps just the back and centre buttons in step with the input, so these two are
    // switched off.
    meshElements.achievementLeftButton->Toggle(false);
    meshElements.leaderboardButton->Toggle(false);
}

void StatsMenu::Update() {
    MenuScreen::Update();
    if (!useMeshGUI)
        return;
    // Set after the base update, so the pictures follow this frame's press or release.
    meshElements.backButton->isPressed = DisplayButtonPressed(backBtn);
    meshElements.achievementCenterButton->isPressed = DisplayButtonPressed(achievementsBtnCenter);
    ShowAtOpacity(*meshElements.fadeOverlay, FadeOpacity());
}

void StatsMenu::MenuUpdate() {
    // False until a click has set the fade-out timer, and by then ButtonClicked has prepared the
    // scene that is loaded here.
    if (HasFadedOut())
        Game::GetInstance()->LoadPreparedScene();
    // Once the fade-out runs, buttons are no longer checked, so a second click can neither change
    // the prepared scene nor restart the fade.
    if (!IsFadingOut())
        CheckDefaultButtons();
}

void StatsMenu::ButtonClicked(const Button& btn) {
    Game& game = *Game::GetInstance();
    game.PlayButtonRelease();
    // Whatever is not the back button leads to the achievements, so a third button in the list
    // would need its own case.
    game.PrepareScene(&btn == &backBtn ? Game::GetMainMenuName() : Game::GetAchievementsName());
    sceneFadeOutTimer = 0;
}

void StatsMenu::OnGUI() {
    if (useMeshGUI)
        return;
    DrawCanvasPicture(backgroundTex);
    for (int typeId = 0; typeId < speciesCount; ++typeId) {
        const Rect portrait = PortraitArea(typeId);
        DrawPicture(portrait, portraits.at(typeId));
        DrawPicture(portrait, portraitFrame);
        DrawLabel(writtenCount.Moved(portrait.x, portrait.y), CaughtText(typeId));
    }
    DrawLabel(treasuresLabel,
              fmt::format("{} treasures found", TreasureQuests::GetQuestsCompletedTotal()));
    DrawLabel(rankLabel, "World Tour Rank: " + RatingOverlay::DisplayedWorldTourTitle());
    // The picture has a display area of its own, while clicks are tested against the button's
    // rectangle from Start. The back button below is drawn in its click area.
    DrawButton(Rez::RectFrom480x320Bordered(achievementsDisplayAreaCenter), achievementsBtnCenter,
               achievementsPictures.pressed, achievementsPictures.normal);
    DrawLabel(achievementsCaption, Game::LocalizedText(TextKey::STATS_ACHIEVEMENTS_BUTTON));
    DrawButton(backBtn, backPictures.pressed, backPictures.normal);
    // Last, so the fades darken all that was drawn before.
    DrawBlackOverlay();
}

} // namespace fangrove
