#pragma once

#include "platform/core/math.h"

#include <string>
#include <vector>

namespace fangrove {

/// Keyframes for some nodes, joined by straight lines.
struct AnimationClip {
    enum class Property { Position, Rotation, Scale };

    struct Channel {
        /// An index into the nodes of the Animation that plays the clip.
        int node = 0;
        Property property = Property::Position;
        /// Ascending, and at least one.
        std::vector<float> times;
        /// One for each time: a vector in x, y and z, or a quaternion in x, y, z and w.
        std::vector<Vec4> values;

        Vec4 Sample(float time) const;
    };

    std::string name;
    float length = 0;
    std::vector<Channel> channels;
};

} // namespace fangrove
