/*
 * Samples cubic Bézier curves whose tangents are offsets from their ends.
 */
#include "gameplay/paths/bezier.h"

namespace fangrove {

namespace {

Vec3 Cubic(Vec3 start, Vec3 startTangent, Vec3 end, Vec3 endTangent, float t) {
    const float u = 1 - t;
    // Halfway along, the four points weigh 1/8, 3/8, 3/8 and 1/8.
    return start * (u * u * u) + (start + startTangent) * (3 * t * u * u) +
           (end + endTangent) * (3 * t * t * u) + end * (t * t * t);
}

} // namespace

Vec3 BezierCurve::SamplePosition(float alpha) const {
    return Cubic(c1.pos, c1.posTang, c2.pos, c2.posTang, alpha);
}

Quat BezierCurve::SampleRotation(float alpha) const {
    // Each Euler angle is blended as a plain number.
    return FromEuler(Cubic(c1.rot, c1.rotTang, c2.rot, c2.rotTang, alpha));
}

} // namespace fangrove
