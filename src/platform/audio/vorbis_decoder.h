#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace fangrove {

/// Reads Ogg Vorbis bytes, which must outlive it, as interleaved 16-bit samples.
class VorbisDecoder {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    explicit VorbisDecoder(std::string_view encoded);

    /// One or two.
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    float Length();

    /// The part of `samples` that was filled; empty at the end.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream;
    int channels = 1;
    int sampleRate = 0;
};

} // namespace fangrove
