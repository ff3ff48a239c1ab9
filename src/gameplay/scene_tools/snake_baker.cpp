/*
 * Turns the named markers of a model into placed events. For each child of src whose name has the
 * prefix, it picks a pose, instantiates the template there and converts the frame number in the
 * name into a location on the walk.
 */
#include "gameplay/scene_tools/snake_baker.h"

#include "gameplay/snake_event.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"

#include <utility>

namespace fangrove {

void SnakeBaker::Bake() {
    // Sets the flag and reads its old value in one step, so a second call places no duplicates.
    if (std::exchange(baked, true))
        return;
    // A copy, since the events may be put beside the markers.
    for (const SceneObject* marker : std::vector(src->Children()))
        if (marker->name.starts_with(prefix))
            BakeMarker(*marker);
}

const SceneObject* SnakeBaker::FindPoseChild(const SceneObject& marker) const {
    if (childprefix.empty())
        return nullptr;
    Log::Info("Searching for prefix in: {}", marker.name);
    for (const SceneObject* child : marker.Children())
        if (child->name.starts_with(childprefix))
            return child;
    // Not fatal: the null result makes BakeMarker fall back on the marker's own pose.
    Log::Error("Could not find child from prefix...");
    return nullptr;
}

void SnakeBaker::BakeMarker(const SceneObject& marker) const {
    const SceneObject* child = FindPoseChild(marker);
    const SceneObject& pose = child ? *child : marker;
    SceneObject& placed = Scene::Instantiate(eventTemplate);
    // Parented before the pose is set, so that attaching it cannot disturb the position and
    // rotation given below.
    placed.SetParent(&Object());
    placed.SetLocalScale(pose.LocalScale());
    placed.SetPosition(pose.Position());
    placed.SetRotation(pose.Rotation());
    placed.name = marker.name;

    auto* event = placed.Find<SnakeEvent>();
    // Bake has checked the prefix, so the cut is within the name. With frames 1 to 500, a rest of
    // "1" gives location 0, "250" gives 249 / 499, about 0.499, and "500" gives 1.
    const std::string frameText = marker.name.substr(prefix.size());
    if (!event)
        Log::Info("No snake event present!");
    else if (const auto frame = ParseInt(frameText))
        event->location = (static_cast<float>(*frame) - static_cast<float>(minFrame)) /
                          static_cast<float>(maxFrame - minFrame);
    else
        Log::Warning("Could not parse frame number from: {}", frameText);
}

} // namespace fangrove
