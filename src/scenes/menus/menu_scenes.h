#pragma once

#include "scenes/scene_settings.h"

// The builders of every scene around the continents. Each needs the controller.
namespace fangrove {

void BuildSplash(const SceneSettings& settings);
void BuildMainMenu(const SceneSettings& settings);
void BuildCredits(const SceneSettings& settings);
void BuildStats(const SceneSettings& settings);
void BuildStory(const SceneSettings& settings);
void BuildIntroduction(const SceneSettings& settings);
void BuildLevelSelect(const SceneSettings& settings);
void BuildBlackScene(const SceneSettings& settings);
void BuildLoadingScene(const SceneSettings& settings, int continentIndex);

} // namespace fangrove
