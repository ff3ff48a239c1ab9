#pragma once

#include "platform/core/service.h"

#include <cstdint>
#include <iterator>
#include <random>

namespace fangrove {

/// The game's one source of chance. A seed gives the same draws on every system.
class Random : Service<Random> {
public:
    explicit Random(std::uint32_t seed) : generator(seed) {}

    /// Both bounds are included.
    static float Range(float min, float max);
    /// The upper bound is excluded; an empty range gives `min`.
    static int Range(int min, int max);
    /// From 0 to 1, both included.
    static float Value() { return Range(0.0F, 1.0F); }

    /// One member of a container that is not empty.
    template <class Container>
    static const auto& Pick(const Container& container) {
        return container.at(Range(0, static_cast<int>(std::size(container))));
    }

private:
    friend Service;
    std::mt19937 generator;
};

} // namespace fangrove
