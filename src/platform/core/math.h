#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <limits>
#include <numbers>

// Space is left-handed: x to the right, y up, z forward. Angles are degrees.
namespace fangrove {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float radiansPerDegree = pi / 180;

inline const Quat noRotation{1, 0, 0, 0};
inline const Vec3 rightAxis{1, 0, 0};
inline const Vec3 upAxis{0, 1, 0};
inline const Vec3 forwardAxis{0, 0, 1};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The factor is clamped to 0..1.
constexpr float Lerp(float from, float to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

inline Vec3 Lerp(Vec3 from, Vec3 to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

/// The cubic ease from one value to another. The factor is clamped to 0..1.
constexpr float SmoothStep(float from, float to, float factor) {
    const float t = Clamp01(factor);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

/// Floor-modulo: the result is at least 0 and below `length`.
float Repeat(float value, float length);
int Repeat(int value, int length);

/// Halves go to the even neighbour. Both saturate, and give 0 for not-a-number.
int RoundToInt(float value);
int FloorToInt(float value);

/// The shorter way round, from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float factor);
float MoveTowardsAngle(float from, float to, float maxStep);

/// A zero vector stays zero.
Vec2 Normalize(Vec2 vector);
Vec3 Normalize(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);

Quat Slerp(Quat from, Quat to, float factor);
/// The normalised linear blend, by the shorter arc.
Quat Lerp(Quat from, Quat to, float factor);

/// Euler angles apply z, then x, then y, and come back in 0..360.
Quat FromEuler(Vec3 angles);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The rotation that turns +z to `forward` and +y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = upAxis);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

} // namespace fangrove
