/*
 * Plays the combat frame by frame: a woken creature waits for the camera and its clip, becomes
 * ready, and begins at the player's touch, after which strikes and feints follow at random
 * intervals. A release is looked for before the state is advanced, and means a catch late enough
 * in a strike and a flee otherwise. A catch, a bite or an escape ends the combat, and nothing more
 * is simulated until the next spawn.
 */
#include "gameplay/creatures/creature.h"
#include "gameplay/player_control.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"

#include <algorithm>
#include <utility>

namespace fangrove {

namespace {

// Annoyance grows by the second, faster under provokation, and makes feints rarer.
constexpr float annoyanceGrowthProvokationDegree = 2;
constexpr float annoyanceGrowthProvokationCoefficient = 0.1F;
constexpr float annoyanceGrowthBaseRate = 0.05F;
constexpr float annoyanceFadeDuration = 0.5F;
constexpr float annoyanceInitial = 0;
constexpr float annoyanceMinimum = 0.1F;

/// From this action on there are no more feints.
constexpr int maxNumActions = 10;
// All in seconds.
constexpr float initialActionDelay = 2.5F;
constexpr float actionDelayMin = 3;
constexpr float actionDelayMax = 5;
/// Letting go this early in a combat costs nothing.
constexpr float punishmentDelay = 0.25F;
constexpr float aggravasionDelay = 1.5F;

// Per second. The rate is doubled on waking, and settles over the given time.
constexpr float smoothProvokationScalingUp = 0.75F;
constexpr float smoothProvokationScalingDown = 0.5F;
constexpr float smoothProvokationSettleDuration = 2;

} // namespace

void Creature::ResetCombat() {
    combatEnded = false;
    curState = State::Sleeping;
    waitingAnimation = nullptr;
    numActions = 0;
    awakeTime = 0;
    survivalTime = 0;
    actionCooldown = Random::Range(actionDelayMin, actionDelayMax);
    retriesUsed = 0;
    provokation = 0;
    pressed = false;
}

void Creature::SimulateCreature() {
    if (WasReleased()) {
        Debug("Player release!");
        PlayerRelease();
        return;
    }
    if (curState == State::Sleeping)
        return;
    awakeTime += Time::Delta();

    if (curState == State::Waiting) {
        // Negative infinity means that the camera has yet to arrive. With no clip to wait for, the
        // arrival alone makes the creature ready.
        if (reachedTimer == -infinity || IsWaitingForAnimation(1))
            return;
        curState = State::Ready;
        survivalTime = 0;
        bittenTimer = 0;
        reactionDelay = notANumber;
        waitingAnimation = nullptr;
    }
    SimulateReady();
    if (curState == State::Ready) {
        if (!player->IsTouched())
            return;
        BeginCombat();
    }
    SimulateCombat();
}

bool Creature::WasReleased() {
    // The exchange stores the new touch and yields the old, and the last operand reads the new, so
    // this is true in the one frame where a touch ends. While checkRelease is off, pressed is not
    // updated.
    return checkRelease && std::exchange(pressed, player->IsTouched()) && !pressed;
}

void Creature::SimulateCombat() {
    UpdateProvokation();
    UpdateAnnoyance();
    survivalTime += Time::Delta();

    if (curState == State::Attacked) {
        SimulateAttack();
        // No clip means no wait, so a strike without one bites in its first simulated frame.
        if (!IsWaitingForAnimation(attackThreshold)) {
            curState = State::Bitten;
            player->SnakeBitten(*this);
            CombatEnded();
        }
        return;
    }
    // Kept up to date until a strike begins, then fixed, because the branch above returns first. A
    // danger of 0.5 gives 0.625 seconds.
    attackDuration = Lerp(attackDurationMax, attackDurationMin, GetRiskAlpha());
    SimulateBehaviour();
    if (curState == State::Scared) {
        SimulateScare();
        if (!IsWaitingForAnimation(scareThreshold))
            StopScare();
        return;
    }
    SimulateAction();
}

// The frame in which a feint ends would show the start of the lunge, and invite a false release.
void Creature::LateUpdate() {
    if (curState != State::Scared || !waitingAnimation || IsWaitingForAnimation(scareThreshold))
        return;
    // A hair past the threshold, so that the next update is sure to end the feint.
    constexpr float hair = 1e-4F;
    waitingAnimation->SetNormalizedTime(scareThreshold + hair);
    snakeAni->Sample();
}

void Creature::SimulateAction() {
    // The cooldown stands still until then, so the first action comes no sooner than about 5.5
    // seconds of awake time.
    if (awakeTime < initialActionDelay)
        return;
    actionCooldown -= Time::Delta();
    if (actionCooldown > 0)
        return;
    actionCooldown += Random::Range(actionDelayMin, actionDelayMax);
    ++numActions;
    if (Random::Value() > ScareChance() || numActions >= maxNumActions)
        Attack();
    else
        Scare();
}

void Creature::PlayerRelease() {
    // Letting go in the strike's opening, or during a feint, counts as a flee: up to the threshold
    // the two look alike.
    if (curState == State::Attacked && ComputeReactionDelay() >= 0) {
        // The provokation stays: it may be the danger that the catch has yet to be paid by.
        curState = State::Caught;
        reactionDelay = ComputeReactionDelay();
        player->SnakeWin(*this);
        CombatEnded();
    } else {
        PlayerFled();
        // Cleared by hand, since UpdateProvokation leaves the value alone while the creature
        // waits.
        provokation = 0;
    }
}

void Creature::PlayerFled() {
    ReturnCreatureState();
    if (survivalTime < punishmentDelay)
        return;
    ++retriesUsed;
    // Five multipliers allow four penalised flees; the fifth brings this to -1, and the creature
    // escapes.
    if (GetRetriesLeft() < 0) {
        player->SnakeEscaped(*this);
        CombatEnded();
    } else {
        player->SnakeChicken();
    }
}

void Creature::BeginCombat() {
    curState = State::Begun;
}

void Creature::Attack() {
    Debug("Attack!");
    curState = State::Attacked;
}

void Creature::Scare() {
    Debug("Scare!");
    curState = State::Scared;
}

void Creature::StopScare() {
    curState = State::Begun;
    // Stops the lunge where the feint ended, while a snake fades over to its idle clip.
    if (waitingAnimation)
        waitingAnimation->speed = 0;
}

void Creature::ReturnCreatureState() {
    // A sleeper must stay asleep, or a release before Wakeup would set it waiting too early.
    if (curState != State::Sleeping)
        curState = State::Waiting;
}

void Creature::CombatEnded() {
    Debug("Combat ended!");
    combatEnded = true;
    if (AudioSource* loop = GetFightLoop())
        loop->Stop();
    reachedTimer = -infinity;
}

bool Creature::IsWaitingForAnimation(float threshold) const {
    return AnimationUtil::IsWaitingForAnimation(waitingAnimation.Get(), threshold);
}

float Creature::ComputeReactionDelay() const {
    const AnimationState* strike = waitingAnimation.Get();
    // A clip of length 0.5 at speed 2 passes its opening at time 0.15; released at 0.25, the delay
    // is 0.05 seconds. Without a clip the delay is 0, which counts as a catch.
    return strike ? (strike->time - strike->Length() * scareThreshold) / strike->speed : 0;
}

float Creature::MaximumReactionDelay() const {
    const AnimationState* strike = waitingAnimation.Get();
    // A strike of 0.25 seconds has a normalized speed of 4, which leaves 0.7 / 4 = 0.175 seconds.
    return strike ? (attackThreshold - scareThreshold) / strike->NormalizedSpeed() : 0;
}

void Creature::UpdateProvokation() {
    // Frozen in a strike, so drawing the finger back then does not lower the provokation.
    if (curState == State::Waiting || curState == State::Attacked)
        return;
    const Vec2 headOnScreen = Camera::Main().WorldToScreenPoint(head->Position());
    const float distance = glm::distance(player->TouchPosition(), headOnScreen) /
                           std::min(Screen::Width(), Screen::Height());
    // A distance of 0.425, halfway between the limits, gives 0.5; outside the limits the result is
    // clamped.
    provokation = Clamp01(1 - (distance - accuracyDistMin) / (accuracyDistMax - accuracyDistMin));
}

void Creature::UpdateSmoothedProvokation() {
    const float rate = provokation > smoothedProvokation ? smoothProvokationScalingUp
                                                         : smoothProvokationScalingDown;
    const float boost = Lerp(2, 1, awakeTime / smoothProvokationSettleDuration);
    smoothedProvokation = Lerp(smoothedProvokation, provokation, boost * rate * Time::Delta());
}

void Creature::UpdateAnnoyance() {
    const float provoked = annoyanceGrowthProvokationCoefficient *
                           std::pow(provokation, annoyanceGrowthProvokationDegree);
    // Per second this adds 0.05 unprovoked, 0.075 at a provokation of 0.5 and 0.15 at 1.
    annoyance += (provoked + annoyanceGrowthBaseRate) * Time::Delta();
    annoyance = std::max(annoyance, annoyanceMinimum);
}

float Creature::FadedAnnoyance() const {
    return Lerp(std::max(annoyanceInitial, annoyanceMinimum), annoyance,
                survivalTime / annoyanceFadeDuration);
}

float Creature::ScareChance() const {
    // With the default probability of 0.5, an annoyance of 0.1 gives about 0.45 and one of 1 gives
    // 0.25.
    return scareProbability / (FadedAnnoyance() + 1);
}

void Creature::SimulateAggravation() {
    aggravationCooldown -= Time::Delta();
    if (aggravationCooldown > 0)
        return;
    aggravationCooldown += aggravasionDelay;
    if (provokation > oldAggravation)
        AggravationIncreased();
    oldAggravation = provokation;
}

} // namespace fangrove
