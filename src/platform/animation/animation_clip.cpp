/*
 * Finds a channel's value at a time by blending the two keys around it, and holds the end values
 * outside them.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace fangrove {

Vec4 AnimationClip::Channel::Sample(float time) const {
    const auto next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0)
        return values.front();
    if (next == std::ssize(times))
        return values.back();
    const float t = (time - times[next - 1]) / (times[next] - times[next - 1]);
    const Vec4 from = values[next - 1];
    const Vec4 to = values[next];
    if (property != Property::Rotation)
        return glm::mix(from, to, t);
    // A quaternion and its negative are the same rotation, so flipping one takes the shorter turn.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, t));
}

} // namespace fangrove
