#pragma once

#include "platform/animation/animation.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

/// Records the default clip of its object's Animation as numbered nodes, one each frame, such as a
/// walker takes its directions from.
class CurveSampler : public Component {
public:
    int maxSamples = 100;
    /// Whose pose is recorded.
    Handle<SceneObject> sampler;
    Template<SceneObject> nodeTemplate;
    Handle<SceneObject> nodeRoot;

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Handle<Animation> animation;
    int sampleFrame = 0;
};

} // namespace fangrove
