#pragma once

#include "playtest/player/simulated_player.h"

#include <filesystem>

namespace fangrove {

/// A game with an empty save and the real renderer, which draws only the frames that are taken.
/// Its scenes are registered, and none is open yet.
class Studio {
public:
    Studio(std::filesystem::path folder, PixelSize size, SceneSettings sceneSettings);

    const SceneSettings settings;
    Runtime runtime;
    SimulatedPlayer player{runtime};

    /// Runs one frame and writes it to <name>.png.
    void Take(std::string_view name);

private:
    std::filesystem::path folder;
};

// The groups of shots. Each is given a studio of its own.
void ShootMenus(Studio& studio);
void ShootContinents(Studio& studio);
void ShootCreatures(Studio& studio);
void ShootEvents(Studio& studio);
void ShootLevelScreen(Studio& studio);
void ShootDialogs(Studio& studio);

} // namespace fangrove
