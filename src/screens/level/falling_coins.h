#pragma once

#include <vector>

namespace fangrove {

/// The flight of a shower's coins, apart from how they are drawn.
class FallingCoins {
public:
    struct InFlight {
        /// From 0 to 1: across the shower's area, and down it.
        float x;
        float progress;
        float scale;
        float turns;
    };

    void SetFallDurationRange(float min, float max);
    void SetSpawnDuration(float time) { coinSpawnDuration = time; }

    /// Draws lots for a new shower.
    void Initialize(int coinNumber);
    /// The coins that are in the air at a time after its start.
    std::vector<InFlight> At(float time) const;

private:
    struct Coin {
        float x;
        float scale;
        float rotationSpeed;
        float initialRotation;
        float duration;
        float delay;
    };

    std::vector<Coin> coins;
    float coinSpawnDuration = 1;
    float coinFallDurationMin = 0.5F;
    float coinFallDurationMax = 1;
};

} // namespace fangrove
