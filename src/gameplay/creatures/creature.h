#pragma once

#include "game/roles.h"
#include "gameplay/creatures/animation_util.h"
#include "gameplay/creatures/heart.h"
#include "platform/core/color.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

#include <vector>

namespace fangrove {

class PlayerControl;

/// The opponent of one encounter. This class keeps the rules: how danger builds, when it strikes or
/// feints, and what letting go then means. A snake or a spider gives it a body. The fight itself is
/// in creature_combat.cpp.
class Creature : public Component, public ScoredCreature {
public:
    enum class State { Sleeping, Waiting, Ready, Begun, Attacked, Scared, Bitten, Caught };
    /// Which value counts as the danger.
    enum class RiskType { Provokation, Annoyance, SmoothedProvokation };

    /// A finger this near the head, in short sides of the screen, provokes fully; this far, not at
    /// all.
    static constexpr float accuracyDistMin = 0.25F;
    static constexpr float accuracyDistMax = 0.6F;
    /// The normalized time at which a strike bites.
    static constexpr float attackThreshold = 1;

    /// By the number of penalised flees so far. One flee more, and the creature escapes.
    std::vector<float> multipliers{2, 1.5F, 1, 0.5F, 0.1F};
    /// Points at full danger, before the multiplier.
    int riskPointBonus = 100;
    int typeId = -1;
    /// What the finger is measured against.
    Handle<SceneObject> head;
    /// Where the camera flies to. May be absent.
    Handle<SceneObject> cameraAnchor;
    Handle<Animation> snakeAni;
    /// Looked up at the spawn when unset.
    Handle<PlayerControl> player;
    /// Sounds until the camera arrives. May be absent.
    Handle<AudioSource> approximationLoop;
    RiskType riskType = RiskType::SmoothedProvokation;
    /// The chance of a feint, before annoyance lowers it.
    float scareProbability = 0.5F;
    /// The share of a strike that a feint shows, and after which letting go catches.
    float scareThreshold = 0.3F;
    /// Seconds for a strike at full danger, and at none.
    float attackDurationMin = 0.25F;
    float attackDurationMax = 1;
    bool debug = false;

    // From the path event and the walker.
    void Spawn();
    virtual void Wakeup();
    /// The camera has arrived.
    void Reached();
    void SetCheckRelease(bool value) { checkRelease = value; }
    /// At the end of the fade it is destroyed, or else removed.
    void FadeAway(bool destroy);
    /// Hides it until its next spawn.
    void Remove();

    State GetState() const { return curState; }
    bool HasCombatEnded() const { return combatEnded; }
    /// The danger, from 0 to 1.
    float GetRiskAlpha() const;
    float GetProvokation() const { return provokation; }
    float ScareChance() const;
    float GetHeartbeatValue() const { return heart.GetHeartbeatValue(); }
    /// The throb that everything showing danger follows.
    float DangerCurve() const;

    int GetMultiplierIndex() const;
    int GetNumberOfMultipliers() const { return static_cast<int>(multipliers.size()); }
    float GetScoreMultiplier(int index) const { return multipliers.at(index); }
    float GetScoreMultiplier() const { return GetScoreMultiplier(GetMultiplierIndex()); }
    int GetMaxRetries() const { return GetNumberOfMultipliers() - 1; }
    int GetRetriesLeft() const { return GetMaxRetries() - retriesUsed; }

    float ComputePointAward(float risk, float multiplier) const;
    float ComputeFullPointAward() const override;
    float ComputeMaxPointAward() const { return ComputePointAward(1, GetScoreMultiplier(0)); }
    float ComputePointAwardRatio() const;
    int ComputeMoneyAward(int maxMoneyAward) const;

    /// Seconds since the strike passed its opening; negative before.
    float ComputeReactionDelay() const;
    /// The longest delay that still catches.
    float MaximumReactionDelay() const;
    /// As measured at the release; not a number until then.
    float GetReactionDelay() const override { return reactionDelay; }

    /// Seconds since each of these; negative infinity before.
    float GetTimeBitten() const { return bittenTimer; }
    float GetTimeReached() const { return reachedTimer; }
    float GetTimeApproached() const { return approachedTimer; }
    float GetAwakeTime() const { return awakeTime; }

    int GetCreatureTypeId() const override { return typeId; }
    /// "Snake" or "spider", in the build's language.
    virtual const std::string& GetCreatureBaseTypeName() const = 0;

protected:
    /// The kind's own part of a spawn. The player is known by then.
    virtual void PrepareBody() = 0;
    virtual void SetTransparent(Color color) = 0;
    virtual void SetOpaque() = 0;
    /// Null when it has none.
    virtual AudioSource* GetFightLoop() const = 0;

    /// Each frame: from being ready on; in combat outside a strike; in a strike; in a feint.
    virtual void SimulateReady() {}
    virtual void SimulateBehaviour() {}
    virtual void SimulateAttack() {}
    virtual void SimulateScare() {}

    virtual void BeginCombat();
    virtual void Attack();
    virtual void Scare();
    virtual void StopScare();
    /// The player has fled.
    virtual void ReturnCreatureState();
    virtual void CombatEnded();

    /// For a kind that should answer a finger drawing nearer. No creature's frame calls it now.
    virtual void SimulateAggravation();
    virtual void AggravationIncreased() {}

    void WaitForAnimation(AnimationState* state) { waitingAnimation = state; }
    bool IsWaitingForAnimation(float threshold) const;
    float GetAttackDuration() const { return attackDuration; }
    static void TryPlaySound(const Handle<AudioSource>& sound);

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        if (debug)
            Log::Info(format, std::forward<Args>(args)...);
    }

private:
    void Update() override;
    void LateUpdate() override;
    void UpdateOpacity();
    void UpdateFightLoopVolume() const;
    void SetApproximationLoop(bool on) const;

    void ResetCombat();
    void SimulateCreature();
    bool WasReleased();
    void SimulateCombat();
    void SimulateAction();
    void PlayerRelease();
    void PlayerFled();
    void UpdateProvokation();
    void UpdateAnnoyance();
    void UpdateSmoothedProvokation();
    float FadedAnnoyance() const;

    State curState = State::Sleeping;
    Handle<AnimationState> waitingAnimation;
    Heart heart;
    bool combatEnded = false;
    int retriesUsed = 0;
    int numActions = 0;
    float actionCooldown = 0;
    float attackDuration = 0;
    float reactionDelay = 0;

    /// How near the finger is to the head, from 0 to 1.
    float provokation = 0;
    float smoothedProvokation = 0;
    float annoyance = 0;
    float oldAggravation = 0;
    float aggravationCooldown = 0;

    float awakeTime = 0;
    /// Seconds since the present combat began.
    float survivalTime = 0;
    float bittenTimer = -infinity;
    float reachedTimer = -infinity;
    float approachedTimer = -infinity;

    bool checkRelease = false;
    bool pressed = false;

    /// It acts only while fully opaque.
    float opacity = 1;
    float opacitySpeed = 0;
    bool destroyAfterFade = false;
};

} // namespace fangrove
