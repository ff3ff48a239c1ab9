#pragma once

#include "platform/draw/material.h"
#include "platform/draw/screen.h"

#include <compare>

namespace fangrove {

/// What a material asks of the shader source and of the rasteriser.
struct ShaderFeatures {
    ShaderFeatures(const Material& material, bool skinned, Screen::Quality quality);

    bool textured;
    bool detailed;
    bool skinned;
    bool sways;
    bool cutsOut;
    bool hazy;
    bool lit;
    /// Highlights and rim light.
    bool fine;
    bool font;
    /// With premultiplied alpha.
    bool blends;
    bool adds;

    bool writesDepth;

    auto operator<=>(const ShaderFeatures&) const = default;
};

} // namespace fangrove
