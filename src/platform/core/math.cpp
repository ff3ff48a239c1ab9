/*
 * Does scalar, angle, vector and quaternion arithmetic, taking and giving angles in degrees. The
 * float Repeat underlies the angle functions: DeltaAngle wraps a difference with it, and LerpAngle
 * and MoveTowardsAngle step along the result. Normalize turns a negligible vector into an exact
 * zero, which LookRotation tests for. ToEuler undoes FromEuler, so the two must keep the same
 * order of turns.
 */
#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace fangrove {

namespace {

constexpr float negligibleLength = 1e-9F;

int Saturate(float whole) {
    if (std::isnan(whole))
        return 0;
    using Limits = std::numeric_limits<int>;
    // The clamp is done in double because the largest int, 2147483647, has no exact float. It
    // would round up to 2147483648, and casting that to int is undefined.
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > negligibleLength ? vector / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // When z is near 1 or -1, the cross product with the forward axis almost vanishes, so the
    // right axis is used instead.
    return Normalize(glm::cross(unit, std::abs(unit.z) < 0.9F ? forwardAxis : rightAxis));
}

} // namespace

float Repeat(float value, float length) {
    // Rounding down wraps negative values upwards: -30 over 360 gives a floor of -1, hence 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can carry a value just below a multiple of the length to either side of the range.
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

int Repeat(int value, int length) {
    const int remainder = value % length;
    return remainder < 0 ? remainder + length : remainder;
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20. From 10 to 350 it is 340, which becomes
    // -20.
    const float delta = Repeat(to - from, 360.0F);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float factor) {
    return from + DeltaAngle(from, to) * Clamp01(factor);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    return from + std::clamp(DeltaAngle(from, to), -maxStep, maxStep);
}

Vec2 Normalize(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalize(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalize(vector) * maxLength : vector;
}

Quat Slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

Quat Lerp(Quat from, Quat to, float factor) {
    const float t = Clamp01(factor);
    // A quaternion and its negative are the same rotation, so negating one when the dot product is
    // negative picks the shorter arc.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat FromEuler(Vec3 angles) {
    return AngleAxis(angles.y, upAxis) * AngleAxis(angles.x, rightAxis) *
           AngleAxis(angles.z, forwardAxis);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * rightAxis;
    const Vec3 up = rotation * upAxis;
    const Vec3 forward = rotation * forwardAxis;
    const float level = std::hypot(forward.x, forward.z);
    // By FromEuler's order, forward is (sin y cos x, -sin x, cos y cos x), while right.y and up.y
    // are cos x times the sine and cosine of z.
    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
                 std::atan2(right.y, up.y));
    // Looking straight up or down, the turns about y and z are one and the same.
    if (level < 1e-4F)
        radians = {radians.x, std::atan2(-right.z, right.x), 0};
    const Vec3 degrees = radians / radiansPerDegree;
    return {Repeat(degrees.x, 360.0F), Repeat(degrees.y, 360.0F), Repeat(degrees.z, 360.0F)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    return glm::normalize(glm::angleAxis(angle * radiansPerDegree, Normalize(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalize(forward);
    if (z == Vec3(0))
        return noRotation;
    Vec3 x = Normalize(glm::cross(up, z));
    if (x == Vec3(0))
        x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace fangrove
