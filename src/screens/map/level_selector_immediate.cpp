/*
 * Draws the world map back to front with immediate GUI calls when the mesh path is off. OnGUI
 * begins with the background and back button, goes on to the continents, the World Tour and the
 * purse, and ends with the overlays that have to cover them. An entry takes a fresh LevelStanding
 * on every pass and its press state from the level's own button.
 */
#include "screens/map/level_selector.h"

#include "game/game.h"
#include "game/persistent.h"
#include "game/rez.h"
#include "gui/text_renderer.h"
#include "platform/core/text.h"
#include "platform/draw/gui.h"
#include "screens/difficulty.h"
#include "screens/map/level_preview.h"
#include "screens/map/map_layout.h"
#include "screens/map/rating_overlay.h"

namespace fangrove {
namespace {

/// For a friend whom the player has matched or beaten.
constexpr Color friendWorseColor{152.0F / 510, 142.5F / 510, 111.0F / 510, 0.5F};
constexpr std::array<std::string_view, Levels::continentCount> difficultyTexts{
    "Very Easy", "Easy", "Medium", "Hard", "Very Hard"};

void DrawHighscore(const Label& label, const Label& value, int highscore) {
    DrawLabel(label, Game::LocalizedText(TextKey::LEVELSELECT_HIGHSCORE));
    DrawLabel(value, std::to_string(highscore));
}

} // namespace

void LevelSelector::OnGUI() {
    if (useMeshGUI)
        return;
    const float previewOpacity = preview->ComputeOpacity();
    DrawCanvasPicture(pictures.background);
    // The back button fades out as the preview fades in: at a preview opacity of 0.4 it is drawn
    // at 0.6. White is set again right after it, or the entries would fade too.
    Gui::SetColor(Color::White(1 - previewOpacity));
    DrawButton(backBtn, pictures.back.pressed, pictures.back.normal);
    Gui::SetColor(Color::White());

    for (const int levelId : Levels::ContinentLevelIds)
        DrawContinent(levelId);
    DrawWorldTour();
    // The largest balance is narrower than the room to its left.
    DrawCoinAfter(
        DrawLabel(map_layout::money.FittedTo(infinity), FormatThousands(Persistent::GetMoney())),
        pictures.coin, map_layout::moneyCoinSize);

    TryDrawFadeOverlay(previewDimming * previewOpacity, blackTexture);
    ratings->TryDrawOverlay();
    preview->TryDrawOverlay();
    DrawBlackOverlay();
}

void LevelSelector::DrawContinent(int levelId) const {
    // Continent ids begin at 1, but arrays and text keys count from 0: level 3 takes badge 2 and
    // LEVELSELECT_CONTINENT1 + 2. The keys must therefore stay consecutive, in the order of the
    // ids.
    const int continent = levelId - 1;
    const map_layout::ContinentEntry layout(levelId);
    const map_layout::ImmediateEntry written(levelId);
    const auto standing = LevelStanding::Of(levelId);
    const Color baseColor = Game::GetInstance()->text->baseColor;
    const auto& rival = standing.bestFriend;
    // A tie counts as matched: at 500 points each the comparison fails, and the friend gets
    // friendWorseColor.
    const Color rivalColor =
        rival && standing.highscore < rival->value ? baseColor : friendWorseColor;
    const std::string rivalScore = rival ? std::to_string(rival->value) : "";

    // The badge, with what is written beside it.
    DrawPicture(layout.plate, pictures.entryPlate);
    DrawBadge(levelId, pictures.badges.at(continent), standing.stars);
    if (standing.holdsTreasure)
        Gui::DrawTexture(GetMapRect(levelId), pictures.treasureMapIcon);
    if (rival) {
        DrawPicture(written.friendPlate, pictures.friendPlate);
        // The name is fitted to the room that the score leaves, so the score is measured here
        // although it is drawn last.
        DrawLabel(written.FriendNameBefore(LabelWidth(written.friendScore, rivalScore)),
                  rival->name, rivalColor);
    }

    // Then the button, with what is written about it.
    DrawEntryButton(layout.button, levelId, pictures.continentButton, standing.unlocked);
    DrawLabel(layout.name, Game::LocalizedText(TextKey::LEVELSELECT_CONTINENT1 + continent));
    DrawLabel(written.place, Game::LocalizedText(TextKey::LEVELSELECT_LEVEL1 + continent));
    DrawHighscore(written.highscoreLabel, written.highscore, standing.highscore);
    DrawLabel(written.difficulty, difficultyTexts.at(continent),
              DifficultyTint(levelId, baseColor));
    if (rival)
        DrawLabel(written.friendScore, rivalScore, rivalColor);
}

void LevelSelector::DrawWorldTour() const {
    constexpr int levelId = Levels::levelIdMultilane;
    const auto standing = LevelStanding::Of(levelId);
    DrawBadge(levelId, GetDisplayedWorldTourBadge(), standing.stars);
    DrawLabel(map_layout::tourHeader, Game::LocalizedText(TextKey::LEVELSELECT_WORLDTOUR_HEADER));
    // The title follows the displayed rating, not the one that the high score now earns, so a new
    // rank appears here only once it has been saved as displayed.
    DrawLabel(map_layout::immediateTourRank, RatingOverlay::DisplayedWorldTourTitle());
    DrawEntryButton(map_layout::tourButton, levelId, pictures.worldTourButton, standing.unlocked);
    DrawLabel(map_layout::tourName, Game::LocalizedText(TextKey::LEVELSELECT_WORLDTOUR_BUTTON));
    DrawHighscore(map_layout::tourHighscoreLabel, map_layout::immediateTourHighscore,
                  standing.highscore);
}

void LevelSelector::DrawBadge(int levelId, const TexturePtr& badge, int stars) const {
    Gui::DrawTexture(GetBadgeRect(levelId), badge);
    if (stars > 0)
        Gui::DrawTexture(GetBadgeRect(levelId), ratingPictures.stars.at(stars - 1));
}

void LevelSelector::DrawEntryButton(Rect area, int levelId, const Pictures::EntryButton& looks,
                                    bool unlocked) const {
    const ButtonPictures& look = unlocked ? looks.unlocked : looks.locked;
    // The layout's units become GUI pixels here, while badge rects come in pixels already. The
    // lock changes the pictures only: a locked entry still shows presses.
    DrawButton(Rez::RectFrom480x320Bordered(area), LevelButton(levelId), look.pressed, look.normal);
}

} // namespace fangrove
