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

bool IsGrainy(std::span<const Color32> pixels) {
    std::size_t difference = 0;
    for (std::size_t i = 1; i < pixels.size(); ++i)
        difference += std::abs(pixels[i].g - pixels[i - 1].g);
    return difference >= grainThatHidesDither * pixels.size();
}

Format ChooseFormat(const Image& image, Texture::Use use) {
    const auto pixels = image.Pixels();
    if (pixels.size() < fewestPixelsToPack)
        return Format::Rgba;
    const bool opaque = std::ranges::all_of(pixels, [](Color32 p) { return p.a == 255; });
    if (std::ranges::all_of(pixels, [](Color32 p) { return p.r == p.g && p.g == p.b; }))
        return opaque ? Format::Grey : Format::GreyAlpha;
    return opaque && use != Texture::Use::Picture && IsGrainy(pixels) ? Format::Rgb565
                                                                      : Format::Rgba;
}

/// Weighted by alpha, so that the colour of clear pixels does not creep into edges.
Color32 Average(Color32 p, Color32 q, Color32 r, Color32 s) {
    const int alpha = p.a + q.a + r.a + s.a;
    const bool evenly = alpha == 0 || alpha == 4 * 255;
    const auto mean = [&](unsigned char Color32::*c) {
        return static_cast<unsigned char>(
            evenly ? (p.*c + q.*c + r.*c + s.*c + 2) / 4
                   : (p.*c * p.a + q.*c * q.a + r.*c * r.a + s.*c * s.a) / alpha);
    };
    return {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b),
            static_cast<unsigned char>((alpha + 2) / 4)};
}

Image Halve(const Image& image) {
    const auto [width, height] = image.Size();
    const PixelSize size{std::max(width / 2, 1), std::max(height / 2, 1)};
    Image half(size);
    Color32* next = half.Pixels().data();
    for (int y = 0; y < size.height; ++y) {
        const Color32* upper = &image.At(0, 2 * y);
        const Color32* lower = &image.At(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < size.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            *next++ = Average(upper[left], upper[right], lower[left], lower[right]);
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

/// In place: no packed pixel is larger than the one that it replaces.
template <class Convert>
void PackEach(Image& image, const Convert& convert) {
    const auto [width, height] = image.Size();
    const Color32* from = image.Pixels().data();
    std::byte* to = std::as_writable_bytes(image.Pixels()).data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto packed = convert(*from++, x, y);
            std::memcpy(to, &packed, sizeof packed);
            to += sizeof packed;
        }
    }
}

void Pack(Image& image, Format format) {
    if (format == Format::Grey)
        PackEach(image, [](Color32 pixel, int, int) { return pixel.r; });
    else if (format == Format::GreyAlpha)
        PackEach(image, [](Color32 pixel, int, int) { return std::array{pixel.r, pixel.a}; });
    else if (format == Format::Rgb565)
        PackEach(image, [](Color32 pixel, int x, int y) { return Dithered565(pixel, x, y); });
}

} // namespace

PackedTexture::PackedTexture(const Texture& texture) {
    levels.push_back(texture.TakePixels());
    format = ChooseFormat(levels.front(), texture.GetUse());
    // The grey ones are lettering, which is drawn at every size.
    const bool isBackdrop = texture.GetUse() == Texture::Use::Picture && format == Format::Rgba &&
                            levels.front().Pixels().size() >= fewestPixelsWithoutMipmaps;
    const bool isNeverSmaller = isBackdrop || texture.GetUse() == Texture::Use::Sky;
    while (!isNeverSmaller && levels.back().Pixels().size() > 1)
        levels.push_back(Halve(levels.back()));
    for (Image& level : levels)
        Pack(level, format);
}

} // namespace fangrove
