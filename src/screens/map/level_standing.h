#pragma once

#include "game/services/leaderboards.h"

#include <optional>

namespace fangrove {

/// What the map says of one level.
struct LevelStanding {
    bool unlocked = false;
    int highscore = 0;
    /// From 0 to 5, as last shown to the player.
    int stars = 0;
    /// Which of the World Tour's four badges the stars lie on.
    int badge = 0;
    bool holdsTreasure = false;
    std::optional<FriendScore> bestFriend;

    static LevelStanding Of(int levelId);
};

} // namespace fangrove
