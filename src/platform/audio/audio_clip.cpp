/*
 * Measures the length once, through a temporary decoder that reads the member, since the parameter
 * has been moved from.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/vorbis_decoder.h"

namespace fangrove {

AudioClip::AudioClip(std::string name, std::string encoded)
    : name(std::move(name)), encoded(std::move(encoded)),
      length(VorbisDecoder(this->encoded).Length()) {}

} // namespace fangrove
