#pragma once

#include <filesystem>
#include <fstream>
#include <span>

namespace fangrove {

/// Writes interleaved stereo as a 16-bit WAV file, a stretch at a time.
class WavFile {
public:
    static constexpr int channels = 2;

    /// Throws when the file cannot be made.
    WavFile(const std::filesystem::path& path, int sampleRate);
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;
    /// Completes the header.
    ~WavFile();

    /// Samples from -1 to 1; any beyond are clipped.
    void Append(std::span<const float> samples);
    long Frames() const { return frames; }

private:
    void WriteHeader();

    std::ofstream out;
    int sampleRate;
    long frames = 0;
};

} // namespace fangrove
