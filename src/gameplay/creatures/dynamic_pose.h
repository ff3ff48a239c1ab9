#pragma once

#include "gameplay/creatures/animation_util.h"

namespace fangrove {

/// Names and sets up a snake's attack clips. It sits beside the snake's Animation.
class DynamicPose : public Component {
public:
    std::string normalAttackPrefix = "Attack";
    AnimationUtil::Names normalAttackPostfixes{"10frames", "15frames", "30frames"};
    bool debug = false;

    void Initialize();
    const AnimationUtil::Names& GetDefaultAttackNames() const { return defaultAttackNames; }

private:
    AnimationUtil::Names defaultAttackNames;
};

} // namespace fangrove
