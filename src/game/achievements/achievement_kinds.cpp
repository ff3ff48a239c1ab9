/*
 * Computes each kind's ratio afresh from the saved statistics or the treasure quests, measured
 * against the one target that the object holds.
 */
#include "game/achievements/achievement_kinds.h"

#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "platform/core/math.h"

namespace fangrove {
namespace {

// The casts come before the division, so 3 of 10 gives 0.3 instead of 0.
float Ratio(int done, int wanted) {
    return static_cast<float>(done) / static_cast<float>(wanted);
}

} // namespace

float CreatureCollectionAchievement::ComputeRatio() const {
    float sum = 0;
    float typesWanted = 0;
    for (int index = 0; index < Levels::NumCreatureTypes; ++index) {
        if (counts.at(index) == 0)
            continue;
        // Clamped one by one, so a surplus of one type cannot make up for another: 20 of 10 and 0
        // of 10 average 0.5.
        sum += Clamp01(Ratio(Persistent::GetCreatureTypeCaught(index - 1), counts.at(index)));
        ++typesWanted;
    }
    return Clamp01(sum / typesWanted);
}

float ReactionTimeAchievement::ComputeRatio() const {
    return Persistent::GetBestReactionDelay() <= threshold ? 1 : 0;
}

float TreasuresSpecificAchievement::ComputeRatio() const {
    return TreasureQuests::HasCompletedQuest(questId) ? 1 : 0;
}

float TreasuresTotalAchievement::ComputeRatio() const {
    // Unclamped: 12 of 10 gives 1.2, so a further quest still changes the ratio and is reported.
    return Ratio(TreasureQuests::GetQuestsCompletedTotal(), number);
}

float PerfectPlayAchievement::ComputeRatio() const {
    return Persistent::GetPerfectPlay(levelId) ? 1 : 0;
}

float CompletedPlayAchievement::ComputeRatio() const {
    return Persistent::GetCompletedPlay(levelId) ? 1 : 0;
}

float SnakeEncounterAchievement::ComputeRatio() const {
    return Clamp01(Ratio(Persistent::GetCreatureEncounters(), count));
}

} // namespace fangrove
