/*
 * Finds the box around a transformed box, and the point where a ray meets a plane.
 */
#include "platform/core/geometry.h"

namespace fangrove {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result{TransformPoint(matrix, center)};
    // Absolute values add up the furthest reach of any corner: a quarter turn about z makes
    // extents (1, 2, 0) into (2, 1, 0).
    for (int axis = 0; axis < 3; ++axis)
        result.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return result;
}

std::optional<Vec3> Ray::HitPlane(Vec3 pointOnPlane, Vec3 normal) const {
    const float distance = glm::dot(pointOnPlane - origin, normal) / glm::dot(direction, normal);
    // A parallel ray divides by zero, which gives infinity or NaN.
    if (!std::isfinite(distance) || distance < 0)
        return std::nullopt;
    return origin + direction * distance;
}

} // namespace fangrove
