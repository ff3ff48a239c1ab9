/*
 * Plays clips on a fixed list of scene nodes by blending their channels and writing local
 * transforms. CrossFade enables states and sets their fades; Animate advances each state by the
 * frame time and then calls Sample while one is still enabled. Sample gathers weighted sums in
 * `mixes`, writes their averages to the objects, and lays the additive states on top.
 */
#include "platform/animation/animation.h"

#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <set>
#include <utility>

namespace fangrove {

namespace {

using Property = AnimationClip::Property;

// Quat takes w first, while the Vec4 holds it last. Normalizing is needed because a weighted
// average of rotations is in general not of unit length.
Quat ToQuat(Vec4 value) {
    return glm::normalize(Quat(value.w, value.x, value.y, value.z));
}

Vec4 Read(const Transform& transform, Property property) {
    const Quat& rotation = transform.rotation;
    if (property == Property::Rotation)
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    return {property == Property::Position ? transform.position : transform.scale, 0};
}

void Write(SceneObject& object, Property property, Vec4 value) {
    if (property == Property::Position)
        object.SetLocalPosition(value);
    else if (property == Property::Rotation)
        object.SetLocalRotation(ToQuat(value));
    else
        object.SetLocalScale(value);
}

bool Contributes(const AnimationState& state, BlendMode mode) {
    return state.enabled && state.weight > 0 && state.blendMode == mode;
}

} // namespace

// Channels refer to nodes by their index in this list. The local transform that an object has at
// this moment becomes its rest pose.
Animation::Animation(const std::vector<SceneObject*>& animatedNodes) {
    for (SceneObject* object : animatedNodes)
        nodes.push_back({object, object->Local()});
}

AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    return states.emplace_back(std::move(clip));
}

AnimationState* Animation::State(std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimationState::Name);
    return found == states.end() ? nullptr : &*found;
}

AnimationState& Animation::Require(std::string_view name) {
    AnimationState* state = State(name);
    if (!state)
        throw std::runtime_error(Name() + " has no clip named " + std::string(name));
    return *state;
}

// Does not enable the state. The weight matters to SampleAt, which enables a state but leaves its
// weight alone, and a weight of 0 would show nothing.
void Animation::SetDefaultClip(std::string_view name) {
    defaultState = &Require(name);
    defaultState->weight = 1;
}

void Animation::Play(std::string_view name) {
    CrossFade(name, 0);
}

void Animation::CrossFade(std::string_view name, float duration) {
    AnimationState& target = Require(name);
    // States on other layers play on; only those that share the target's layer fade out.
    for (AnimationState& state : states)
        if (&state != &target && state.layer == target.layer && state.enabled)
            state.FadeTo(0, duration);
    // A clip that has run out starts over, from its end when it plays backwards: at speed -1 and
    // length 2 the time becomes 2. A clip still under way keeps its time.
    if (target.HasRunOut())
        target.time = target.speed < 0 ? target.Length() : 0;
    // A state that was off fades in from 0, whatever weight it had left. One that is still on, say
    // at 0.4 while fading out, goes on from 0.4.
    if (!std::exchange(target.enabled, true))
        target.weight = 0;
    target.FadeTo(1, duration);
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(states, &AnimationState::enabled);
}

void Animation::Animate() {
    for (AnimationState& state : states) {
        // Taken before Advance, after which the state may no longer be enabled. A state that is
        // fading out does not count, so its last pose is not left behind.
        const bool wasShown = Contributes(state, BlendMode::Blend) && state.fadeRate >= 0;
        state.Advance(Time::Delta());
        // A clip that has just played to its end leaves its last pose behind.
        if (wasShown && !state.enabled)
            for (const auto& channel : state.clip->channels)
                if (SceneObject* object = nodes[channel.node].object.Get())
                    Write(*object, channel.property,
                          channel.Sample(state.speed < 0 ? 0 : state.Length()));
    }
    // Comes after the last poses are written, so states that still play overwrite them where they
    // drive the same property. With none playing, the objects keep their pose.
    if (IsPlaying())
        Sample();
}

