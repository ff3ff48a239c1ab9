/*
 * Gathers what both drawing paths show of a level from the saved game, the treasure quest and the
 * friends' scores.
 */
#include "screens/map/level_standing.h"

#include "game/game.h"
#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "screens/map/level_selector.h"

namespace fangrove {

LevelStanding LevelStanding::Of(int levelId) {
    LevelStanding standing{
        .unlocked = Persistent::IsLevelUnlocked(levelId),
        .highscore = Persistent::GetHighscore(levelId),
        .stars = levelId == Levels::levelIdMultilane ? LevelSelector::GetDisplayedWorldTourStars()
                                                     : Persistent::GetDisplayedRating(levelId),
        .holdsTreasure =
            TreasureQuests::IsQuestRunning() && TreasureQuests::GetQuestLevelId() == levelId,
    };
    // A friend's score without a name is dropped, so a bestFriend that is set also has a name to
    // write.
    if (const auto& best = Game::GetInstance()->GetFriendScore(levelId);
        best && !best->name.empty())
        standing.bestFriend = best;
    return standing;
}

} // namespace fangrove
