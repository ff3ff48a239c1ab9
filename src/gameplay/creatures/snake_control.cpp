/*
 * Gives the combat rules a snake's body: clips, mouth, tongue and sounds. PrepareBody must run
 * first, because it creates the media and the attack names that the later steps use; after that
 * the base class drives the snake through its virtual methods. A strike and a feint share one
 * action, whose clip is handed to the base as the one to wait for, and the base reads that clip to
 * decide when a bite lands or a feint ends.
 */
#include "gameplay/creatures/snake_control.h"

#include "gameplay/creatures/snake_animations.h"
#include "gameplay/player_control.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

#include <utility>

namespace fangrove {

namespace {

// All in seconds.
constexpr float mouthOpenedDurationMin = 0.1F;
constexpr float mouthOpenedDurationMax = 0.3F;
constexpr float mouthClosedDurationMin = 1;
constexpr float mouthClosedDurationMax = 3;
constexpr float mouthMoveDuration = 0.15F;
constexpr float firstMouthDelay = 0.5F;
constexpr float toungeDelayMax = 1.5F;
constexpr float idleFadeDuration = 0.5F;
/// How long before a strike lands its closing sounds begin.
constexpr float attackEndSoundLead = 0.2F;
constexpr float biteEffectLead = 0.28F;

/// The normalized time of a flick out and back.
constexpr float toungeCycle = 2;

} // namespace

void SnakeControl::PrepareBody() {
    if (!media)
        media = player->defaultSnakeMedia;
    // Made once and kept, so a snake that spawns again reuses its sounds.
    if (!mediaInstance)
        mediaInstance = InstantiateMedia(media, Object());
    renders = RenderersUnder(Object());
    // This step and the poses' Initialize disable the clips they prepare, and so come before the
    // sleep clip is played.
    SnakeAnimations::InitializeAnimations(*this, *snakeAni);
    poses = snakeAni->Object().Get<DynamicPose>();
    poses->Initialize();
    mouthCooldown = firstMouthDelay;

    AnimationState* sleep = snakeAni->State(idleSleepAniName);
    if (!sleep) {
        Log::Error("Could not play idleSleepAniName: {}", idleSleepAniName);
        return;
    }
    Debug("Playing idleSleepAniName: {}", idleSleepAniName);
    sleep->wrapMode = WrapMode::ClampForever;
    snakeAni->Play(idleSleepAniName);
}

void SnakeControl::Wakeup() {
    Creature::Wakeup();
    mediaInstance->PlayWakeup();
    const std::string& name = AnimationUtil::RandomAnimation(wakeupAniNames);
    AnimationState* wakeup = snakeAni->State(name);
    if (!wakeup) {
        Log::Error("Could not crossfade to wakeupAniName: {}", name);
        return;
    }
    Debug("Crossfading to wakeupAniName: {}", name);
    // Holds the creature in waiting until the clip has played out. After the early return above
    // nothing is waited for, and the snake is ready once the camera arrives.
    WaitForAnimation(wakeup);
    snakeAni->CrossFade(name);
}

void SnakeControl::SimulateReady() {
    AnimationState* tongue = snakeAni->State(toungeAniName);
    if (!tongue || AnimationUtil::AnimationIsPlaying(*tongue, toungeCycle))
        return;
    // Runs in each frame of the pause between flicks, so the tongue stays rewound while the
    // cooldown, drawn from up to 1.5 seconds, counts down.
    tongue->time = 0;
    tongue->enabled = false;
    toungeCooldown -= Time::Delta();
    if (toungeCooldown <= 0) {
        toungeCooldown += Random::Range(0.0F, toungeDelayMax);
        snakeAni->Play(toungeAniName);
    }
}

void SnakeControl::SimulateBehaviour() {
    // Idling would blend a feint away early, and a feint must look exactly like a strike.
    if (GetState() != State::Scared)
        SimulateIdle();
    SimulateMouth();
}

void SnakeControl::SimulateIdle() {
    if (AnimationUtil::IsWaitingForAnimation(idleAni.Get(), 1))
        return;
    const std::string& name = AnimationUtil::RandomAnimation(idleAwakeAniNames);
    // A missing clip leaves idleAni null, so the next frame draws a name again.
    const Handle<AnimationState> previous = std::exchange(idleAni, snakeAni->State(name));
    if (!idleAni)
        return;
    snakeAni->CrossFade(name, idleFadeDuration);
    if (previous && previous != idleAni) {
        idleAni->SetNormalizedTime(Random::Value());
        Log::Info("Idle animation updated: {}", idleAni->NormalizedTime());
    }
}

void SnakeControl::SimulateMouth() {
    if (IsMouthMoving())
        return;
    // At full provokation a closed mouth waits half as long, and opens in 0.075 instead of 0.15
    // seconds.
    const float rate = mouthOpen ? 1 : Lerp(1, 2, GetProvokation());
    mouthCooldown -= rate * Time::Delta();
    if (mouthCooldown > 0)
        return;
    if (mouthOpen)
        CloseMouth(mouthMoveDuration / rate);
    else
        OpenMouth(mouthMoveDuration / rate);
}

bool SnakeControl::IsMouthMoving() const {
    const AnimationState* mouth = snakeAni->State(mouthAniName);
    return mouth && mouth->NormalizedTime() > 0 && mouth->NormalizedTime() < 1;
}

void SnakeControl::OpenMouth(float duration) {
    Debug("Open mouth!");
    TryPlaySound(mediaInstance->openMouth);
    MoveMouth(1 / duration);
    mouthOpen = true;
    mouthCooldown += Random::Range(mouthOpenedDurationMin, mouthOpenedDurationMax);
}

void SnakeControl::CloseMouth(float duration) {
    Debug("Close mouth!");
    MoveMouth(-1 / duration);
    mouthOpen = false;
    // When a strike, a feint or a flee closes the mouth early, this adds to a wait that may still
    // be running, so the next opening moves further off.
    mouthCooldown += Random::Range(mouthClosedDurationMin, mouthClosedDurationMax);
}

// Without the clamp, a mouth resting at a normalized time of 1.4 and closing in 0.15 seconds would
// hang open for the first 0.06.
void SnakeControl::MoveMouth(float normalizedSpeed) const {
    AnimationState* mouth = snakeAni->State(mouthAniName);
    if (!mouth)
        return;
    // The clip's time has run on past whichever end it rests at.
    mouth->SetNormalizedTime(Clamp01(mouth->NormalizedTime()));
    mouth->SetNormalizedSpeed(normalizedSpeed);
    mouth->enabled = true;
    mouth->weight = 1;
}

void SnakeControl::Attack() {
    Creature::Attack();
    Action(GetAttackDuration());
}

void SnakeControl::Scare() {
    Creature::Scare();
    Action(GetAttackDuration());
}

// Strike and feint match up to the scare threshold because both come through here, with the
// duration last computed by the combat.
void SnakeControl::Action(float duration) {
    CloseMouth(duration);
    TryPlaySound(mediaInstance->attackStartSound);
    TryPlaySound(mediaInstance->openMouth);
    AnimationState* strike =
        AnimationUtil::ScaledAnimation(*snakeAni, poses->GetDefaultAttackNames(), duration);
    // Passed on even when null, so that no earlier clip is still waited for.
    WaitForAnimation(strike);
    if (strike)
        snakeAni->CrossFade(strike->Name());
    Debug("Normal attack! Attack-Duration: {}", duration);
}

void SnakeControl::SimulateAttack() {
    const auto playOnce = [this](float lead, const Handle<AudioSource>& sound, bool& hasPlayed) {
        // The wait ends at 1 minus lead over duration. A strike of 1 second plays the end sound at
        // 0.8 and the bite effect at 0.72; one of 0.25 seconds plays the first at 0.2 and the
        // second at once, as 1 - 0.28 / 0.25 is negative. The flag keeps a sound from starting
        // again in the frames that follow.
        if (!IsWaitingForAnimation(1 - lead / GetAttackDuration()) &&
            !std::exchange(hasPlayed, true))
            TryPlaySound(sound);
    };
    playOnce(attackEndSoundLead, mediaInstance->attackEndSound, hasPlayedEndAttack);
    playOnce(biteEffectLead, mediaInstance->scareEffectSoundBite, hasPlayedEndScareEffect);
}

void SnakeControl::StopScare() {
    Creature::StopScare();
    // Null when no idle clip has been started, and then the stopped lunge is left as it is.
    if (idleAni)
        snakeAni->CrossFade(idleAni->Name());
}

void SnakeControl::ReturnCreatureState() {
    Creature::ReturnCreatureState();
    if (snakeAni->State(standardPoseAniName))
        snakeAni->CrossFade(standardPoseAniName);
    else
        Log::Error("Could not crossfade to standardPoseAniName: {}", standardPoseAniName);
    CloseMouth(mouthMoveDuration);
}

void SnakeControl::CombatEnded() {
    Creature::CombatEnded();
    if (AnimationState* tongue = snakeAni->State(toungeAniName))
        tongue->speed = 0;
}

void SnakeControl::SimulateAggravation() {
    if (!IsMouthMoving())
        Creature::SimulateAggravation();
}

void SnakeControl::AggravationIncreased() {
    mouthCooldown = 0;
    OpenMouth(mouthMoveDuration);
}

void SnakeControl::SetTransparent(Color color) {
    Reshade(renders, mediaInstance->transparentShader, color);
}

void SnakeControl::SetOpaque() {
    Reshade(renders, mediaInstance->opaqueShader, Color::White());
}

AudioSource* SnakeControl::GetFightLoop() const {
    // Update asks for the loop every frame, and the media exist only once PrepareBody has run.
    return mediaInstance ? mediaInstance->fightLoop.Get() : nullptr;
}

const std::string& SnakeControl::GetCreatureBaseTypeName() const {
    return Game::LocalizedText(TextKey::CREATURE_BASETYPE_SNAKE);
}

} // namespace fangrove
