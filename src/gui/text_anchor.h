#pragma once

#include "platform/core/math.h"

namespace fangrove {

/// Which point of a line's box lies at its origin.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// That point as fractions of the box's width and height, from its top left.
inline Vec2 AnchorFractions(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, index / 3) / 2.0F;
}

} // namespace fangrove
