/*
 * Photographs the screens outside the levels, from the splash screen to the loading screens. Most
 * pictures follow one pattern: open a scene, wait for it to settle, take it. The save changes on
 * the way, so the order matters: the map is taken with levels still locked, then the save is
 * filled, and the statistics come after that.
 */
#include "game/game.h"
#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "playtest/shots/studio.h"
#include "screens/map/level_preview.h"
#include "screens/map/level_selector.h"
#include "screens/map/rating_overlay.h"
#include "screens/slideshow/slideshow.h"

namespace fangrove {

namespace {

/// For a screen to fade in, or a panel or slide to come to rest.
constexpr double secondsToSettle = 1.3;

void Open(Studio& studio, std::string scene, double seconds = secondsToSettle) {
    studio.runtime.Open(std::move(scene));
    studio.player.hand.Wait(seconds);
}

void Click(Studio& studio, const MenuScreen::Button& button) {
    studio.player.hand.Click(button);
    studio.player.hand.Wait(secondsToSettle);
}

// The number of slides is read from the open slideshow, and a click after each picture turns to
// the next. The last slide is clicked too, so the slideshow's end is set off before this returns.
void ShootSlides(Studio& studio, std::string scene, std::string_view name) {
    Open(studio, std::move(scene));
    const int count = Scene::Find<Slideshow>()->numberOfPictures;
    for (int slide = 1; slide <= count; ++slide) {
        studio.Take(fmt::format("{}_{}", name, slide));
        studio.player.hand.Click(Screen::Size() / 2.0F);
        studio.player.hand.Wait(secondsToSettle);
    }
}

// Needs the map to be open. Each preview is closed again with its back button, since the next
// level is chosen on the map. Levels already unlocked are passed over.
void ShootPreviews(Studio& studio) {
    const auto& map = *Scene::Find<LevelSelector>();
    for (const int levelId : Levels::AllLevelIds) {
        if (Persistent::IsLevelUnlocked(levelId))
            continue;
        Click(studio, map.LevelButton(levelId));
        studio.Take(fmt::format("menu_preview_{}", levelId));
        Click(studio, map.preview->BackButton());
    }
    // Given only after the loop, so that the previews above show what the save could afford
    // without it.
    Persistent::SetMoney(2500);
    Click(studio, map.LevelButton(Levels::levelIdSouthAmerica));
    studio.Take("menu_preview_affordable");
    Click(studio, map.preview->UnlockButton());
    studio.Take("menu_preview_bought");
}

/// Some hours in, with North America's and the World Tour's ratings still to be shown.
void FillSave() {
    for (const int levelId : Levels::AllLevelIds) {
        Persistent::UnlockLevel(levelId);
        // The share of the maximum falls with the id. A maximum of 700 gives 500 for level 1 and
        // 400 for level 2. Multiplying before dividing keeps whole-number arithmetic from rounding
        // the share itself down to 0.
        Persistent::ReportHighscore(Game::GetLevelMaxScore(levelId) * (6 - levelId) / 7, levelId);
        // A stored rating counts as already shown. Ids up to North America's get none, which
        // leaves those ratings for the map to present.
        if (levelId > Levels::levelIdNorthAmerica)
            Persistent::SetDisplayedRating(levelId, RatingOverlay::ComputeRating(levelId));
    }
    // Commoner species come first: whole-number division gives 120 catches for type 0, 60 for type
    // 1, 40 for type 2 and 17 for type 6.
    for (int typeId = 0; typeId < speciesCount; ++typeId)
        for (int caught = 0; caught < 120 / (typeId + 1); ++caught)
            Persistent::ReportCreatureTypeCaught(typeId);
    TreasureQuests::BeginQuest(TreasureQuests::IdBasicAfrica);
}

void ShootMap(Studio& studio) {
    Open(studio, Game::GetLevelSelectName());
    studio.Take("menu_map_new");
    ShootPreviews(studio);

    // Must come after the previews, as it unlocks every level and would leave none to preview. The
    // map is then opened anew to present the ratings, one about 4 s in and the other after 9 s
    // more.
    FillSave();
    Open(studio, Game::GetLevelSelectName(), 4);
    studio.Take("menu_rating_continent");
    studio.player.hand.Wait(9);
    studio.Take("menu_rating_tour");
    // The map takes no touches while ratings are playing, so this marks their end without relying
    // on a fixed time.
    studio.player.hand.WaitUntil([] { return Scene::Find<LevelSelector>()->TakesTouches(); },
                                 "the ratings to end");
    studio.Take("menu_map");
}

void ShootLoading(Studio& studio) {
    Open(studio, Game::GetBlackSceneName(), 0);
    studio.Take("menu_black");
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        // Chooses the continent before its loading scene is opened.
        Game::GetInstance()->InitSinglelane(continent);
        // Just before the continent takes over.
        Open(studio, Game::GetLoadingLevelName(continent), 0.38);
        studio.Take(fmt::format("loading_{}", continentAssetNames.at(continent)));
    }
    // Only the last continent's loading scene is left to run on. The earlier ones were each
    // replaced after 0.38 s.
    studio.player.hand.Wait(secondsToSettle);
    studio.Take("loading_ready");
}

} // namespace

void ShootMenus(Studio& studio) {
    Open(studio, firstSceneName);
    studio.Take("menu_splash");
    Open(studio, Game::GetMainMenuName());
    studio.Take("menu_main");
    // Set while the menu is open, so that the same menu is taken without and with a like page.
    Game::GetInstance()->build.likePage = "https://example.org";
    studio.Take("menu_main_like");

    ShootSlides(studio, Game::GetStoryName(), "story");
    ShootSlides(studio, Game::GetIntroName(), "intro");
    ShootMap(studio);
    Open(studio, Game::GetStatsName());
    studio.Take("menu_stats");
    Open(studio, Game::GetCreditsName(), 9);
    studio.Take("menu_credits_1");
    // Adds to the 9 s already waited, so the second picture shows the credits about 25 s in.
    studio.player.hand.Wait(16);
    studio.Take("menu_credits_2");
    ShootLoading(studio);
}

} // namespace fangrove
