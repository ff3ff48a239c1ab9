#pragma once

#include "platform/core/math.h"

namespace fangrove {

/// A placement relative to a parent.
struct Transform {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};

    Mat4 Matrix() const;
};

} // namespace fangrove
