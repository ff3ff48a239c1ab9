/*
 * Clip selection, playback tests and setup for the creatures' code, holding no state of its own. A
 * strike's clip is chosen and retimed here, and the playing test then decides when a wait on a
 * clip is over.
 */
#include "gameplay/creatures/animation_util.h"

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace fangrove {

AnimationState* AnimationUtil::ScaledAnimation(Animation& animation, const Names& names,
                                               float duration) {
    // A null state is infinitely far off, and infinity is not below infinity, so a missing clip is
    // logged but cannot be chosen. Of two equal misfits the earlier name stays.
    const auto misfit = [&](const AnimationState* state) {
        return state ? std::abs(state->Length() - duration) : infinity;
    };
    AnimationState* best = nullptr;
    for (const std::string& name : names) {
        AnimationState* state = animation.State(name);
        if (!state)
            Log::Error("Could not find animation:{}", name);
        if (misfit(state) < misfit(best))
            best = state;
    }
    if (best)
        best->SetNormalizedSpeed(1 / duration);
    return best;
}

bool AnimationUtil::IsWaitingForAnimation(const AnimationState* state, float threshold) {
    return state && AnimationIsPlaying(*state, threshold);
}

bool AnimationUtil::AnimationIsPlaying(const AnimationState& state, float threshold) {
    const float progress = state.NormalizedTime();
    // A clip held at speed 0 short of the threshold still counts as playing.
    return state.enabled && (state.speed >= 0 ? progress < threshold : progress > 0);
}

const std::string& AnimationUtil::RandomAnimation(const Names& names) {
    return Random::Pick(names);
}

void AnimationUtil::Prepare(AnimationState& state, WrapMode wrapMode, int layer) {
    state.wrapMode = wrapMode;
    state.layer = layer;
    state.enabled = false;
    state.time = 0;
}

} // namespace fangrove
