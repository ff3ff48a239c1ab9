/*
 * Moves a state's time and weight on by the elapsed seconds, and folds its unbounded time into the
 * clip for sampling. Fading out or running out in Once mode ends in Stop, which disables and
 * rewinds the state.
 */
#include "platform/animation/animation_state.h"

#include <algorithm>

namespace fangrove {

void AnimationState::Advance(float elapsed) {
    if (!enabled)
        return;
    time += speed * elapsed;
    if (fadeRate != 0) {
        weight = Clamp01(weight + fadeRate * elapsed);
        if (fadeRate < 0 && weight == 0)
            Stop();
        else if (fadeRate > 0 && weight == 1)
            fadeRate = 0;
    }
    if (wrapMode == WrapMode::Once && HasRunOut())
        Stop();
}

void AnimationState::FadeTo(float target, float duration) {
    // A weight already at its target also gives a rate of 0, and so finishes at once below.
    fadeRate = duration > 0 ? (target - weight) / duration : 0;
    if (fadeRate != 0)
        return;
    weight = target;
    if (target == 0)
        Stop();
}

void AnimationState::Stop() {
    enabled = false;
    weight = 0;
    time = 0;
    fadeRate = 0;
}

bool AnimationState::HasRunOut() const {
    const bool ends = wrapMode == WrapMode::Once || wrapMode == WrapMode::ClampForever;
    return ends && (speed < 0 ? time < 0 : time >= Length());
}

float AnimationState::SampleTime() const {
    const float length = Length();
    switch (wrapMode) {
    case WrapMode::Loop:
        return Repeat(time, length);
    case WrapMode::PingPong:
        // With length 2, time 3 gives 2 - |3 - 2| = 1, on the way back.
        return length - std::abs(Repeat(time, 2 * length) - length);
    default:
        return std::clamp(time, 0.0F, length);
    }
}

} // namespace fangrove
