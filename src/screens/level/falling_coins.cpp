/*
 * Draws lots once for each coin, then works out every position from the time alone, so any moment
 * may be asked for in any order. Both durations must be set before Initialize, which bakes them
 * into the coins.
 */
#include "screens/level/falling_coins.h"

#include "platform/core/random.h"

#include <cmath>

namespace fangrove {
namespace {

constexpr float fastestTurnsPerSecond = 5;

} // namespace

void FallingCoins::SetFallDurationRange(float min, float max) {
    coinFallDurationMin = min;
    coinFallDurationMax = max;
}

void FallingCoins::Initialize(int coinNumber) {
    coins.clear();
    for (int i = 0; i < coinNumber; ++i) {
        // A signed square, so that the shower is thickest in its middle.
        const float order = 2 * static_cast<float>(i) / static_cast<float>(coinNumber) - 1;
        // Four coins have orders -1, -0.5, 0 and 0.5, hence delays of 0, 0.375, 0.5 and 0.625 of
        // the spawn duration.
        coins.push_back({.x = Random::Value(),
                         .scale = Random::Range(0.75F, 1.0F),
                         .rotationSpeed = Random::Range(-1.0F, 1.0F),
                         .initialRotation = Random::Value(),
                         .duration = Random::Range(coinFallDurationMin, coinFallDurationMax),
                         .delay = (order * std::abs(order) * 0.5F + 0.5F) * coinSpawnDuration});
    }
}

std::vector<FallingCoins::InFlight> FallingCoins::At(float time) const {
    std::vector<InFlight> inFlight;
    for (const Coin& coin : coins) {
        const float progress = (time - coin.delay) / coin.duration;
        // Coins still waiting have a progress of 0 or less, and landed ones 1 or more.
        if (progress > 0 && progress < 1)
            inFlight.push_back(
                {coin.x, progress, coin.scale,
                 coin.initialRotation + coin.rotationSpeed * fastestTurnsPerSecond * time});
    }
    return inFlight;
}

} // namespace fangrove
