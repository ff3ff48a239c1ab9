/*
 * Makes animation clips with a single curve, for tests that need a clip of known length and
 * movement.
 */
#pragma once

#include "platform/animation/animation_clip.h"

#include <memory>

namespace fangrove {

/// A clip that slides a node along x, at an even pace.
inline std::shared_ptr<AnimationClip> SlideClip(std::string name, float length, float from = 0,
                                                float to = 0, int node = 0) {
    // Two keys, at 0 and at the full length, carry x in the first of four components. From 0 to 6
    // over 2 seconds, x is 3 after one second; with the defaults the node stays at 0.
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name),
                                                         length,
                                                         {{node,
                                                           AnimationClip::Property::Position,
                                                           {0, length},
                                                           {{from, 0, 0, 0}, {to, 0, 0, 0}}}}});
}

} // namespace fangrove
