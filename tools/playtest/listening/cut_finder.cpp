/*
 * Measures the mix in blocks of a millisecond and notes a cut when a silent block follows shortly
 * after a loud one. The unfinished block is kept between calls of Hear, so the mix may arrive in
 * stretches of any length.
 */
#include "playtest/listening/cut_finder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fangrove {

void CutFinder::Hear(std::span<const float> stereo) {
    for (std::size_t frame = 0; frame + 1 < stereo.size(); frame += 2) {
        blockPeak = std::max({blockPeak, std::abs(stereo[frame]), std::abs(stereo[frame + 1])});
        ++frames;
        if (++framesInBlock == framesPerBlock)
            EndBlock();
    }
}

void CutFinder::EndBlock() {
    const double level =
        blockPeak > 0 ? 20 * std::log10(blockPeak) : -std::numeric_limits<double>::infinity();
    if (level >= silence) {
        silent = false;
    } else if (!silent) {
        silent = true;
        const double before = recent.empty() ? level : std::ranges::max(recent);
        // The cut is timed at the start of the silent block: at 48000 Hz, a block of 48 frames
        // that ends at frame 4848 gives 0.1 s.
        if (before > silence + drop)
            cuts.push_back({static_cast<double>(frames - framesInBlock) / sampleRate, before});
    }
    // Added only after the comparison, so that a block is never among those before it.
    recent.push_back(level);
    if (static_cast<int>(recent.size()) > blocksBefore)
        recent.pop_front();
    blockPeak = 0;
    framesInBlock = 0;
}

} // namespace fangrove
