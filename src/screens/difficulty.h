#pragma once

#include "game/levels.h"
#include "platform/core/color.h"

#include <array>

namespace fangrove {

/// From green to orange, by a continent's level id.
constexpr Color DifficultyColor(int levelId) {
    constexpr Color green{0, 1, 0};
    constexpr Color yellow = Color::FromBytes(255, 235, 4);
    constexpr Color red{1, 0, 0};
    constexpr std::array<Color, Levels::continentCount> colors{green, Lerp(green, yellow, 0.5F),
                                                               yellow, Lerp(yellow, red, 0.25F),
                                                               Lerp(yellow, red, 0.5F)};
    return colors.at(levelId - 1);
}

/// For immediate text and the level screen: from green to red, and halfway to the base colour.
constexpr Color DifficultyTint(int continentId, Color baseColor) {
    constexpr std::array<Color, Levels::continentCount> difficultyFontColors{
        Color::FromBytes(38, 190, 0), Color::FromBytes(132, 218, 0), Color::FromBytes(238, 189, 0),
        Color::FromBytes(255, 93, 0), Color::FromBytes(255, 33, 0)};
    return Lerp(difficultyFontColors.at(continentId - 1) * 0.5F, baseColor, 0.5F);
}

} // namespace fangrove
