#pragma once

#include "game/levels.h"
#include "game/release/build_settings.h"

#include <array>

namespace fangrove {

/// What every scene's builder is given.
struct SceneSettings {
    BuildSettings build = BuildSettings::OfThisBuild();
    /// False for the immediate drawing path.
    bool useMeshGUI = true;
};

/// The splash.
inline constexpr const char* firstSceneName = "Start";

/// By continent index.
inline constexpr std::array<const char*, Levels::continentCount> continentSceneNames{
    "NorthAmerica", "SouthAmerica", "Africa", "Asia", "Australia"};

} // namespace fangrove
