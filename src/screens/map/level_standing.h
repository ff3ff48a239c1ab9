#pragma once

#include "game/services/leaderboards.h"

#include <optional>

namespace fangrove {

/// What the map says of one level.
struct LevelStanding {
    bool unlocked = false;
    int highscore = 0;
    /// On its badge: from 0 to 5, as last shown to the player.
    int stars = 0;
    bool holdsTreasure = false;
    std::optional<FriendScore> bestFriend;

    static LevelStanding Of(int levelId);
};

} // namespace fangrove
