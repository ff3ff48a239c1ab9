#pragma once

#include "game/levels.h"
#include "platform/draw/texture.h"

#include <array>

namespace fangrove {

/// What both the map and the rating overlay show a rating with.
struct RatingPictures {
    static constexpr int worldTourRows = Levels::maxWorldTourRating / Levels::maxStars;

    /// To lay over a badge: picture i has i + 1 stars.
    std::array<TexturePtr, Levels::maxStars> stars;
    std::array<TexturePtr, worldTourRows> worldTourBadges;
};

} // namespace fangrove
