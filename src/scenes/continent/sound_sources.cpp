#include "scenes/continent/sound_sources.h"

#include "platform/assets/assets.h"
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

AudioSource& AddAudioSource(SceneObject& parent, AudioClipPtr clip, bool loop) {
    SceneObject& object = parent.AddChild(clip->Name());
    return object.Add<AudioSource>(std::move(clip), loop);
}

SoundSource& AddVariedSound(SceneObject& parent, const std::vector<AudioClipPtr>& variants) {
    constexpr float pitchSpread = 0.06F;
    auto& sound = parent.AddChild("VariedSound").Add<SoundSource>();
    for (const AudioClipPtr& variant : variants)
        sound.sources.emplace_back(AddAudioSource(sound.Object(), variant));
    sound.cycleAutomaticly = false;
    sound.initialIndex = -1;
    sound.maxIndexStep = static_cast<int>(variants.size()) - 1;
    sound.minPitch = 1 - pitchSpread;
    sound.maxPitch = 1 + pitchSpread;
    return sound;
}

} // namespace fangrove
