#include "gameplay/walker/camera_control.h"
#include "platform/draw/camera.h"

#include <algorithm>

// The walker does not stop dead at a creature: it glides there along a curve that carries its
// speed on and ends at rest.
namespace fangrove {

namespace {

/// A cubic curve leaves its start at three times its tangent.
constexpr float speedPerTangent = 3;
/// The longest start tangent, as a multiple of the distance to cover.
constexpr float tangentLimit = 3;

} // namespace

void CameraControl::ComputeEncounterSlowdown(const SnakeEvent& event, float timePos) {
    const Handle<SceneObject> anchor = event.snake->cameraAnchor;
    if (!useBezierSpace || !anchor) {
        encounterMode = SlowdownMode::BezierTime;
        const float ahead = CyclicDisplacement(timePos, event.location);
        approach =
            ComputeBezierSlowdown(timePos * rightAxis, Vec3(0), (timePos + ahead) * rightAxis,
                                  Vec3(0), speed * rightAxis, tangentLimit * std::abs(ahead));
        return;
    }
    encounterMode = SlowdownMode::BezierSpace;
    const SceneObject& camera = Camera::Main().Object();
    camParent = camera.Parent();
    camLocal = camera.Local();
    approach =
        ComputeBezierSlowdown(camera.Position(), ToEuler(camera.Rotation()), anchor->Position(),
                              ToEuler(anchor->Rotation()), velocity,
                              tangentLimit * glm::distance(camera.Position(), anchor->Position()));
    state->enabled = false;
    Log::Info("Bezier space slowdown over: {} seconds.", approach.duration);
}

CameraControl::ScaledBezier CameraControl::ComputeBezierSlowdown(Vec3 pos, Vec3 rot1, Vec3 dst,
                                                                 Vec3 rot2, Vec3 vel,
                                                                 float maxTangLen) const {
    const float startSpeed = glm::length(vel);
    float tangent = startSpeed / speedPerTangent;
    if (tangent > maxTangLen) {
        Log::Warning("Tagent too long, timestretching.");
        tangent = maxTangLen;
    }
    float duration = tangent == 0 ? slowDownDuration : speedPerTangent * tangent / startSpeed;
    if (duration > slowDownDuration) {
        Log::Warning("Duration too long, capping duration.");
        duration = slowDownDuration;
    }
    return {duration, {{pos, rot1, Normalize(vel) * tangent}, {dst, rot2}}};
}

void CameraControl::SlowToEncounter() {
    if (encounterReached)
        return;
    const float alpha = std::min(SecondsSinceWalking() / approach.duration, 1.0F);
    const float eased = SmoothStep(0, 1, alpha);
    player->SetEncounterAlpha(1 - eased);

    const BezierCurve& curve = approach.curve;
    if (encounterMode == SlowdownMode::BezierTime) {
        SampleWalk(curve.SamplePosition(alpha).x);
    } else {
        SceneObject& camera = Camera::Main().Object();
        camera.SetPosition(curve.SamplePosition(alpha));
        // As rotations: blending the angles would whirl the camera wherever one passes 360.
        camera.SetRotation(Slerp(FromEuler(curve.c1.rot), FromEuler(curve.c2.rot), eased));
    }
    if (alpha == 1)
        SnakeEncountered();
}

void CameraControl::ResetCameraPanning() const {
    SceneObject& camera = Camera::Main().Object();
    camera.SetParent(camParent.Get());
    camera.SetLocal(camLocal);
}

} // namespace fangrove
