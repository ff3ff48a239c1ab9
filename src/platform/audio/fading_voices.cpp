#include "platform/audio/fading_voices.h"

#include "platform/core/math.h"

namespace fangrove {

void FadingVoices::Add(std::unique_ptr<Voice> voice, float volume, float pitch) {
    Current().voices.push_back({std::move(voice), volume, pitch});
}

void FadingVoices::Advance(float elapsed) {
    // A voice goes a frame after it was given volume 0, once the device has faded it to nothing.
    std::erase_if(voices,
                  [](const Fading& fading) { return fading.silent || fading.voice->IsFinished(); });
    for (Fading& fading : voices) {
        fading.elapsed += elapsed;
        // A cube falls away quickly at first and then softly, as a sound dies.
        const float left = 1 - Clamp01(fading.elapsed / fadeSeconds);
        fading.voice->Update(fading.volume * left * left * left, fading.pitch);
        fading.silent = left == 0;
    }
}

} // namespace fangrove
