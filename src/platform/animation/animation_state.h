#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/core/handle.h"

#include <memory>

namespace fangrove {

enum class WrapMode { Once, Loop, PingPong, ClampForever };
enum class BlendMode { Blend, Additive };

/// How one clip is playing. Its time is never clamped or wrapped; only its sampling is.
class AnimationState final : public Tracked {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip) : clip(std::move(clip)) {}

    bool enabled = false;
    float weight = 0;
    float time = 0;
    float speed = 1;
    int layer = 0;
    /// A state that plays once stops and rewinds at its end.
    WrapMode wrapMode = WrapMode::Once;
    BlendMode blendMode = BlendMode::Blend;

    const std::string& Name() const { return clip->name; }
    float Length() const { return clip->length; }
    float NormalizedTime() const { return time / Length(); }
    void SetNormalizedTime(float value) { time = value * Length(); }
    float NormalizedSpeed() const { return speed / Length(); }
    void SetNormalizedSpeed(float value) { speed = value * Length(); }

private:
    friend class Animation;

    void Advance(float elapsed);
    void FadeTo(float target, float duration);
    void Stop();
    bool HasRunOut() const;
    float SampleTime() const;

    std::shared_ptr<const AnimationClip> clip;
    /// Weight per second: towards 1 when positive, towards 0 when negative.
    float fadeRate = 0;
};

} // namespace fangrove