void Animation::Sample() {
    MixLayers();
    ApplyMix();
    for (const AnimationState& state : states)
        if (Contributes(state, BlendMode::Additive))
            ApplyAdditive(state);
}

// Enables the state just long enough for Contributes to accept it. Other enabled states are mixed
// in as well, and this one ends up disabled even if it was playing.
void Animation::SampleAt(AnimationState& state, float normalizedTime) {
    state.enabled = true;
    state.SetNormalizedTime(normalizedTime);
    Sample();
    state.enabled = false;
}

void Animation::MixLayers() {
    mixes.assign(nodes.size(), {});
    // Sorted from the highest layer down, since higher layers take their share of the weight
    // first.
    std::set<int, std::greater<>> layers;
    for (const AnimationState& state : states)
        if (Contributes(state, BlendMode::Blend))
            layers.insert(state.layer);

    for (const int layer : layers) {
        for (const AnimationState& state : states)
            if (state.layer == layer && Contributes(state, BlendMode::Blend))
                MixIn(state);
        // Updated only when the whole layer is mixed in, so states on one layer do not take weight
        // from each other.
        for (auto& properties : mixes)
            for (Mix& mix : properties)
                mix.weightAbove = mix.weight;
    }
}

void Animation::MixIn(const AnimationState& state) {
    const float time = state.SampleTime();
    for (const auto& channel : state.clip->channels) {
        Mix& mix = mixes.at(channel.node)[static_cast<int>(channel.property)];
        // If the layers above used 0.25, a state of weight 1 gets the remaining 0.75. Weights
        // above that add up to 1 or more leave nothing for it.
        const float weight = state.weight * (1 - mix.weightAbove);
        if (weight <= 0)
            continue;
        const Vec4 value = channel.Sample(time);
        // A quaternion and its negative are the same rotation. Flipping the sign keeps values on
        // opposite sides from cancelling out in the sum.
        const bool longWayRound =
            channel.property == Property::Rotation && glm::dot(mix.sum, value) < 0;
        mix.sum += value * (longWayRound ? -weight : weight);
        mix.weight += weight;
    }
}

void Animation::ApplyMix() {
    // Where no other state speaks, an additive one builds on the rest pose, not on its own result.
    for (const AnimationState& state : states) {
        if (!Contributes(state, BlendMode::Additive))
            continue;
        for (const auto& channel : state.clip->channels) {
            Mix& mix = mixes.at(channel.node)[static_cast<int>(channel.property)];
            // Without this, an additive offset of 0.1 would build on last frame's result and grow
            // to 0.2, then 0.3.
            if (mix.weight == 0)
                mix = {Read(nodes[channel.node].rest, channel.property), 1};
        }
    }
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        SceneObject* object = nodes[node].object.Get();
        for (const Property property : {Property::Position, Property::Rotation, Property::Scale}) {
            const Mix& mix = mixes[node][static_cast<int>(property)];
            // Dividing by the total makes a lone state of weight 0.25 show its full pose, not a
            // quarter of it. Properties with no weight are left untouched.
            if (object && mix.weight > 0)
                Write(*object, property, mix.sum / mix.weight);
        }
    }
}

void Animation::ApplyAdditive(const AnimationState& state) {
    const float time = state.SampleTime();
    for (const auto& channel : state.clip->channels) {
        SceneObject* object = nodes[channel.node].object.Get();
        // A single value never differs from the first one, so there is nothing to add.
        if (!object || channel.values.size() == 1)
            continue;
        const Vec4 first = channel.values.front();
        const Vec4 value = channel.Sample(time);
        if (channel.property == Property::Rotation) {
            // The turn that leads from the first key to the current one. It is multiplied on the
            // right, so it acts in the object's own, already mixed orientation.
            const Quat turn = glm::conjugate(ToQuat(first)) * ToQuat(value);
            object->SetLocalRotation(object->LocalRotation() *
                                     Lerp(noRotation, turn, state.weight));
        } else {
            // Builds on the object's current value, so several additive states add up. With a
            // first key of 2, a value of 5 and weight 0.5, it adds 1.5.
            Write(*object, channel.property,
                  Read(object->Local(), channel.property) + (value - first) * state.weight);
        }
    }
}

} // namespace fangrove
