#pragma once

#include "platform/core/math.h"

namespace fangrove {

/// One end of a cubic curve. Rotations are Euler angles, and tangents point into the curve.
struct BezierControl {
    Vec3 pos{0};
    Vec3 rot{0};
    Vec3 posTang{0};
    Vec3 rotTang{0};
};

struct BezierCurve {
    BezierControl c1;
    BezierControl c2;

    /// `alpha` is not clamped.
    Vec3 SamplePosition(float alpha) const;
    Quat SampleRotation(float alpha) const;
};

} // namespace fangrove
