/*
 * Walks the difficulty table from the first continent to the last and checks that strikes leave a
 * quick player time to react, that some actions are strikes, and that no entry is easier than the
 * one before it.
 */
#include "gameplay/creatures/snake_control.h"
#include "gameplay/creatures/spider_control.h"
#include "scenes/continent/difficulty.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

/// The slowest reaction of a quick player in docs/balance.md: 200 ms, give or take 50.
constexpr float quickReaction = 0.25F;

/// The share of a strike after its draw-back in which letting go catches.
float CatchingShare(const Creature& creature) {
    return Creature::attackThreshold - creature.scareThreshold;
}

TEST(Difficulty, EveryContinentCanBeWonAndIsAtLeastAsHardAsTheOneBefore) {
    const SnakeControl snake;
    const SpiderControl spider;
    // The smaller share of the two creatures stands for both. With a share of 0.5, the shortest
    // strike would have to last more than 0.25 / 0.5 = 0.5 seconds.
    const float share = std::min(CatchingShare(snake), CatchingShare(spider));
    for (std::size_t continent = 0; continent < creatureDifficulties.size(); ++continent) {
        SCOPED_TRACE(continent);
        const CreatureDifficulty& here = creatureDifficulties.at(continent);
        EXPECT_GT(here.attackDurationMin, 0);
        EXPECT_GT(here.attackDurationMax, here.attackDurationMin) << "the slowest strike first";
        EXPECT_GT(here.attackDurationMin * share, quickReaction) << "time to react at full danger";
        EXPECT_GE(here.scareProbability, 0);
        EXPECT_LT(here.scareProbability, 1) << "some actions must be strikes";
        // The first entry has none before it, and continent - 1 would wrap round to an index that
        // at() refuses.
        if (continent == 0)
            continue;
        const CreatureDifficulty& before = creatureDifficulties.at(continent - 1);
        EXPECT_LE(here.attackDurationMax, before.attackDurationMax);
        EXPECT_LE(here.attackDurationMin, before.attackDurationMin);
        EXPECT_GE(here.scareProbability, before.scareProbability);
    }
}

} // namespace
} // namespace fangrove
