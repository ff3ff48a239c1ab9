/*
 * Runs a creature from spawn to fade-out and turns its danger into sound and points. A spawn
 * prepares the body and resets the combat, and waking and arrival start their timers. Each frame's
 * update first moves the fade and the fight loop's volume, then hands over to the combat rules,
 * which stand still during a fade, without a player and once the combat has ended.
 */
#include "gameplay/creatures/creature.h"

#include "gameplay/player_control.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"

#include <algorithm>

namespace fangrove {

namespace {

// Opacity per second.
constexpr float escapeFadeSpeed = -1;
constexpr float removalFadeSpeed = -2;

constexpr float quietestFightLoop = 0.2F;
constexpr float fightLoopFadeInRate = 3;

} // namespace

void Creature::Spawn() {
    if (!player)
        player = Scene::Find<PlayerControl>();
    if (!player)
        Log::Error("No player found!");
    // The body comes before SetOpaque, which in a snake needs the renderers and media gathered
    // here.
    PrepareBody();

    Debug("Spawn: {}", Name());
    Object().SetActiveWithDescendants(true);
    destroyAfterFade = false;
    opacitySpeed = 0;
    opacity = 1;
    SetOpaque();
    heart = player ? Heart(*player) : Heart();
    SetApproximationLoop(true);
    ResetCombat();
}

void Creature::Wakeup() {
    // The timers rest at negative infinity, which no added frame time changes, so setting one to 0
    // is what starts it.
    approachedTimer = 0;
    curState = State::Waiting;
}

void Creature::Reached() {
    Debug("Creature reached!");
    if (AudioSource* loop = GetFightLoop())
        loop->Play();
    SetApproximationLoop(false);
    reachedTimer = 0;
}

void Creature::FadeAway(bool destroy) {
    Debug("Fade away creature: {}", Name());
    // Below zero retries the creature has escaped and fades over one second; otherwise the fade
    // takes half a second.
    opacitySpeed = GetRetriesLeft() < 0 ? escapeFadeSpeed : removalFadeSpeed;
    destroyAfterFade = destroy;
}

void Creature::Remove() {
    Log::Info("Removing creature: {}", Name());
    Object().SetActiveWithDescendants(false);
    SetApproximationLoop(false);
}

void Creature::Update() {
    approachedTimer += Time::Delta();
    reachedTimer += Time::Delta();
    UpdateOpacity();
    UpdateFightLoopVolume();
    if (opacity != 1 || !player)
        return;

    if (curState == State::Bitten) {
        bittenTimer += Time::Delta();
        // Too late to catch, but the delay is still measured, once, in the first frame without a
        // touch. It was set to not a number when the creature became ready.
        if (std::isnan(reactionDelay) && !player->IsTouched())
            reactionDelay = ComputeReactionDelay();
    }
    if (!combatEnded)
        SimulateCreature();
    // Once the fight is decided the danger stands still, so that coins and points agree.
    if (combatEnded)
        return;
    if (awakeTime > 0)
        heart.Simulate(GetRiskAlpha());
    if (riskType == RiskType::SmoothedProvokation)
        UpdateSmoothedProvokation();
}

void Creature::UpdateOpacity() {
    if (opacitySpeed == 0)
        return;
    opacity += opacitySpeed * Time::Delta();
    if (opacity >= 1)
        SetOpaque();
    else
        SetTransparent(Color::White(Clamp01(opacity)));
    if (opacity > 0)
        return;

    SetApproximationLoop(false);
    if (destroyAfterFade) {
        Object().SetParent(nullptr);
        Object().Destroy();
    } else {
        Remove();
    }
}

void Creature::UpdateFightLoopVolume() const {
    // Before the arrival reachedTimer is negative infinity, which clamps to silence; afterwards
    // the loop fades in over a third of a second.
    if (AudioSource* loop = GetFightLoop())
        loop->volume = Lerp(quietestFightLoop, 1, 1 - ScareChance()) *
                       Clamp01(fightLoopFadeInRate * reachedTimer) * Clamp01(opacity);
}

void Creature::SetApproximationLoop(bool on) const {
    if (approximationLoop)
        approximationLoop->SetEnabled(on);
}

void Creature::TryPlaySound(const Handle<AudioSource>& sound) {
    if (sound)
        sound->Play();
}

float Creature::GetRiskAlpha() const {
    switch (riskType) {
    case RiskType::Provokation:
        return provokation;
    case RiskType::Annoyance:
        return annoyance;
    case RiskType::SmoothedProvokation:
        return smoothedProvokation;
    }
    Log::Error("Not implemented, using default bar value.");
    return 0.5F;
}

float Creature::DangerCurve() const {
    return Lerp(0.6F, 0.8F, GetHeartbeatValue());
}

int Creature::GetMultiplierIndex() const {
    // An escape leaves retriesUsed one past the last index: with five multipliers 5 becomes 4,
    // where at() would otherwise throw.
    return std::min(retriesUsed, GetMaxRetries());
}

float Creature::ComputePointAward(float risk, float multiplier) const {
    // Rounded before multiplying: 100 points at a risk of 0.456 give 46, and a multiplier of 1.5
    // makes that 69.
    return static_cast<float>(RoundToInt(static_cast<float>(riskPointBonus) * risk)) * multiplier;
}

float Creature::ComputeFullPointAward() const {
    return ComputePointAward(GetRiskAlpha(), GetScoreMultiplier());
}

float Creature::ComputePointAwardRatio() const {
    return ComputeFullPointAward() / ComputeMaxPointAward();
}

int Creature::ComputeMoneyAward(int maxMoneyAward) const {
    // With 69 of at most 200 points the ratio is 0.345, so a maximum of 50 pays 17.
    return FloorToInt(Clamp01(ComputePointAwardRatio()) * static_cast<float>(maxMoneyAward));
}

} // namespace fangrove
