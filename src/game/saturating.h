#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fangrove {

/// For coins, points and counts, which stop at zero and at the largest int instead of wrapping.
constexpr int SaturatingAdd(int count, std::int64_t change) {
    return static_cast<int>(
        std::clamp<std::int64_t>(count + change, 0, std::numeric_limits<int>::max()));
}

} // namespace fangrove
