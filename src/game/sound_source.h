#pragma once

#include "platform/audio/audio_source.h"

#include <vector>

namespace fangrove {

/// Plays one of several sounds in turn, with some chance in the order, timing, pitch and volume.
class SoundSource : public Component {
public:
    /// At either end of the pitch or volume range, leaves that property alone.
    static constexpr float unchanged = -1;

    bool cycleAutomaticly = true;
    bool ignorePlay = false;
    /// When negative, each of these two is drawn at random instead.
    float initialDelay = 0;
    int initialIndex = 0;
    /// At least one.
    std::vector<Handle<AudioSource>> sources;
    float minDelay = 0;
    float maxDelay = 1;
    float minPitch = unchanged;
    float maxPitch = unchanged;
    float minVolume = unchanged;
    float maxVolume = unchanged;
    /// Both ends are included.
    int minIndexStep = 1;
    int maxIndexStep = 1;

    /// Returns what it played: null when `ignorePlay` is set.
    AudioSource* PlayAudio();
    static void TryPlay(const Handle<SoundSource>& sound);

    void NextSource();
    void RewindDelay();

private:
    void Start() override;
    void Update() override;

    int srcIndex = 0;
    float delay = 0;
};

} // namespace fangrove
