/*
 * Declares the rules an achievement can follow: each class stores one target and overrides
 * ComputeRatio, through which the controller reads them all alike.
 */
#pragma once

#include "game/achievements/achievement.h"
#include "game/levels.h"

#include <array>

namespace fangrove {

// The mean of the clamped shares over the types whose count is not 0. At least one count must be
// nonzero, because the mean divides by their number.
class CreatureCollectionAchievement : public Achievement {
public:
    /// The catches wanted of each type, by type id + 1.
    using Counts = std::array<int, Levels::NumCreatureTypes>;

    explicit CreatureCollectionAchievement(Counts counts) : counts(counts) {}
    float ComputeRatio() const override;

private:
    Counts counts;
};

// All or nothing: the ratio is 1 once the best saved delay is at or below the threshold, otherwise
// 0.
class ReactionTimeAchievement : public Achievement {
public:
    /// In seconds.
    explicit ReactionTimeAchievement(float threshold) : threshold(threshold) {}
    float ComputeRatio() const override;

private:
    float threshold;
};

class TreasuresSpecificAchievement : public Achievement {
public:
    explicit TreasuresSpecificAchievement(int questId) : questId(questId) {}
    float ComputeRatio() const override;

private:
    int questId;
};

/// Its ratio goes on past 1.
class TreasuresTotalAchievement : public Achievement {
public:
    // Must not be 0, as the ratio divides by it.
    explicit TreasuresTotalAchievement(int number) : number(number) {}
    float ComputeRatio() const override;

private:
    int number;
};

class PerfectPlayAchievement : public Achievement {
public:
    explicit PerfectPlayAchievement(int levelId) : levelId(levelId) {}
    float ComputeRatio() const override;

private:
    int levelId;
};

class CompletedPlayAchievement : public Achievement {
public:
    explicit CompletedPlayAchievement(int levelId) : levelId(levelId) {}
    float ComputeRatio() const override;

private:
    int levelId;
};

// Clamped, so once the count is reached the ratio stays at 1 and is not reported again.
class SnakeEncounterAchievement : public Achievement {
public:
    explicit SnakeEncounterAchievement(int count) : count(count) {}
    float ComputeRatio() const override;

private:
    int count;
};

} // namespace fangrove
