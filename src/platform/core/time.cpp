/*
 * Adds one frame to game time; a long stall counts as longestFrame only.
 */
#include "platform/core/time.h"

#include <algorithm>

namespace fangrove {

void Time::Advance(double elapsed) {
    delta = std::clamp(static_cast<float>(elapsed), shortestFrame, longestFrame);
    now += delta;
    ++frameCount;
}

} // namespace fangrove
