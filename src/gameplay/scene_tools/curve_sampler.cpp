/*
 * Samples a clip at even steps and leaves a node at each pose. Update poses the animation and
 * LateUpdate then records the sampler, so both must see the same sampleFrame, which advances only
 * after the node is placed.
 */
#include "gameplay/scene_tools/curve_sampler.h"

#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace fangrove {

void CurveSampler::Start() {
    animation = Object().Find<Animation>();
    // Update uses the animation and its default state unchecked, so without them the component
    // switches itself off.
    if (animation && animation->DefaultState())
        animation->Play(animation->DefaultState()->Name());
    else
        SetEnabled(false);
}

void CurveSampler::Update() {
    if (sampleFrame >= maxSamples)
        return;
    // With 100 samples this runs from 0 to 0.99. The end of the clip is left out, which on a loop
    // would repeat the first node.
    const float alpha = static_cast<float>(sampleFrame) / static_cast<float>(maxSamples);
    Log::Info("Sampling {}.", sampleFrame);
    Log::Info("Alpha: {}", alpha);
    animation->SampleAt(*animation->DefaultState(), alpha);
}

void CurveSampler::LateUpdate() {
    if (sampleFrame >= maxSamples)
        return;
    const Vec3 position = sampler->Position();
    SceneObject& node = Scene::Instantiate(nodeTemplate);
    node.SetPosition(position);
    node.SetRotation(sampler->Rotation());
    node.SetParent(nodeRoot.Get());
    node.name = fmt::format("node{:03}Of{}", sampleFrame, maxSamples);
    Log::Info("pos: ({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
    if (++sampleFrame == maxSamples)
        Log::Info("Sampling complete!");
}

} // namespace fangrove
