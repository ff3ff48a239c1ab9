#pragma once

#include "scenes/scene_settings.h"

namespace fangrove {

/// The land, the walk through it, its creatures and sounds, and the level screen over them.
void BuildContinent(const SceneSettings& settings, int continentIndex);

} // namespace fangrove
