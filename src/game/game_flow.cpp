/*
 * Moves between scenes, with run.currentSceneId as the memory of where the player is or is
 * heading. The menu and level select set it before they load, the loading scene's name is built
 * from it, and the skip handlers read it to choose what comes next.
 */
#include "game/game.h"

#include "game/cfg.h"
#include "platform/scene/scene.h"

namespace fangrove {

std::string Game::GetLoadingLevelName(int continentIndex) {
    return "LoadingScene" + std::to_string(continentIndex + 1);
}

void Game::GoToScene(std::string levelName, bool clean) {
    if (clean) {
        // Kept on the game, which outlives the scene change, until LoadPreparedScene reads it.
        PrepareScene(std::move(levelName));
        Scene::Load(GetBlackSceneName());
    } else {
        Scene::Load(std::move(levelName));
    }
}

void Game::LoadPreparedScene() const {
    Cfg::LoadLevelClean(nextScene);
}

void Game::GoToMainMenu(bool clean) {
    InitMainMenu();
    GoToScene(GetMainMenuName(), clean);
}

void Game::GoToLevelSelect(bool clean) {
    InitLevelSelect();
    GoToScene(GetLevelSelectName(), clean);
}

void Game::GoToIntro() {
    Scene::Load(GetIntroName());
}

void Game::GoToContinent() const {
    if (CurrentMenuLoop)
        CurrentMenuLoop->StopLoop();
    Scene::Load(GetLoadingLevelName(run.currentSceneId));
}

void Game::GoToNextLevel() {
    if (!run.multilaneMode || IsLastContinent()) {
        GoToLevelSelect(true);
        return;
    }
    // Only these two start afresh; the run's score, bites and combo carry on through the tour.
    run.encounters = 0;
    run.continentScore = 0;
    // Comes before GoToContinent, which names the scene from it: going from 0 to 1 loads
    // LoadingScene2.
    ++run.currentSceneId;
    GoToContinent();
}

void Game::IntroSkipped() {
    if (run.currentSceneId == levelIdLevelSelect)
        GoToLevelSelect(false);
    else if (run.currentSceneId == levelIdMainMenu)
        GoToMainMenu(false);
    else
        GoToContinent();
}

void Game::StorySkipped() {
    if (run.currentSceneId == levelIdMainMenu)
        GoToIntro();
    else
        GoToLevelSelect(false);
}

void Game::ReloadScene() {
    Scene::Load(Scene::Name());
}

void Game::RestartLevel() {
    InitGame();
    // A tour restarts from its first continent; if it is there already, or outside a tour, the
    // current scene is loaded again.
    if (run.multilaneMode && run.currentSceneId != 0) {
        run.currentSceneId = 0;
        GoToContinent();
    } else {
        ReloadScene();
    }
}

} // namespace fangrove
