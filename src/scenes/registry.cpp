/*
 * Ties scene names to builder functions, so that loading a scene by name adds the controller and
 * then lays out that scene's objects.
 */
#include "scenes/registry.h"

#include "game/game.h"
#include "platform/scene/scene.h"
#include "scenes/achievements_scene.h"
#include "scenes/continent/continent_scene.h"
#include "scenes/controller.h"
#include "scenes/menus/menu_scenes.h"

namespace fangrove {

void RegisterScenes(const SceneSettings& settings) {
    const auto add = [&settings](std::string name, auto build, auto... arguments) {
        // The closure copies the settings and the continent index, since it can run long after
        // RegisterScenes has returned.
        Scene::Register(std::move(name), [=] {
            // The controller has to exist before the builder runs: Canvas::AddText, for one, takes
            // its font from the game.
            AddController(settings);
            build(settings, arguments...);
        });
    };

    add(firstSceneName, BuildSplash);
    add(Game::GetBlackSceneName(), BuildBlackScene);
    add(Game::GetMainMenuName(), BuildMainMenu);
    add(Game::GetStoryName(), BuildStory);
    add(Game::GetIntroName(), BuildIntroduction);
    add(Game::GetLevelSelectName(), BuildLevelSelect);
    add(Game::GetStatsName(), BuildStats);
    add(Game::GetAchievementsName(), BuildAchievements);
    add(Game::GetCreditsName(), BuildCredits);
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        add(Game::GetLoadingLevelName(continent), BuildLoadingScene, continent);
        add(continentSceneNames.at(continent), BuildContinent, continent);
    }
}

} // namespace fangrove
