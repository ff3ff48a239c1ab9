#pragma once

#include "gameplay/creatures/animation_util.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

/// Walks a spider over its web, after the finger and after whims of its own. Places are points on
/// the web's plane, in web units: the world's, divided by the spider's scale.
class SpiderMovement : public Component {
public:
    /// Web units and degrees a second, at a speed factor of 1.
    float walkSpeed = 0.35F;
    float turnSpeed = 160;
    /// It slows between these distances to its target, measured from a little ahead of it.
    float slowdownTargetOffset = 0.05F;
    float slowdownDistanceMax = 0.5F;
    float slowdownDistanceMin = 0.05F;
    /// How fast its interest in the finger grows and wanes, per second.
    float determinationRateUp = 0.5F;
    float determinationRateDown = 1;
    /// A target this near counts as reached.
    float tooCloseToFollowDistance = 0.35F;
    bool followInput = true;
    /// It loses interest in a finger outside the web.
    bool ignoreOutside = false;
    float curiosityUpdateDelayMin = 0.5F;
    float curiosityUpdateDelayMax = 1;
    float speedFactorMin = 0.5F;
    float speedFactorMax = 1.5F;
    float speedFactorDuration = 1;
    float webRadius = 0.7F;

    Handle<Animation> spiderAnimation;
    /// The walk clip's speed for each web unit a second.
    float animationSpeed = 25;
    std::string walkAnimationName = "SpiderWalkCycle_BW";
    AnimationUtil::Names actionAnimationNames{"Attack6"};
    /// Follows the turn that points the spider's +z at the camera for a strike.
    Quat actionRotationAdjustment = FromEuler({0, 270, -90});
    /// Its up is the web's normal.
    Handle<SceneObject> planeReference;
    /// With `updateWebTarget`, the materials under it are told where the spider is.
    Handle<SceneObject> webRoot;
    bool updateWebTarget = false;

    void Reset();
    void StartHunting() { hunting = true; }
    void StopHunting() { hunting = false; }
    void ReturnToIdle() const { spiderAnimation->CrossFade(walkAnimationName); }
    void BeginAction(AnimationState& state);
    const AnimationUtil::Names& GetActionAnimationNames() const { return actionAnimationNames; }
    Vec2 Location() const { return location; }

private:
    void Start() override;
    void Update() override;
    void UpdateOrientation(float actionAlpha) const;
    void UpdateDestination();
    void UpdateCuriosity();
    void UpdateDetermination();
    float UpdateSpeedFactor();
    void Move(float pace);
    void OfferLocationToWeb() const;
    bool HasReached(Vec2 target) const;

    Vec2 location{0};
    float walkAngle = 0;
    /// Where the finger points, and where its own whim does.
    Vec2 destination{0};
    Vec2 curiosity{0};
    /// The weight of the finger against curiosity.
    float determination = 0;
    bool destinationOutside = false;
    bool hunting = true;
    float curiosityUpdateCooldown = 0;
    float speedFactorTimer = 0;
    float speedFactorNew = 1;
    float speedFactorOld = 0;
    float worldScale = 1;
    Handle<AnimationState> walkState;
    Handle<AnimationState> actionState;
};

} // namespace fangrove
