#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace fangrove {

/// Pixels in memory, top row first.
class Image {
public:
    /// Its pixels are as yet undefined.
    explicit Image(PixelSize size);
    Image(PixelSize size, std::initializer_list<Color32> pixels);

    /// Both take the bytes of a PNG or JPEG file, and give nothing when those are damaged.
    static std::optional<Image> Decode(std::string_view encoded);
    static std::optional<PixelSize> Measure(std::string_view encoded);

    PixelSize Size() const { return size; }
    std::span<Color32> Pixels() const {
        return {pixels.get(), std::size_t{1} * size.width * size.height};
    }
    Color32& At(int x, int y) const { return Pixels()[std::size_t{1} * y * size.width + x]; }
    /// Keeps as many pixels from the start as the smaller size holds, laid out for that size,
    /// and gives back the memory of the rest.
    void Shrink(PixelSize smaller);
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

private:
    /// The decoder's own buffer is taken over, since copying it would double the cost of a load.
    Image(PixelSize size, void* allocated);

    PixelSize size;
    std::unique_ptr<Color32, void (*)(void*)> pixels;
};

} // namespace fangrove
