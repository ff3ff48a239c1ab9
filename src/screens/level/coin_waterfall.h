#pragma once

#include "platform/draw/texture.h"
#include "screens/level/falling_coins.h"

namespace fangrove {

/// A shower of coins in the GUI pass.
class CoinWaterfall : public FallingCoins {
public:
    /// `area` is in GUI pixels.
    CoinWaterfall(std::vector<TexturePtr> coinTexes, Rect area)
        : coinTexes(std::move(coinTexes)), area(area) {}

    /// `size` is the largest coin's, in pixels.
    void DrawWaterfall(float time, float size) const;

private:
    std::vector<TexturePtr> coinTexes;
    Rect area;
};

} // namespace fangrove
