#pragma once

#include "game/sound_source.h"

#include <memory>
#include <string_view>
#include <vector>

namespace fangrove {

/// assets/sounds/<owner>_<sound>.ogg
AudioClipPtr LoadSound(std::string_view owner, std::string_view sound);
/// The same, ending in _1, _2 and so on.
std::vector<AudioClipPtr> LoadVariants(std::string_view owner, std::string_view sound, int count);

/// Deals the first variant for each fresh copy of a sound, as from a deck that is shuffled whenever
/// it runs out. A creature's own copy of its sounds may play only once, and this way each variant
/// is heard as often as the others, in no fixed order.
class VariantDeck {
public:
    explicit VariantDeck(int variants) : variants(variants) {}

    int Deal();

private:
    int variants;
    std::vector<int> left;
};

AudioSource& AddAudioSource(SceneObject& parent, AudioClipPtr clip, bool loop = false);
/// Plays when asked to, beginning with any variant, never the same variant twice running, and at a
/// slightly different pitch each time.
SoundSource& AddVariedSound(SceneObject& parent, const std::vector<AudioClipPtr>& variants);

} // namespace fangrove
