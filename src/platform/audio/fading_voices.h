#pragma once

#include "platform/audio/audio_device.h"
#include "platform/core/service.h"

#include <vector>

namespace fangrove {

/// Sounds that were stopped while they could still be heard, or whose scene has gone. Each fades
/// out instead of stopping dead, so that a stop never clicks and a change of scene never cuts the
/// sound to silence.
class FadingVoices : Service<FadingVoices> {
public:
    /// Long enough for a fall from full scale to sound like a fade, not a cut.
    static constexpr float fadeSeconds = 0.1F;

    FadingVoices() = default;

    /// Fades it from the volume at which it was last heard.
    static void Add(std::unique_ptr<Voice> voice, float volume, float pitch);
    /// For the Runtime, once a frame.
    void Advance(float elapsed);
    std::size_t Count() const { return voices.size(); }

private:
    friend Service;

    struct Fading {
        std::unique_ptr<Voice> voice;
        float volume;
        float pitch;
        float elapsed = 0;
        bool silent = false;
    };

    std::vector<Fading> voices;
};

} // namespace fangrove
