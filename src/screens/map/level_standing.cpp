#include "screens/map/level_standing.h"

#include "game/game.h"
#include "game/persistent.h"
#include "game/treasure_quests.h"

namespace fangrove {

LevelStanding LevelStanding::Of(int levelId) {
    const int rating = Persistent::GetDisplayedRating(levelId);
    // A full row of stars stays on the badge that it completed.
    const int badge = std::max(rating - 1, 0) / Levels::maxStars;
    LevelStanding standing{
        .unlocked = Persistent::IsLevelUnlocked(levelId),
        .highscore = Persistent::GetHighscore(levelId),
        .stars = rating - badge * Levels::maxStars,
        .badge = badge,
        .holdsTreasure =
            TreasureQuests::IsQuestRunning() && TreasureQuests::GetQuestLevelId() == levelId,
    };
    if (const auto& best = Game::GetInstance()->GetFriendScore(levelId);
        best && !best->name.empty())
        standing.bestFriend = best;
    return standing;
}

} // namespace fangrove
