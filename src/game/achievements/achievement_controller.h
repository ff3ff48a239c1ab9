#pragma once

#include "game/achievements/achievement.h"

#include <memory>
#include <set>
#include <vector>

namespace fangrove {

class Game;

/// Keeps the achievements, reports their progress and notices when one is earned.
class AchievementController {
public:
    explicit AchievementController(Game& game);

    const std::vector<std::unique_ptr<Achievement>> achievements;

    /// Reports every ratio that has changed since it was last reported.
    void UpdateAchievements();
    /// The check after play: reports as above, and returns those that have gone from incomplete to
    /// complete since the last check. The caller announces and pays them.
    std::vector<const Achievement*> CheckAchievements();
    /// Counts whatever the save now shows complete as already paid.
    void TakeStock();

private:
    Game& game;
    std::set<const Achievement*> paid;
};

} // namespace fangrove
