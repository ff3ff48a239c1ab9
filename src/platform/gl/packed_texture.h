#pragma once

#include "platform/draw/texture.h"

#include <vector>

namespace fangrove {

/// A texture's pixels and mipmaps in the smallest form that suits them. Without a GPU, textures
/// take most of the game's memory. Packing needs no context, so it can be done on any thread.
struct PackedTexture {
    enum class Format { Grey, GreyAlpha, Rgb565, Rgba };

    explicit PackedTexture(const Texture& texture);

    Format format = Format::Rgba;
    /// The full size first. The packed pixels lie at the start of each image's memory.
    std::vector<Image> levels;
};

} // namespace fangrove
