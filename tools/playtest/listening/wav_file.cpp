/*
 * Writes samples as 16-bit PCM behind a header that holds their total size. That size is known
 * only at the end, so the constructor writes a header for no frames, Append counts what it adds,
 * and the destructor writes the header again.
 */
#include "playtest/listening/wav_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace fangrove {

namespace {

constexpr int bytesPerSample = 2;
constexpr int headerBytes = 44;
constexpr float fullScale = 32767;

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

// Callers name the type, since it sets how many bytes the field takes.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

WavFile::WavFile(const std::filesystem::path& path, int sampleRate)
    : out(path, std::ios::binary | std::ios::trunc), sampleRate(sampleRate) {
    if (!out)
        throw std::runtime_error("Could not write " + path.string());
    WriteHeader();
}

WavFile::~WavFile() {
    // The new header has the same 44 bytes as the first, so it replaces that one and leaves the
    // samples alone.
    out.seekp(0);
    WriteHeader();
}

void WavFile::Append(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        // Clamping comes first, as a louder sample would not fit in 16 bits: 1.5 becomes 32767
        // instead of 49151.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * fullScale));
    });
    out.write(reinterpret_cast<const char*>(pcm.data()),
              static_cast<std::streamsize>(pcm.size() * sizeof pcm[0]));
    frames += static_cast<long>(samples.size()) / channels;
}

/// The canonical RIFF header of uncompressed PCM.
void WavFile::WriteHeader() {
    constexpr std::uint16_t pcmFormat = 1;
    const auto dataBytes = static_cast<std::uint32_t>(frames * channels * bytesPerSample);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own field and the tag before it, eight bytes in all. 480 frames
    // make 1920 bytes of data and 1956 here.
    Put<std::uint32_t>(out, dataBytes + headerBytes - 8);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, pcmFormat);
    Put<std::uint16_t>(out, channels);
    Put<std::uint32_t>(out, sampleRate);
    Put<std::uint32_t>(out, sampleRate * channels * bytesPerSample);
    Put<std::uint16_t>(out, channels * bytesPerSample);
    Put<std::uint16_t>(out, bytesPerSample * 8);
    out.write("data", 4);
    Put<std::uint32_t>(out, dataBytes);
}

} // namespace fangrove
