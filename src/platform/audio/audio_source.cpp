#include "platform/audio/audio_source.h"

#include "platform/core/math.h"

namespace fangrove {

void AudioSource::Play(int delaySamples) {
    Stop();
    playing = clip != nullptr;
    position = -static_cast<float>(delaySamples) / sampleRate;
}

void AudioSource::Stop() {
    playing = false;
    begun = false;
    voice.reset();
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::Advance(float elapsed, AudioDevice* device) {
    if (playing && !begun && position >= 0) {
        begun = true;
        voice = device ? device->CreateVoice(clip, loop) : nullptr;
    }
    if (playing) {
        position += elapsed * (begun ? pitch : 1);
        playing = loop || position < clip->Length();
    }
    // The voice runs on the device's clock, so it is left to finish by itself.
    if (voice) {
        voice->Update(Clamp01(volume), pitch);
        if (voice->IsFinished())
            voice.reset();
    }
}

} // namespace fangrove
