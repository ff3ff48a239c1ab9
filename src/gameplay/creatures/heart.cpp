#include "gameplay/creatures/heart.h"

#include "gameplay/player_control.h"
#include "platform/core/time.h"

namespace fangrove {

namespace {

// Each Min applies at full danger, and each Max at none.
/// Seconds for a cycle of two beats.
constexpr float beatMinDelay = 0.4F;
constexpr float beatMaxDelay = 0.78F;
/// The share of the cycle between its first and its second beat.
constexpr float beatMinSplit = 0.75F;
constexpr float beatMaxSplit = 0.7179487F;
constexpr float beatMinVolume = 1;
constexpr float beatMaxVolume = 0.8F;

constexpr float pulseDuration = 0.15F;

} // namespace

Heart::Heart(const PlayerControl& player)
    : beatSoundFst(player.heartbeatSoundFst), beatSoundSnd(player.heartbeatSoundSnd) {}

void Heart::Simulate(float danger) {
    heartbeatCooldown -= Time::Delta() / Lerp(beatMaxDelay, beatMinDelay, danger);
    heartbeatThumbElapsed += Time::Delta();
    if (heartbeatCooldown > 0)
        return;

    const float split = Lerp(beatMaxSplit, beatMinSplit, danger);
    heartbeatCooldown += heartbeatFst ? split : 1 - split;
    AudioSource& beat = heartbeatFst ? *beatSoundFst : *beatSoundSnd;
    beat.volume = Lerp(beatMaxVolume, beatMinVolume, danger);
    beat.Play();
    heartbeatThumbElapsed = 0;
    heartbeatFst = !heartbeatFst;
}

float Heart::GetHeartbeatValue() const {
    return Clamp01(1 - heartbeatThumbElapsed / pulseDuration);
}

} // namespace fangrove
