/*
 * Steers a spider over a disc on the web's plane and blends its walk with its strikes. Each frame
 * the pointer gives a destination and chance gives a curiosity, and determination weighs one
 * against the other to make the target that Move turns and steps towards. The weight of the
 * current strike stops the walk and swings the body to the camera. Start has to fetch the walk
 * clip before Update can set its speed.
 */
#include "gameplay/creatures/spider_movement.h"

#include "gameplay/creatures/reshade.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/draw/camera.h"
#include "platform/input/input.h"

#include <utility>

namespace fangrove {

namespace {

constexpr int clipLayer = 1;
constexpr float defaultActionSpeed = 1.25F;

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

void SpiderMovement::Start() {
    walkState = spiderAnimation->State(walkAnimationName);
    walkState->wrapMode = WrapMode::Loop;
    walkState->layer = clipLayer;
    for (const std::string& name : actionAnimationNames) {
        const Handle<AnimationState> action = spiderAnimation->State(name);
        // A finished strike holds its last pose until another clip fades it out.
        AnimationUtil::Prepare(*action, WrapMode::ClampForever, clipLayer);
        action->SetNormalizedSpeed(defaultActionSpeed);
    }
}

void SpiderMovement::Reset() {
    const Vec3 scale = Object().WorldScale();
    // One number stands for all three axes, so a scale of (1, 2, 3) counts as 2.
    worldScale = (scale.x + scale.y + scale.z) / 3;
    ReturnToIdle();
    walkAngle = static_cast<float>(Random::Range(0, 360));
    destination = location = Vec2(0);
    // The field starts out true, so it is the reset that makes the spider wait for StartHunting.
    hunting = false;
}

void SpiderMovement::BeginAction(AnimationState& state) {
    actionState = state;
    state.time = 0;
}

void SpiderMovement::Update() {
    // The weight is 0 until a first strike begins, and falls again as the walk fades back in.
    const float actionAlpha = actionState ? actionState->weight : 0;
    UpdateOrientation(actionAlpha);
    if (hunting) {
        UpdateDestination();
        UpdateCuriosity();
    }
    if (followInput)
        UpdateDetermination();
    // The pace eases to nothing as the strike reaches full weight, so the spider does not slide
    // while it strikes.
    Move(UpdateSpeedFactor() * SmoothStep(1, 0, actionAlpha));
    if (webRoot && updateWebTarget)
        OfferLocationToWeb();
}

void SpiderMovement::UpdateOrientation(float actionAlpha) const {
    const SceneObject& camera = Camera::Main().Object();
    const Quat walking = planeReference->Rotation() * AngleAxis(-walkAngle, upAxis);
    const Quat striking = LookRotation(camera.Position() - Object().Position(), camera.Up()) *
                          actionRotationAdjustment;
    Object().SetRotation(Lerp(walking, striking, actionAlpha));
}

void SpiderMovement::UpdateDestination() {
    const SceneObject& plane = *planeReference;
    const Ray ray = Camera::Main().ScreenPointToRay(Input::PointerPosition());
    const auto hit = ray.HitPlane(plane.Position(), plane.Up());
    if (!hit) {
        Log::Warning("Ray not intersecting plane!");
        return;
    }
    // Dividing by the scale gives web units: a hit 1 world unit to the right at scale 2 lies at
    // 0.5.
    const Vec3 offset = (*hit - plane.Position()) / worldScale;
    const Vec2 onWeb(glm::dot(offset, plane.Right()), glm::dot(offset, plane.Forward()));
    destination = ClampLength(onWeb, webRadius);
    // Tested on the unclamped point, as the clamped one can't tell: with a radius of 0.7, a finger
    // at 1 is pulled in to 0.7 but still counts as outside.
    destinationOutside = glm::length(onWeb) > webRadius;
}

void SpiderMovement::UpdateCuriosity() {
    // A whim that has been reached is replaced at once while input is followed; otherwise the
    // cooldown has to run out first.
    if (!followInput || !HasReached(curiosity)) {
        curiosityUpdateCooldown -= Time::Delta();
        if (curiosityUpdateCooldown > 0)
            return;
        curiosityUpdateCooldown = Random::Range(curiosityUpdateDelayMin, curiosityUpdateDelayMax);
    }
    const Vec2 direction = Direction(Random::Range(0.0F, 2 * pi));
    // An even draw of the length, rather than of the area, makes whims gather near the web's
    // middle.
    curiosity = direction * Random::Range(0.0F, webRadius);
}

void SpiderMovement::UpdateDetermination() {
    // Reaching the finger also counts as losing interest, so the spider wanders off again instead
    // of resting under it.
    const bool losesInterest =
        (ignoreOutside && destinationOutside) || !hunting || HasReached(destination);
    const float rate = losesInterest ? -determinationRateDown : determinationRateUp;
    // At the default rates, full interest takes 2 seconds to build and 1 to fade.
    determination = Clamp01(determination + rate * Time::Delta());
}

bool SpiderMovement::HasReached(Vec2 target) const {
    return glm::distance(location, target) < tooCloseToFollowDistance;
}

float SpiderMovement::UpdateSpeedFactor() {
    speedFactorTimer += Time::Delta();
    if (speedFactorTimer > speedFactorDuration) {
        speedFactorTimer -= speedFactorDuration;
        // The factor just reached becomes the next start, so the speed never jumps. The first old
        // factor is 0, which eases the spider in from rest.
        speedFactorOld =
            std::exchange(speedFactorNew, Random::Range(speedFactorMin, speedFactorMax));
    }
    return SmoothStep(speedFactorOld, speedFactorNew, speedFactorTimer / speedFactorDuration);
}

void SpiderMovement::Move(float pace) {
    const Vec2 target = Lerp(curiosity, destination, determination);
    const Vec2 heading = Direction(walkAngle * radiansPerDegree);
    const float distance = glm::distance(target, location + heading * slowdownTargetOffset);
    // With the default distances, 0.275 gives (0.275 - 0.05) / 0.45, half the pace; 0.05 or less
    // gives none, for turning as well as walking.
    pace *= Clamp01((distance - slowdownDistanceMin) / (slowdownDistanceMax - slowdownDistanceMin));

    const Vec2 toTarget = target - location;
    walkAngle = MoveTowardsAngle(walkAngle, std::atan2(toTarget.y, toTarget.x) / radiansPerDegree,
                                 pace * turnSpeed * Time::Delta());
    const float speed = pace * walkSpeed;
    location = ClampLength(location + heading * speed * Time::Delta(), webRadius);
    // The clip keeps step with the ground covered: at full pace by default it runs at 0.35 * 25 =
    // 8.75.
    walkState->speed = speed * animationSpeed;

    const SceneObject& plane = *planeReference;
    Object().SetPosition(plane.Position() +
                         (location.x * plane.Right() + location.y * plane.Forward()) * worldScale);
}

void SpiderMovement::OfferLocationToWeb() const {
    for (const auto& renderer : RenderersUnder(*webRoot)) {
        for (std::size_t i = 0; i < renderer->MaterialCount(); ++i) {
            renderer->OwnMaterial(i).SetFloat("_TargetX", location.x);
            renderer->OwnMaterial(i).SetFloat("_TargetY", location.y);
        }
    }
}

} // namespace fangrove
