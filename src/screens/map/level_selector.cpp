/*
 * Runs the map on which a level is chosen. A click on an unlocked level sets up the game and
 * starts the fade-out; a locked one opens the preview, which can come back through FadeToLevel
 * after a purchase. Both ways out share one fade, and fadeOutToContinent records which of them
 * MenuUpdate takes when it ends. While the ratings or the preview are enabled, the map leaves
 * touches to them.
 */
#include "screens/map/level_selector.h"

#include "game/game.h"
#include "game/persistent.h"
#include "game/rez.h"
#include "online/server_log.h"
#include "screens/map/level_preview.h"
#include "screens/map/map_layout.h"
#include "screens/map/rating_overlay.h"

namespace fangrove {
namespace {

/// The music plays on for this share of the fade-out before it fades too.
constexpr float musicFadeDelay = 0.25F;

} // namespace

void LevelSelector::Start() {
    MenuScreen::Start();
    for (const int levelId : Levels::AllLevelIds)
        levelBtns.at(levelId) =
            BasicButton(Rez::RectFrom480x320Bordered(map_layout::HitArea(levelId)));
    backBtn = BasicButton(Rez::RectFrom480x320Bordered(backButtonArea));
    for (const int levelId : Levels::ContinentLevelIds)
        buttons.push_back(&LevelButton(levelId));
    buttons.push_back(&LevelButton(Levels::levelIdMultilane));
    buttons.push_back(&backBtn);

    Game::CurrentMenuLoop->PlayLoop();
    Game::GetInstance()->TryUpdateLeaderboards();
    UpdateContinentPrices();
}

void LevelSelector::UpdateContinentPrices() {
    // Prices already stored are copied first, so the map has some to show without waiting for the
    // fetch that starts below.
    for (int continent = 0; continent < Levels::continentCount; ++continent)
        continentPrices.at(continent) =
            Persistent::GetContinentPrice(continent, Game::IsProVersion());
    Game::GetInstance()->AsyncTryFetchContinentPrices();
}

void LevelSelector::Update() {
    MenuScreen::Update();
    if (useMeshGUI)
        UpdateMeshGUI();
}

void LevelSelector::MenuUpdate() {
    if (HasFadedOut()) {
        // The flag was set by the click that began the fade, so it must be set whenever
        // sceneFadeOutTimer is.
        if (fadeOutToContinent)
            GoToContinent();
        else
            Game::GetInstance()->GoToMainMenu(false);
    }
    if (!IsFadingOut())
        ratings->UpdateAnimation();
    if (TakesTouches())
        CheckDefaultButtons();
}

bool LevelSelector::TakesTouches() const {
    // Without the last two tests, a touch on the preview or the ratings could also choose the
    // level beneath.
    return !IsFadingOut() && !ratings->IsEnabled() && !preview->IsEnabled();
}

void LevelSelector::ButtonClicked(const Button& btn) {
    Game::GetInstance()->PlayButtonRelease();
    if (&btn == &backBtn)
        ClickedBackButton();
    for (const int levelId : Levels::AllLevelIds)
        if (&btn == &LevelButton(levelId))
            ClickedLevel(levelId);
}

void LevelSelector::ClickedBackButton() {
    fadeOutToContinent = false;
    sceneFadeOutTimer = 0;
}

void LevelSelector::ClickedLevel(int levelId) {
    if (Persistent::IsLevelUnlocked(levelId))
        FadeToLevel(levelId);
    else
        preview->Show(levelId);
}

void LevelSelector::FadeToLevel(int levelId) {
    // Single continents are passed as an index from 0, so level id 3 becomes 2. The World Tour has
    // no such index and is set up by its own call.
    if (levelId == Levels::levelIdMultilane)
        Game::GetInstance()->InitMultilane();
    else
        Game::GetInstance()->InitSinglelane(levelId - 1);
    fadeOutToContinent = true;
    sceneFadeOutTimer = 0;
    // The two shares add up to the whole fade: if it lasts 1 second, the music holds for 0.25 and
    // fades for 0.75, ending together with the picture.
    Game::CurrentMenuLoop->FadeLoop(musicFadeDelay * sceneFadeOutDuration,
                                    (1 - musicFadeDelay) * sceneFadeOutDuration);
    ServerLog::LogFadeToLevel(levelId);
}

void LevelSelector::GoToContinent() {
    // The introduction goes before the first continent only. The flag is set on the way there, so
    // the next choice leads straight to the continent.
    if (Persistent::HasShownIntro()) {
        Game::GetInstance()->GoToContinent();
    } else {
        Persistent::SetShownIntro(1);
        Game::GetInstance()->GoToScene(Game::GetIntroName(), true);
    }
}

Rect LevelSelector::GetBadgeRect(int levelId) {
    return Rez::RectFrom480x320Bordered(map_layout::badges.at(levelId));
}

Rect LevelSelector::GetMapRect(int levelId) {
    return Rez::RectFrom480x320Bordered(map_layout::ContinentEntry(levelId).questMark);
}

Vec2 LevelSelector::BadgePosition(int levelId) {
    return map_layout::badges.at(levelId).Center();
}

int LevelSelector::GetObtainedWorldTourRank() {
    return Persistent::GetDisplayedRating(Levels::levelIdMultilane);
}

// The rank counts the rows of stars completed before the current one. Were a row 3 stars, ratings
// 1 to 3 would give 0 and rating 4 would give 1.
int LevelSelector::GetDisplayedWorldTourRank() {
    // A full row of stars stays on the badge that it completed.
    return std::max(GetObtainedWorldTourRank() - 1, 0) / Levels::maxStars;
}

int LevelSelector::GetDisplayedWorldTourStars() {
    // What remains after the completed rows: with rows of 3, rating 3 shows three stars, rating 4
    // shows one, and 0 shows none.
    return GetObtainedWorldTourRank() - GetDisplayedWorldTourRank() * Levels::maxStars;
}

const TexturePtr& LevelSelector::GetDisplayedWorldTourBadge() const {
    return ratingPictures.worldTourBadges.at(GetDisplayedWorldTourRank());
}

} // namespace fangrove
