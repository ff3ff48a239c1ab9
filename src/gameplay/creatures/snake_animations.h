#pragma once

namespace fangrove {

class Animation;
class SnakeControl;

/// How a snake's clips lie over one another. Sleeping and waking are on the ground layer, 0.
class SnakeAnimations {
public:
    static constexpr int PoseLayer = 10;
    static constexpr int MouthLayer = 3;
    static constexpr int ToungeLayer = 2;
    static constexpr int StandardPoseLayer = 1;
    static constexpr int AttackLayer = 1;
    static constexpr int IdleLayer = 1;

    static void InitializeAnimations(const SnakeControl& snake, Animation& animation);
};

} // namespace fangrove
