#pragma once

#include "scenes/scene_settings.h"

namespace fangrove {

/// Makes every scene of the game loadable by name. Open `firstSceneName` next.
void RegisterScenes(const SceneSettings& settings);

} // namespace fangrove
