#pragma once

#include "platform/core/color.h"

// The view classes measure in GUI units: x to the right and y downwards, from the parent's corner.
namespace fangrove::ui {

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

struct Point {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Point&) const = default;
};

struct Frame {
    Size size;
    Point origin;

    static constexpr Frame make(float x, float y, float width, float height) {
        return {{width, height}, {x, y}};
    }

    constexpr bool operator==(const Frame&) const = default;
};

struct Color : fangrove::Color {
    static constexpr Color whiteColor() { return {White()}; }
};

/// As a phone held upright has it. A root window lies on its side.
struct Screen {
    static constexpr float w = 320;
    static constexpr float h = 480;
};

} // namespace fangrove::ui
