#pragma once

#include "platform/animation/animation.h"

#include <string>
#include <vector>

namespace fangrove {

class AnimationUtil {
public:
    using Names = std::vector<std::string>;

    /// Of the named clips, the one whose length is closest to the duration, set to last exactly
    /// that long. Null when there is none.
    static AnimationState* ScaledAnimation(Animation& animation, const Names& names,
                                           float duration);

    /// Whether there is a state and it is playing.
    static bool IsWaitingForAnimation(const AnimationState* state, float threshold);
    /// Enabled, and short of the threshold in normalized time or, when it runs backwards, of 0.
    static bool AnimationIsPlaying(const AnimationState& state, float threshold);

    static const std::string& RandomAnimation(const Names& names);

    /// Leaves a clip rewound and disabled, ready to be played.
    static void Prepare(AnimationState& state, WrapMode wrapMode, int layer);
};

} // namespace fangrove
