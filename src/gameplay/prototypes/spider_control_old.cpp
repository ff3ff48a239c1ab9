/*
 * Moves an object without pause along random curves at height 0. Update advances pathAlpha along
 * the current curve and, past its end, has BeginPath draw the next one from where the last one
 * stopped.
 */
#include "gameplay/prototypes/spider_control_old.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

namespace {

Vec3 RandomTargetAwayFrom(Vec3 source) {
    constexpr float relaxation = 0.99F;
    float minDistance = 0.1F;
    while (true) {
        const Vec3 target{Random::Range(-1.0F, 1.0F), 0, Random::Range(-1.0F, 1.0F)};
        if (glm::distance(source, target) > minDistance)
            return target;
        // Each miss eases the demand, from 0.1 to 0.099 and then 0.09801, so the search does not
        // hang on one distance.
        minDistance *= relaxation;
        Log::Info("Position was too close. Min distance now: {}", minDistance);
    }
}

} // namespace

void SpiderControlOld::Update() {
    pathAlpha += speed * Time::Delta();
    if (pathAlpha > 1) {
        // The end tangent points back along the curve, so its negative carries the direction of
        // travel across the join.
        BeginPath(path.c2.pos, -path.c2.posTang);
        // The overshoot is kept: 1.02 becomes 0.02 of the new curve.
        pathAlpha -= 1;
    }
    // The eased value is not kept: fed back each frame, it would hold the spider at its start.
    Object().SetPosition(path.SamplePosition(smooth ? SmoothStep(0, 1, pathAlpha) : pathAlpha));
}

void SpiderControlOld::BeginPath(Vec3 origin, Vec3 startTangent) {
    const Vec3 target = RandomTargetAwayFrom(origin);
    path = {{.pos = origin, .posTang = startTangent},
            {.pos = target, .posTang = -tangentStrength * (target - origin)}};
}

} // namespace fangrove
