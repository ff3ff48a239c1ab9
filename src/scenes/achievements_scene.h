#pragma once

#include "scenes/scene_settings.h"

namespace fangrove {

/// The achievement list, which closes back to the statistics.
void BuildAchievements(const SceneSettings& settings);

} // namespace fangrove
