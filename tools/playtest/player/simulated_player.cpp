/*
 * Finds its way between the game's screens and leaves the playing of continents to LevelPlayer.
 * GoToMap is the common ground: it plays out any level it meets and passes other screens until the
 * map takes touches, and the other public methods start or end with it. Below the class's methods,
 * two functions open a scene directly, for callers that do not want to go through the menus.
 */
#include "playtest/player/simulated_player.h"

#include "game/game.h"
#include "game/persistent.h"
#include "scenes/registry.h"
#include "screens/main_menu/main_menu.h"
#include "screens/map/level_preview.h"
#include "screens/map/level_selector.h"
#include "screens/stats/stats_menu.h"
#include "views/achievements/fangrove_achievement_system.h"

namespace fangrove {

namespace {

/// A tap here turns a slide and leaves the splash or the credits.
const Vec2 rightOfCenter(0.7F, 0.5F);
/// A screen ignores touches until it has begun to fade in.
constexpr double secondsToSettle = 0.5;

bool IsMapReady() {
    const auto* map = Scene::Find<LevelSelector>();
    return map && Time::SinceSceneLoad() > secondsToSettle && map->TakesTouches();
}

} // namespace

/// One try at whatever leads on from a screen that is neither the map nor a level.
void SimulatedPlayer::PassInterlude() {
    // Returning does nothing but let the caller's WaitUntil run another frame and try again.
    if (Time::SinceSceneLoad() < secondsToSettle)
        return;
    if (const auto* menu = Scene::Find<MainMenu>())
        hand.Click(menu->ButtonFor(MainMenu::Play));
    else if (const auto* stats = Scene::Find<StatsMenu>())
        hand.Click(stats->BackButton());
    else if (const auto* list = Scene::Find<FangroveAchievementSystem>())
        hand.Click(list->CloseButtonRect().Center());
    else
        hand.Click(rightOfCenter * Screen::Size());
    // Gives the click time to work. Without this pause, the next try could press again while the
    // screen is still reacting.
    const long scene = Scene::LoadCount();
    const double end = Time::Now() + secondsToSettle;
    hand.WaitUntil([&] { return Scene::LoadCount() != scene || Time::Now() > end; }, "a moment");
}

void SimulatedPlayer::GoToMap() {
    // One pass may not do: a continent can be followed by another level, or by screens that come
    // before the map.
    while (LevelPlayer::IsInLevel() || !IsMapReady()) {
        if (LevelPlayer::IsInLevel())
            level.PlayContinent();
        hand.WaitUntil([] { return IsMapReady() || LevelPlayer::IsInLevel(); }, "the map",
                       [this] {
                           const auto* map = Scene::Find<LevelSelector>();
                           // With a map in the scene, the only thing to clear away is an open
                           // preview, and that only once it has faded in fully.
                           if (!map)
                               PassInterlude();
                           else if (map->preview->IsEnabled() &&
                                    map->preview->ComputeOpacity() == 1)
                               hand.Click(map->preview->BackButton());
                       });
    }
}

bool SimulatedPlayer::TryBuy(int levelId) {
    GoToMap();
    hand.Click(Scene::Find<LevelSelector>()->LevelButton(levelId));
    // Another copy of the game may have bought it meanwhile, and then the button opens the level
    // and the map is gone.
    hand.WaitUntil(
        [] {
            const auto* map = Scene::Find<LevelSelector>();
            return !map || map->preview->ComputeOpacity() == 1;
        },
        "the preview");
    // If the map is gone, the button has opened the level, and GoToMap then plays it to its end.
    if (const auto* map = Scene::Find<LevelSelector>())
        hand.Click(map->preview->UnlockButton());
    GoToMap();
    // Read from the saved state, so a level bought elsewhere counts as well.
    return Persistent::IsLevelUnlocked(levelId);
}

void SimulatedPlayer::StartLevel(int levelId) {
    GoToMap();
    hand.Click(Scene::Find<LevelSelector>()->LevelButton(levelId));
    hand.WaitUntil(LevelPlayer::IsInLevel, "the level", [this] {
        // The map can stay for some frames after the click, and must not be tapped like an
        // interlude.
        if (!Scene::Find<LevelSelector>())
            PassInterlude();
    });
}

bool SimulatedPlayer::PlayLevel(int levelId) {
    StartLevel(levelId);
    bool won = level.PlayContinent();
    // A World Tour goes on to further continents without returning to the map. The last one
    // decides: won, won, lost gives false.
    while (!Game::GetInstance()->IsLevelSelection()) {
        hand.WaitUntil(LevelPlayer::IsInLevel, "the next continent");
        won = level.PlayContinent();
    }
    GoToMap();
    return won;
}

void OpenBlackScene(Runtime& runtime, const SceneSettings& settings) {
    RegisterScenes(settings);
    runtime.Open(Game::GetBlackSceneName());
}

void OpenContinent(Runtime& runtime, const SceneSettings& settings, int continentIndex) {
    // InitSinglelane needs the game's instance, so the black scene is opened first where there is
    // none. An existing game is kept, and `settings` is then not used.
    if (!Game::Exists())
        OpenBlackScene(runtime, settings);
    Game::GetInstance()->InitSinglelane(continentIndex);
    runtime.Open(continentSceneNames.at(continentIndex));
}

} // namespace fangrove
