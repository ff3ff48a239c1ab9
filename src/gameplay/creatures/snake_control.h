#pragma once

#include "gameplay/creatures/creature.h"
#include "gameplay/creatures/creature_media.h"
#include "gameplay/creatures/dynamic_pose.h"
#include "gameplay/creatures/reshade.h"

namespace fangrove {

/// A snake: it sleeps, rises, sways, flicks its tongue, gapes and strikes.
class SnakeControl : public Creature {
public:
    /// The player's default when unset.
    Template<SnakeMedia> media;
    std::string idleSleepAniName = "Sleep";
    AnimationUtil::Names wakeupAniNames{"WakeupGroundA", "WakeupGroundB"};
    AnimationUtil::Names idleAwakeAniNames{"Idle"};
    /// What it returns to when the player flees.
    std::string standardPoseAniName = "StandardPose";
    std::string toungeAniName = "Tounge";
    /// Played forwards to open the mouth, and backwards to close it.
    std::string mouthAniName = "Open";

    void Wakeup() override;
    const std::string& GetCreatureBaseTypeName() const override;

private:
    void PrepareBody() override;
    void SetTransparent(Color color) override;
    void SetOpaque() override;
    AudioSource* GetFightLoop() const override;
    void SimulateReady() override;
    void SimulateBehaviour() override;
    void SimulateAttack() override;
    void Attack() override;
    void Scare() override;
    void StopScare() override;
    void ReturnCreatureState() override;
    void CombatEnded() override;
    void SimulateAggravation() override;
    void AggravationIncreased() override;

    void Action(float duration);
    void SimulateIdle();
    void SimulateMouth();
    bool IsMouthMoving() const;
    void OpenMouth(float duration);
    void CloseMouth(float duration);
    void MoveMouth(float normalizedSpeed) const;

    Handle<SnakeMedia> mediaInstance;
    Renderers renders;
    Handle<DynamicPose> poses;
    Handle<AnimationState> idleAni;
    /// Each of a strike's two closing sounds is heard once from a snake.
    bool hasPlayedEndAttack = false;
    bool hasPlayedEndScareEffect = false;
    float toungeCooldown = 0;
    bool mouthOpen = false;
    float mouthCooldown = 0;
};

} // namespace fangrove
