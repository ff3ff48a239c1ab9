/*
 * Counts a clip's position in game time and leaves the sound to a voice, made once the delay is
 * over; without a device only the count runs.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/fading_voices.h"
#include "platform/core/math.h"

namespace fangrove {

void AudioSource::Play(int delaySamples) {
    Stop();
    playing = clip != nullptr;
    // A delay of 22050 samples starts the position at -0.5, half a second before the clip begins.
    position = -static_cast<float>(delaySamples) / sampleRate;
}

void AudioSource::Stop() {
    playing = false;
    begun = false;
    if (voice && heardVolume > 0)
        FadingVoices::Add(std::move(voice), heardVolume, pitch);
    voice.reset();
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::Advance(float elapsed, AudioDevice* device, float sceneVolume) {
    if (playing && !begun && position >= 0) {
        begun = true;
        voice = device ? device->CreateVoice(clip, loop) : nullptr;
    }
    if (playing) {
        // The delay passes at normal speed; pitch counts only once the clip has begun.
        position += elapsed * (begun ? pitch : 1);
        playing = loop || position < clip->Length();
    }
    // The voice runs on the device's clock, so it is left to finish by itself.
    if (voice) {
        heardVolume = Clamp01(volume) * Clamp01(sceneVolume);
        voice->Update(heardVolume, pitch);
        if (voice->IsFinished())
            voice.reset();
    }
}

} // namespace fangrove
