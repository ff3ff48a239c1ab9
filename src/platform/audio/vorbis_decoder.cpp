/*
 * Wraps stb_vorbis, which decodes straight from the caller's bytes, a stretch at a time. Read
 * continues from where the last one stopped until Rewind goes back to the start.
 */
#include "platform/audio/vorbis_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <stdexcept>

namespace fangrove {

VorbisDecoder::VorbisDecoder(std::string_view encoded)
    : stream(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(encoded.data()),
                                    static_cast<int>(encoded.size()), nullptr, nullptr),
             stb_vorbis_close) {
    if (!stream)
        throw std::runtime_error("not an Ogg Vorbis sound");
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    // Sounds with more channels are read as stereo.
    channels = std::min(info.channels, 2);
    sampleRate = static_cast<int>(info.sample_rate);
}

float VorbisDecoder::Length() {
    return stb_vorbis_stream_length_in_seconds(stream.get());
}

std::span<std::int16_t> VorbisDecoder::Read(std::span<std::int16_t> samples) {
    // The library takes a count of samples but returns frames: room for 8192 stereo samples yields
    // at most 4096 frames, and the span is cut to frames times channels.
    const std::size_t frames = stb_vorbis_get_samples_short_interleaved(
        stream.get(), channels, samples.data(), static_cast<int>(samples.size()));
    return samples.first(frames * channels);
}

void VorbisDecoder::Rewind() {
    stb_vorbis_seek_start(stream.get());
}

} // namespace fangrove
