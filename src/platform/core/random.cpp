#include "platform/core/random.h"

namespace fangrove {

// The standard distributions differ from one library to the next, so the draws are made by hand.

float Random::Range(float min, float max) {
    const double fraction = static_cast<double>(Current().generator()) / std::mt19937::max();
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Current().generator() * span >> 32U));
}

} // namespace fangrove
