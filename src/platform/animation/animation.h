#pragma once

#include "platform/animation/animation_state.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

#include <array>
#include <deque>
#include <string_view>

namespace fangrove {

/// Plays clips on a set of nodes. Higher layers override lower ones on the nodes they animate, and
/// additive states add their difference from their first frame.
class Animation : public Component {
public:
    static constexpr float defaultFade = 0.15F;

    explicit Animation(const std::vector<SceneObject*>& animatedNodes);

    AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip);
    /// Null when there is no such clip.
    AnimationState* State(std::string_view name);

    /// The default clip has weight 1 from the start, but plays only when enabled.
    void SetDefaultClip(std::string_view name);
    AnimationState* DefaultState() const { return defaultState; }

    /// Both touch only the clip's own layer, restart it if it has run out, and throw when there is
    /// no such clip. A state that has faded out ends disabled, at weight 0 and rewound.
    void Play(std::string_view name);
    void CrossFade(std::string_view name, float duration = defaultFade);
    bool IsPlaying() const;

    /// Poses the nodes by the enabled states, now.
    void Sample();
    /// Poses the nodes as at one moment of a state, which is left there, disabled.
    void SampleAt(AnimationState& state, float normalizedTime);

private:
    struct Node {
        Handle<SceneObject> object;
        Transform rest;
    };

    /// The weighted sum of what the states say about one property of one node.
    struct Mix {
        Vec4 sum{0};
        float weight = 0;
        float weightAbove = 0;
    };

    void Animate() override;
    AnimationState& Require(std::string_view name);
    void MixLayers();
    void MixIn(const AnimationState& state);
    void ApplyMix();
    void ApplyAdditive(const AnimationState& state);

    std::vector<Node> nodes;
    std::deque<AnimationState> states;
    AnimationState* defaultState = nullptr;
    std::vector<std::array<Mix, 3>> mixes;
};

} // namespace fangrove
