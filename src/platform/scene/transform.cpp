/*
 * Builds the matrix that scales a point first, then rotates it, then moves it.
 */
#include "platform/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace fangrove {

Mat4 Transform::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

} // namespace fangrove
