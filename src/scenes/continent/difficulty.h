#pragma once

#include "game/levels.h"

#include <array>

namespace fangrove {

/// How hard a continent's creatures are. The player has the last 70% of a strike to let go in;
/// docs/balance.md shows what that means for players of different speeds.
struct CreatureDifficulty {
    /// Seconds for a strike at no danger, and at full danger.
    float attackDurationMax;
    float attackDurationMin;
    float scareProbability;
    /// The star ratings count on these doubling.
    int riskPointBonus;
};

inline constexpr std::array<CreatureDifficulty, Levels::continentCount> creatureDifficulties{{
    {1.30F, 0.66F, 0.40F, 100},
    {1.10F, 0.57F, 0.50F, 200},
    {0.93F, 0.49F, 0.58F, 400},
    {0.78F, 0.43F, 0.66F, 800},
    {0.64F, 0.37F, 0.75F, 1600},
}};

} // namespace fangrove
