/*
 * Plays sounds from a list, either on request or whenever the countdown in Update runs out.
 * `srcIndex` names the sound to play next, not the last one played: PlayAudio takes it, advances
 * the index, then varies pitch and volume.
 */
#include "game/sound_source.h"

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace fangrove {
namespace {

void TryVary(float& property, float min, float max) {
    if (min != SoundSource::unchanged && max != SoundSource::unchanged)
        property = Random::Range(min, max);
}

} // namespace

void SoundSource::Start() {
    if (initialDelay < 0)
        RewindDelay();
    else
        delay = initialDelay;

    if (initialIndex < 0)
        NextSource();
    else
        srcIndex = initialIndex;
}

void SoundSource::Update() {
    if (!cycleAutomaticly)
        return;
    delay -= Time::Delta();
    if (delay <= 0) {
        PlayAudio();
        RewindDelay();
    }
}

AudioSource* SoundSource::PlayAudio() {
    if (ignorePlay)
        return nullptr;
    AudioSource& source = *sources.at(srcIndex);
    NextSource();
    TryVary(source.pitch, minPitch, maxPitch);
    TryVary(source.volume, minVolume, maxVolume);
    if (!source.IsEnabled())
        Log::Warning("AudioSource disabled: {}", source.Name());
    source.Play();
    return &source;
}

void SoundSource::TryPlay(const Handle<SoundSource>& sound) {
    if (sound)
        sound->PlayAudio();
}

void SoundSource::NextSource() {
    if (sources.empty())
        return;
    // The integer range leaves out its upper end, so the 1 makes maxIndexStep possible. Repeat
    // wraps the result: with 3 sources, index 2 and a step of 2 give 1.
    const int step = Random::Range(minIndexStep, maxIndexStep + 1);
    srcIndex = Repeat(srcIndex + step, static_cast<int>(sources.size()));
}

void SoundSource::RewindDelay() {
    // Added rather than assigned, so a late frame does not shift the rhythm: -0.02 left over and a
    // draw of 0.5 give 0.48.
    delay += Random::Range(minDelay, maxDelay);
}

} // namespace fangrove
