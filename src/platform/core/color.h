/*
 * Holds colours in two forms: floats for arithmetic, whose results may leave the range from 0 to
 * 1, and bytes for storage. Color32::From is the step between them, and the only one here that
 * clamps.
 */
#pragma once

#include "platform/core/math.h"

namespace fangrove {

/// An sRGB colour with straight alpha, each channel nominally from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
    // Alpha is counted to 255 too, so FromBytes(255, 51, 0) gives {1, 0.2, 0, 1}.
    static constexpr Color FromBytes(float r, float g, float b, float a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    // Alpha takes part in the arithmetic as well: White() + Black() has an alpha of 2, and White()
    // * 0.5F is a half-transparent grey.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

constexpr Color Lerp(Color from, Color to, float factor) {
    return {Lerp(from.r, to.r, factor), Lerp(from.g, to.g, factor), Lerp(from.b, to.b, factor),
            Lerp(from.a, to.a, factor)};
}

/// A colour as vertices and pixels store it.
struct Color32 {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;

    /// Clamps and rounds each channel.
    static Color32 From(Color color) {
        // 0.25 becomes 63.75 and is stored as 64, while 1.2 is clamped and stored as 255.
        const auto toByte = [](float channel) {
            return static_cast<unsigned char>(RoundToInt(Clamp01(channel) * 255));
        };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }

    constexpr bool operator==(const Color32&) const = default;
};

} // namespace fangrove
