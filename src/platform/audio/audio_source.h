#pragma once

#include "platform/audio/audio_device.h"
#include "platform/scene/component.h"

namespace fangrove {

/// Plays one clip, from no position in particular. It keeps time by the game's clock, so it says
/// whether it is playing even when there is no audio device.
class AudioSource : public Component {
public:
    static constexpr int sampleRate = 44100;

    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip, bool loop = false)
        : clip(std::move(clip)), loop(loop), playOnEnable(loop) {}

    AudioClipPtr clip;
    bool loop = false;
    /// Plays whenever it begins to run. Ceasing to run always stops it.
    bool playOnEnable = false;
    float volume = 1;
    float pitch = 1;

    /// From the beginning, after a delay counted in samples at `sampleRate`.
    void Play(int delaySamples = 0);
    /// What could still be heard fades out quickly (see FadingVoices).
    void Stop();
    bool IsPlaying() const { return playing; }

    /// For the Runtime, once a frame, whether or not the source is running. The device hears it at
    /// `volume` times `sceneVolume`.
    void Advance(float elapsed, AudioDevice* device, float sceneVolume = 1);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool playing = false;
    bool begun = false;
    /// Seconds into the clip; negative during the delay.
    float position = 0;
    std::unique_ptr<Voice> voice;
    /// The volume that the device was last given.
    float heardVolume = 0;
};

} // namespace fangrove
