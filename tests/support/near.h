/*
 * Supplies matchers that compare positions and rectangles within a tolerance and print both sides
 * on failure.
 */
#pragma once

#include "platform/core/math.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace fangrove {

// The tolerance is a distance, not a limit for each axis, and a point exactly that far away still
// matches.
MATCHER_P2(IsWithin, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {}) against ({}, {}, {})", arg.x, arg.y, arg.z,
                                    expected.x, expected.y, expected.z);
    return glm::distance(arg, expected) <= tolerance;
}

inline auto IsNear(Vec3 expected, float tolerance = 1e-3F) {
    return IsWithin(expected, tolerance);
}

// Corner and size are compared separately. A corner off by 0.006 and 0.009 is about 0.0108 away
// and fails, though either offset alone would pass.
MATCHER_P(IsNearRect, expected, "") {
    *result_listener << fmt::format("({}, {}, {}, {}) against ({}, {}, {}, {})", arg.x, arg.y,
                                    arg.width, arg.height, expected.x, expected.y, expected.width,
                                    expected.height);
    return glm::distance(Vec2(arg.x, arg.y), Vec2(expected.x, expected.y)) < 0.01F &&
           glm::distance(Vec2(arg.width, arg.height), Vec2(expected.width, expected.height)) <
               0.01F;
}

} // namespace fangrove
