/*
 * Builds each attack clip's name from the prefix and a postfix, and leaves the clips it finds
 * rewound and disabled on the attack layer.
 */
#include "gameplay/creatures/dynamic_pose.h"

#include "gameplay/creatures/snake_animations.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

void DynamicPose::Initialize() {
    // A repeated spawn initializes again, and would otherwise list each name twice.
    defaultAttackNames.clear();
    for (const std::string& postfix : normalAttackPostfixes) {
        const std::string& name = defaultAttackNames.emplace_back(normalAttackPrefix + postfix);
        if (debug)
            Log::Info("Initializing: {}", name);
        if (AnimationState* state = Object().Get<Animation>().State(name))
            AnimationUtil::Prepare(*state, WrapMode::ClampForever, SnakeAnimations::AttackLayer);
        else
            Log::Error("Could not init attack: {}", name);
    }
}

} // namespace fangrove
