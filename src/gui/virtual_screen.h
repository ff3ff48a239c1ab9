#pragma once

#include "platform/core/geometry.h"

namespace fangrove {

/// The 480x320 screen that widgets are laid out in, y downwards, as an orthographic camera on the
/// z axis sees it.
struct VirtualScreen {
    static constexpr float width = 480;
    static constexpr float height = 320;
    /// What a wide picture covers, so as to fill any screen from 4:3 to 20:9.
    static constexpr Rect wide{-120, -20, 720, 360};

    float orthoSize;

    /// The length of one of its units in the world.
    constexpr float Unit() const { return orthoSize / (height / 2); }

    Vec3 ToWorld(Vec2 point, float depth) const {
        return {Unit() * (point.x - width / 2), Unit() * (height / 2 - point.y), depth};
    }

    /// In hundredths of a world unit, which is how a Quad2D counts by default.
    PixelSize QuadSize(Rect area) const {
        return {RoundToInt(Unit() * area.width * 100), RoundToInt(Unit() * area.height * 100)};
    }
};

} // namespace fangrove
