#pragma once

#include "platform/draw/texture.h"

#include <cstddef>
#include <vector>

namespace fangrove {

/// A texture's pixels and mipmaps in the smallest form that suits them. Without a GPU, textures
/// take most of the game's memory. Packing needs no context, so it can be done on any thread.
struct PackedTexture {
    enum class Format {
        Grey,
        GreyAlpha,
        Rgb565,
        Rgba,
        /// 4x4 pixels in 8 bytes: two colours and two shades between them, chosen for each block.
        Blocks,
    };

    /// What the device can read besides plain pixels. Asked on the device's thread.
    struct Device {
        bool readsBlocks = false;
    };

    struct Level {
        PixelSize size;
        std::vector<std::byte> bytes;
    };

    PackedTexture(const Texture& texture, Device device);

    Format format = Format::Rgba;
    /// The full size first, each the half of the one before.
    std::vector<Level> levels;
};

} // namespace fangrove
