#pragma once

#include "game/sound_source.h"

#include <string_view>
#include <vector>

namespace fangrove {

/// assets/sounds/<owner>_<sound>.ogg
AudioClipPtr LoadSound(std::string_view owner, std::string_view sound);
/// The same, ending in _1, _2 and so on.
std::vector<AudioClipPtr> LoadVariants(std::string_view owner, std::string_view sound, int count);

AudioSource& AddAudioSource(SceneObject& parent, AudioClipPtr clip, bool loop = false);
/// Plays when asked to, never the same variant twice running, and at a slightly different pitch.
SoundSource& AddVariedSound(SceneObject& parent, const std::vector<AudioClipPtr>& variants);

} // namespace fangrove
