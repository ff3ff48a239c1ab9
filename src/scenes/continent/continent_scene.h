#pragma once

#include "scenes/scene_settings.h"

#include <string>
#include <vector>

namespace fangrove {

/// The land, the walk through it, its creatures and sounds, and the level screen over them.
void BuildContinent(const SceneSettings& settings, int continentIndex);
/// Those of the land and of its creatures.
std::vector<std::string> ContinentModelPaths(int continentIndex);

} // namespace fangrove
