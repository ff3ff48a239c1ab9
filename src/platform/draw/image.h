#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace fangrove {

/// Pixels in memory, top row first.
struct Image {
    PixelSize size;
    std::vector<Color32> pixels;

    /// Both take the bytes of a PNG or JPEG file, and give nothing when those are damaged.
    static std::optional<Image> Decode(std::string_view encoded);
    static std::optional<PixelSize> Measure(std::string_view encoded);

    Color32 At(int x, int y) const { return pixels.at(y * size.width + x); }
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;
};

} // namespace fangrove
