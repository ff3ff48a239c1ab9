/*
 * Asks the base class which coins are in the air at the given time and draws each as a turning
 * sprite.
 */
#include "screens/level/coin_waterfall.h"

#include "platform/draw/gui.h"

#include <algorithm>

namespace fangrove {

void CoinWaterfall::DrawWaterfall(float time, float size) const {
    if (coinTexes.empty())
        return;
    const auto frames = static_cast<int>(coinTexes.size());
    for (const InFlight& coin : At(time)) {
        const float side = coin.scale * size;
        // At progress 1 the centre lies a full side past the area's edge, so the whole coin has
        // left.
        const Vec2 center(Lerp(area.x, area.XMax(), coin.x),
                          Lerp(area.y, area.YMax() + side, coin.progress));
        // The last frame is left out of the turn.
        const int frame =
            Repeat(FloorToInt(coin.turns * static_cast<float>(frames)), std::max(frames - 1, 1));
        Gui::DrawTexture(Rect::Centered(center, Vec2(side)), coinTexes.at(frame), Color::White());
    }
}

} // namespace fangrove
