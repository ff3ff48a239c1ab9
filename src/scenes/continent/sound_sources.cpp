/*
 * Loads sound clips by owner and name and hangs them in the scene as children of a given object,
 * singly or as a set of variants that play in turn. LoadVariants supplies the clips for
 * AddVariedSound, while VariantDeck spreads the first variants evenly over many copies.
 */
#include "scenes/continent/sound_sources.h"

#include "platform/assets/assets.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"

#include <fmt/core.h>

namespace fangrove {

AudioClipPtr LoadSound(std::string_view owner, std::string_view sound) {
    return Assets::LoadAudioClip(fmt::format("sounds/{}_{}", owner, sound));
}

std::vector<AudioClipPtr> LoadVariants(std::string_view owner, std::string_view sound, int count) {
    std::vector<AudioClipPtr> variants;
    for (int number = 1; number <= count; ++number)
        variants.push_back(LoadSound(owner, fmt::format("{}_{}", sound, number)));
    return variants;
}

// Refills only when empty, so every run of `variants` deals holds each variant once. The last of
// one run may still equal the first of the next: 0, 1 and then 1, 0.
int VariantDeck::Deal() {
    if (left.empty()) {
        for (int variant = 0; variant < variants; ++variant)
            left.push_back(variant);
        // Fisher and Yates's shuffle, by the game's own chance.
        for (int last = variants - 1; last > 0; --last)
            std::swap(left.at(last), left.at(Random::Range(0, last + 1)));
    }
    const int dealt = left.back();
    left.pop_back();
    return dealt;
}

AudioSource& AddAudioSource(SceneObject& parent, AudioClipPtr clip, bool loop) {
    // The name is read before the clip is moved from on the next line; the clip must not be null.
    SceneObject& object = parent.AddChild(clip->Name());
    return object.Add<AudioSource>(std::move(clip), loop);
}

SoundSource& AddVariedSound(SceneObject& parent, const std::vector<AudioClipPtr>& variants) {
    constexpr float pitchSpread = 0.06F;
    auto& sound = parent.AddChild("VariedSound").Add<SoundSource>();
    for (const AudioClipPtr& variant : variants)
        sound.sources.emplace_back(AddAudioSource(sound.Object(), variant));
    sound.cycleAutomaticly = false;
    // Each copy begins with any variant, since a creature's own copy may play only once.
    sound.initialIndex = Random::Range(0, static_cast<int>(variants.size()));
    // With 4 variants this is 3, the largest step that does not come round to the same variant
    // again.
    sound.maxIndexStep = static_cast<int>(variants.size()) - 1;
    sound.minPitch = 1 - pitchSpread;
    sound.maxPitch = 1 + pitchSpread;
    return sound;
}

} // namespace fangrove
