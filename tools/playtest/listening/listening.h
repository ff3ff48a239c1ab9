#pragma once

#include "playtest/listening/cut_finder.h"
#include "playtest/player/simulated_player.h"

#include <filesystem>
#include <functional>

namespace fangrove {

struct Listening {
    std::filesystem::path folder;
    /// Continent indices, played in this order.
    std::vector<int> continents;
    std::uint32_t seed = 1;
};

struct Heard {
    double seconds = 0;
    int sounds = 0;
    std::vector<CutFinder::Cut> cuts;
};

/// From an empty save with every continent bought, plays each continent from the map and back,
/// fleeing from its first creature, bitten by the next and catching the rest if it can. Writes
/// mix.wav and sounds.tsv to the folder, and tells `report` of each continent.
Heard Listen(const Listening& listening, const std::function<void(const std::string&)>& report);

} // namespace fangrove
