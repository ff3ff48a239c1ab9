#include "platform/gl/packed_texture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace fangrove {

namespace {

using Format = PackedTexture::Format;

/// Tiny textures stay in full colour, so that they all share one compiled form of the shader.
constexpr std::size_t fewestPixelsToPack = 4096;
/// Dithering hides in a surface whose neighbouring pixels differ by this much on average.
constexpr std::size_t grainThatHidesDither = 2;
/// A picture this large is a backdrop or a panel, drawn at about its own size.
constexpr std::size_t fewestPixelsWithoutMipmaps = 400'000;

bool IsGrainy(const std::vector<Color32>& pixels) {
    std::size_t difference = 0;
    for (std::size_t i = 1; i < pixels.size(); ++i)
        difference += std::abs(pixels[i].g - pixels[i - 1].g);
    return difference >= grainThatHidesDither * pixels.size();
}

Format ChooseFormat(const Image& image, Texture::Use use) {
    const auto& pixels = image.pixels;
    if (pixels.size() < fewestPixelsToPack)
        return Format::Rgba;
    const bool opaque = std::ranges::all_of(pixels, [](Color32 p) { return p.a == 255; });
    if (std::ranges::all_of(pixels, [](Color32 p) { return p.r == p.g && p.g == p.b; }))
        return opaque ? Format::Grey : Format::GreyAlpha;
    return opaque && use != Texture::Use::Picture && IsGrainy(pixels) ? Format::Rgb565
                                                                      : Format::Rgba;
}

/// Weighted by alpha, so that the colour of clear pixels does not creep into edges.
Color32 Average(const std::array<Color32, 4>& pixels) {
    glm::ivec4 sum(0);
    int alpha = 0;
    for (const Color32 pixel : pixels) {
        sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a + 1);
        alpha += pixel.a;
    }
    const glm::vec<3, std::uint8_t> mean(Vec3(sum) / static_cast<float>(sum.w) + 0.5F);
    return {mean.r, mean.g, mean.b, static_cast<std::uint8_t>((alpha + 2) / 4)};
}

Image Halve(const Image& image) {
    const auto [width, height] = image.size;
    Image half{{std::max(width / 2, 1), std::max(height / 2, 1)}};
    half.pixels.reserve(std::size_t{1} * half.size.width * half.size.height);
    for (int y = 0; y < half.size.height; ++y) {
        // Stepping by the true ratio keeps an odd-sized picture from sliding to one side.
        const int top = y * height / half.size.height;
        const Color32* upper = &image.pixels[std::size_t{1} * top * width];
        const Color32* lower = upper + (top + 1 < height ? width : 0);
        for (int x = 0; x < half.size.width; ++x) {
            const int left = x * width / half.size.width;
            const int right = std::min(left + 1, width - 1);
            half.pixels.push_back(Average({upper[left], upper[right], lower[left], lower[right]}));
        }
    }
    return half;
}

std::uint16_t Dithered565(Color32 pixel, int x, int y) {
    constexpr std::array thresholds{32, 160, 224, 96};
    const int threshold = thresholds[(x & 1) + 2 * (y & 1)];
    const auto reduce = [&](int value, int steps) { return (value * steps + threshold) / 255; };
    return reduce(pixel.r, 31) << 11 | reduce(pixel.g, 63) << 5 | reduce(pixel.b, 31);
}

template <class Convert>
PackedTexture::Level PackEach(const Image& image, const Convert& convert) {
    constexpr std::size_t bytesPerPixel = sizeof(convert(Color32(), 0, 0));
    PackedTexture::Level level{image.size,
                               std::vector<std::uint8_t>(image.pixels.size() * bytesPerPixel)};
    std::size_t index = 0;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x, ++index) {
            const auto packed = convert(image.pixels[index], x, y);
            std::memcpy(&level.bytes[index * bytesPerPixel], &packed, bytesPerPixel);
        }
    }
    return level;
}

PackedTexture::Level Pack(const Image& image, Format format) {
    switch (format) {
    case Format::Grey:
        return PackEach(image, [](Color32 pixel, int, int) { return pixel.r; });
    case Format::GreyAlpha:
        return PackEach(image, [](Color32 p, int, int) { return std::array{p.r, p.a}; });
    case Format::Rgb565:
        return PackEach(image, Dithered565);
    default:
        return PackEach(image, [](Color32 pixel, int, int) { return pixel; });
    }
}

} // namespace

PackedTexture::PackedTexture(const Texture& texture) {
    Image image = texture.Pixels();
    format = ChooseFormat(image, texture.GetUse());
    levels.push_back(Pack(image, format));
    // The grey ones are lettering, which is drawn at every size.
    if (texture.GetUse() == Texture::Use::Picture && format == Format::Rgba &&
        image.pixels.size() >= fewestPixelsWithoutMipmaps)
        return;
    while (image.pixels.size() > 1) {
        image = Halve(image);
        levels.push_back(Pack(image, format));
    }
}

} // namespace fangrove
