/*
 * Walks the camera along a looping clip under the player's finger and stops it at creatures. Each
 * update reads the touch, then either glides on toward the current encounter or sets the clip's
 * speed and looks for an event in range. Detecting one hands control to the approach until
 * ContinuePath releases it, removes the old creatures and spawns the successors. The event last
 * met stays in encounter, because the next ones are chosen from its links.
 */
#include "gameplay/walker/camera_control.h"

#include "gameplay/walker/successors.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/draw/screen.h"

#include <utility>

namespace fangrove {

namespace {

/// Seconds between footsteps at full speed.
constexpr float stepDelayMin = 0.35F;
constexpr float stepDelayMax = 0.4F;

/// Where the compass waits for the next touch, as a share of the screen.
const Vec2 restingTouch(0.5F, 0.55F);

} // namespace

void CameraControl::Start() {
    if (curveSamplesRoot)
        BuildTangents();
    lastWalkTime = Time::Now();
    state = walkAnim->DefaultState();
    state->wrapMode = WrapMode::Loop;
    SampleWalk(snapToFirst && encounter ? encounter->location : startPosition);
    touchPos = Screen::Size() / 2.0F;

    if (!encounter)
        return;
    // Skipping leaves the first event without a creature and goes straight to its successors.
    // Otherwise the first event is the only candidate.
    if (skipFirst)
        ContinuePath();
    else
        SpawnEvents({encounter});
}

void CameraControl::Update() {
    const Vec3 position = Object().Position();
    // The rig moves after the updates, so what is seen now took the last frame's time, not this
    // one's. After a slow frame the difference would fling the camera past its creature.
    velocity = (position - std::exchange(oldPosition, position)) /
               std::exchange(lastFrameTime, Time::Delta());
    // Read during an encounter too, so the compass and the touch state stay current while the
    // glide runs.
    ReadTouch();

    if (encountering) {
        SlowToEncounter();
        return;
    }
    if (touched)
        ContinueWalking();
    else if (encounters)
        SlowDown();
    if (encounters)
        DetectEncounter();
}

void CameraControl::BuildTangents() {
    const auto& samples = curveSamplesRoot->Children();
    const std::size_t count = samples.size();
    if (count == 0)
        Log::Error("Find no tangents in root!");
    // The direction at a sample runs from the neighbor before it to the one after, wrapping round
    // the loop: of 100 samples, the first uses the second and the last. Adding count before
    // subtracting 1 keeps the unsigned index from going below zero.
    for (std::size_t i = 0; i < count; ++i)
        tangents.push_back(Normalize(samples[(i + 1) % count]->Position() -
                                     samples[(i + count - 1) % count]->Position()));
}

Vec3 CameraControl::TangentAt(float time) const {
    const float position = Repeat(time, 1.0F);
    // The slider knows just two directions: right in the outer quarters of the loop, left in the
    // middle half.
    if (speedCtrl == SpeedControl::Slider)
        return position < 0.25F || position > 0.75F ? rightAxis : -rightAxis;
    if (tangents.empty())
        return tang;
    const int count = static_cast<int>(tangents.size());
    const float scaled = position * static_cast<float>(count);
    const int before = FloorToInt(scaled);
    // With 4 tangents, time 0.9 scales to 3.6 and blends tangent 3 with tangent 0 by 0.6, so the
    // direction has no jump where the loop closes.
    return Lerp(tangents[before % count], tangents[(before + 1) % count],
                scaled - static_cast<float>(before));
}

void CameraControl::ReadTouch() {
    player->UpdateInput();
    touched = player->IsTouched();
    // The slider's direction is frozen while the finger is down. Otherwise it would flip under a
    // held finger when the walk crosses into another quarter.
    if (speedCtrl == SpeedControl::Compas || (speedCtrl == SpeedControl::Slider && !touched))
        tang = TangentAt(state->NormalizedTime());

    pressedTime = touched ? pressedTime + Time::Delta() : 0;
    releasedTime = touched ? 0 : releasedTime + Time::Delta();
    if (touched) {
        touchPos = player->TouchPosition();
        const bool byHolding = speedCtrl == SpeedControl::Hold;
        // Not cleared on release, because SlowDown eases from the last speed.
        speed = maxSpeed * (byHolding ? ComputeHoldMagnitude() : ComputeCompasMagnitude());
    }
}

float CameraControl::ComputeCompasMagnitude() const {
    // Puts the screen center at 0 and its edges at -1 and 1, so a touch three quarters of the way
    // across gives 0.5. A touch against the walk's direction gives a negative result, which walks
    // backward.
    const Vec2 offset = touchPos / Screen::Size() * 2.0F - 1.0F;
    return glm::dot(offset, Normalize(Vec2(-tang.x, -tang.z)));
}

void CameraControl::ContinueWalking() {
    // An approach through space switches the state off, so walking has to switch it on again.
    state->enabled = true;
    state->SetNormalizedSpeed(speed);
    // SlowDown and the approach both measure their progress from this moment, the last frame with
    // a walking touch.
    lastWalkTime = Time::Now();
    SimulateWalkSound();
}

void CameraControl::SlowDown() {
    state->SetNormalizedSpeed(Lerp(speed, 0, SecondsSinceWalking() / pauseDuration));
}

float CameraControl::SecondsSinceWalking() const {
    return static_cast<float>(Time::Now() - lastWalkTime);
}

void CameraControl::SimulateWalkSound() {
    const float pace = std::abs(speed) / maxSpeed;
    // The cooldown runs at the walking pace: at half speed, a delay of 0.35 to 0.4 takes 0.7 to
    // 0.8 seconds.
    walkSoundCooldown -= pace * Time::Delta();
    if (walkSoundCooldown > 0)
        return;
    // Added to what is left rather than assigned, so an overshoot shortens the next delay and the
    // rhythm holds.
    walkSoundCooldown += Random::Range(stepDelayMin, stepDelayMax);
    if (walkSound) {
        walkSound->minVolume = walkSound->maxVolume = pace;
        walkSound->PlayAudio();
    }
}

void CameraControl::SampleWalk(float time) {
    // Stopped first, so the clip does not move on by itself from the sampled time.
    state->speed = 0;
    walkAnim->SampleAt(*state, time);
}

// The signed shorter way round the loop: from 0.9 to 0.1 the difference of -0.8 becomes 0.2 ahead,
// and from 0.1 to 0.9 it becomes -0.2, behind.
float CameraControl::CyclicDisplacement(float pos, float dst) {
    if (pos < 0 || pos > 1)
        Log::Warning("Unexpected pos: {}", pos);
    if (dst < 0 || dst > 1)
        Log::Warning("Unexpected dst: {}", dst);
    float dif = dst - pos;
    if (dif > 0.5F)
        dif -= 1;
    if (dif < -0.5F)
        dif += 1;
    if (std::abs(dif) > 0.5F)
        Log::Error("Invalid dif: {}", dif);
    return dif;
}

void CameraControl::DetectEncounter() {
    // Except when walking by holding, an encounter needs the speed last set by the finger to be at
    // or below stopSpeed, in either direction.
    if (speedCtrl != SpeedControl::Hold && std::abs(speed) > stopSpeed)
        return;
    const float position = GetPosition();
    for (const auto& event : *encounters) {
        const float ahead = CyclicDisplacement(position, event->location);
        // Events behind count as well as those ahead, but one exactly at the current position does
        // not. The first match in the list wins.
        if (ahead == 0 || std::abs(ahead) > eventRange)
            continue;
        Log::Info("Snake Encounter: {}", event->Name());
        EncounterSnake(*event);
        event->snake->Wakeup();
        ComputeEncounterSlowdown(*event, position);
        return;
    }
}

void CameraControl::EncounterSnake(SnakeEvent& event) {
    player->Encounter(event);
    encounter = event;
    encountering = true;
    // The other candidates leave at once. Those drawn from templates lose their handle in FadeOut,
    // so ContinuePath passes over them later.
    for (const auto& other : *encounters)
        if (other != encounter && other->snake)
            other->FadeOut();
}

void CameraControl::SnakeEncountered() {
    // Switched off at spawn and on only here, when the camera has arrived.
    encounter->snake->SetCheckRelease(true);
    encounter->snake->Reached();
    encounterReached = true;
}

void CameraControl::ContinuePath() {
    Log::Info("ContinuePath!");
    player->ResetEncounterAlpha();
    // An approach through space moved the camera itself, so its old parent and local pose are
    // restored before the walk resumes.
    if (encounterMode == SlowdownMode::BezierSpace)
        ResetCameraPanning();
    encounterReached = false;
    encountering = false;

    // No list exists yet when Start skips the first event, hence the empty default.
    for (const auto& event : encounters.value_or(SnakeEvent::List()))
        if (event->snake)
            event->Remove();
    SpawnEvents(ChooseNextEvents());
    if (encounters->empty())
        Log::Error("No event can follow {}", encounter->Name());
}

SnakeEvent::List CameraControl::ChooseNextEvents() const {
    // While firstPath holds, a single successor is drawn. SpawnEvents ends that, and later choices
    // may offer several at once.
    if (!firstPath)
        return SelectRandomSuccessors(*encounter, concurrentEncounters, snakeChance);
    SnakeEvent* successor = SelectRandomSuccessor(*encounter, snakeChance);
    return successor ? SnakeEvent::List{successor} : SnakeEvent::List();
}

void CameraControl::SpawnEvents(SnakeEvent::List events) {
    encounters = std::move(events);
    firstPath = false;
    for (const auto& event : *encounters) {
        // Spawn comes first because it may be what creates the snake used on the next line.
        event->Spawn();
        event->snake->SetCheckRelease(false);
    }
}

void CameraControl::PreparePath() {
    touchPos = restingTouch * Screen::Size();
}

Vec2 CameraControl::GetTarget() const {
    // Touches count up from the bottom and the drawing counts down from the top: on a screen 1000
    // high, 550 becomes 450.
    return {touchPos.x, Screen::Height() - touchPos.y};
}

} // namespace fangrove
