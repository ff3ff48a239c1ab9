#pragma once

#include "platform/scene/scene_object.h"

#include <string>

namespace fangrove {

/// Places a path event at each marker of a model. A marker's name is a prefix and the frame of the
/// walk at which its event lies.
class SnakeBaker : public Component {
public:
    /// Its children are the markers.
    Handle<SceneObject> src;
    /// Its object should carry a SnakeEvent.
    Template<SceneObject> eventTemplate;
    std::string prefix;
    /// When set, the event takes the pose of the marker's child whose name starts with this.
    std::string childprefix;
    int minFrame = 1;
    int maxFrame = 500;

    /// Happens at the start, unless a builder that needs the events sooner has called it.
    void Bake();

private:
    void Start() override { Bake(); }
    /// Null when the marker itself gives the pose.
    const SceneObject* FindPoseChild(const SceneObject& marker) const;
    void BakeMarker(const SceneObject& marker) const;

    bool baked = false;
};

} // namespace fangrove
