#pragma once

#include <deque>
#include <span>
#include <vector>

namespace fangrove {

/// Finds where a mix cuts to silence instead of fading out: where it falls by more than 40 dB
/// within 10 ms to silence, that is where the loudest sample of a millisecond lies below -70 dBFS
/// and that of one of the ten milliseconds before it above -30 dBFS. A sound that dies by itself
/// falls slower than that, and so does a fade that eases out, such as a cube over a tenth of a
/// second. A straight fade to zero ends with a step, which it takes for a cut when the sound was
/// near full scale and the fade short.
class CutFinder {
public:
    struct Cut {
        /// From the start of the mix to the first silent millisecond.
        double seconds;
        /// The loudest millisecond before it, in dBFS.
        double from;
    };

    static constexpr double silence = -70;
    static constexpr double drop = 40;
    static constexpr double blockSeconds = 0.001;
    static constexpr int blocksBefore = 10;

    explicit CutFinder(int sampleRate)
        : framesPerBlock(static_cast<int>(sampleRate * blockSeconds)), sampleRate(sampleRate) {}

    /// Interleaved stereo, in the order in which it plays.
    void Hear(std::span<const float> stereo);
    /// Each silence counts once.
    const std::vector<Cut>& Cuts() const { return cuts; }

private:
    void EndBlock();

    int framesPerBlock;
    int sampleRate;
    long frames = 0;
    float blockPeak = 0;
    int framesInBlock = 0;
    std::deque<double> recent;
    bool silent = true;
    std::vector<Cut> cuts;
};

} // namespace fangrove
