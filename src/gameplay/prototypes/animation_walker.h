#pragma once

#include "gameplay/creatures/creature.h"
#include "gameplay/player_control.h"

namespace fangrove {

/// A path that is the default clip of its object's Animation, and ends at a creature.
class AniSnakePath : public Component {
public:
    Handle<Creature> snake;
    /// Paths a second.
    float speed = 0;

    void Wakeup() const;
    void Play() const;
    bool IsPlaying() const { return Object().Get<Animation>().IsPlaying(); }

private:
    void Start() override { Clip().SetNormalizedSpeed(speed); }
    AnimationState& Clip() const {
        return *Handle<AnimationState>(Object().Get<Animation>().DefaultState());
    }
};

/// An early walker, which rides one animated path after another.
class AnimationWalker : public PlayerControl::Walker {
public:
    std::vector<Handle<AniSnakePath>> paths;

    bool HasMorePaths() const override { return pathIndex + 1 < std::ssize(paths); }
    void ContinuePath() override;

private:
    void Start() override { ContinuePath(); }
    void Update() override;

    int pathIndex = -1;
    bool waiting = true;
};

} // namespace fangrove
