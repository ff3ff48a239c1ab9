/*
 * Puts the clips with which a snake wakes, idles and moves its mouth and tongue into their
 * starting state at every spawn: rewound, disabled, and with the layer and wrap mode that
 * SnakeControl's playback relies on.
 */
#include "gameplay/creatures/snake_animations.h"

#include "gameplay/creatures/snake_control.h"

namespace fangrove {

void SnakeAnimations::InitializeAnimations(const SnakeControl& snake, Animation& animation) {
    // Hands back null for a missing clip; only the tongue and the mouth, which need further
    // settings, look at the result.
    const auto prepare = [&](const std::string& name, WrapMode wrapMode, int layer,
                             std::string_view field, Log::Level ifMissing) {
        AnimationState* state = animation.State(name);
        if (state)
            AnimationUtil::Prepare(*state, wrapMode, layer);
        else
            Log::Write(ifMissing, fmt::format("Could not init {}: {}", field, name));
        return state;
    };
    using enum Log::Level;
    using enum WrapMode;

    if (auto* tongue =
            prepare(snake.toungeAniName, PingPong, ToungeLayer, "toungeAniName", Warning)) {
        tongue->blendMode = BlendMode::Additive;
        // CombatEnded sets this speed to 0, so a snake that spawns again needs it restored.
        tongue->speed = 1;
    }
    for (const std::string& name : snake.wakeupAniNames)
        prepare(name, ClampForever, 0, "wakeupAniNames", Error);
    for (const std::string& name : snake.idleAwakeAniNames)
        prepare(name, ClampForever, IdleLayer, "idleAwakeAniNames", Error);
    prepare(snake.standardPoseAniName, Loop, StandardPoseLayer, "standardPoseAniName", Error);
    if (auto* mouth =
            prepare(snake.mouthAniName, ClampForever, MouthLayer, "mouthAniName", Warning)) {
        mouth->blendMode = BlendMode::Additive;
        mouth->weight = 1;
    }
}

} // namespace fangrove
