#include "platform/gl/packed_texture.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <stb_dxt.h>

namespace fangrove {

namespace {

using Format = PackedTexture::Format;

/// Tiny textures stay in full colour, so that they all share one compiled form of the shader.
constexpr std::size_t fewestPixelsToPack = 4096;
/// Dithering hides in a surface whose neighbouring pixels differ by this much on average.
constexpr std::size_t grainThatHidesDither = 2;
/// The driver takes longer to read blocks than pixels, for every pixel drawn. Large textures save
/// the most by them; the small ones, bark, stone and trims, are drawn all over the screen.
constexpr std::size_t fewestPixelsInBlocks = 400'000;
/// A picture this large is a backdrop or a panel, drawn at about its own size.
constexpr std::size_t fewestPixelsWithoutMipmaps = 400'000;

bool IsBackdrop(Texture::Use use, std::size_t pixelCount) {
    return use == Texture::Use::Picture && pixelCount >= fewestPixelsWithoutMipmaps;
}

bool IsGrainy(std::span<const Color32> pixels) {
    std::size_t difference = 0;
    for (std::size_t i = 1; i < pixels.size(); ++i)
        difference += std::abs(pixels[i].g - pixels[i - 1].g);
    return difference >= grainThatHidesDither * pixels.size();
}

Format ChooseFormat(const Image& image, Texture::Use use, PackedTexture::Device device) {
    const auto pixels = image.Pixels();
    if (pixels.size() < fewestPixelsToPack)
        return Format::Rgba;
    const bool opaque = std::ranges::all_of(pixels, [](Color32 p) { return p.a == 255; });
    if (std::ranges::all_of(pixels, [](Color32 p) { return p.r == p.g && p.g == p.b; }))
        return opaque ? Format::Grey : Format::GreyAlpha;
    // A model's surface is lit, shaded and seldom seen at its full size, so the blocks' small
    // errors never show. The interface and the sky are seen as they are.
    const bool isOnModel = use == Texture::Use::Surface || use == Texture::Use::TiledSurface;
    if (isOnModel && opaque && device.readsBlocks && pixels.size() >= fewestPixelsInBlocks)
        return Format::Blocks;
    // Dither is lost in a painted backdrop or sky, which fill the screen, and in a grainy
    // surface; it shows in the interface's small pictures of flat colour.
    const bool hidesDither = IsBackdrop(use, pixels.size()) || use == Texture::Use::Sky ||
                             (use != Texture::Use::Picture && IsGrainy(pixels));
    return opaque && hidesDither ? Format::Rgb565 : Format::Rgba;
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

/// Where it lies, so that the full size and its half are never both held: each pixel of the half
/// is written over pixels that have already been read.
void Halve(Image& image) {
    const auto [width, height] = image.Size();
    const PixelSize size{std::max(width / 2, 1), std::max(height / 2, 1)};
    Color32* next = image.Pixels().data();
    for (int y = 0; y < size.height; ++y) {
        const Color32* upper = &image.At(0, 2 * y);
        const Color32* lower = &image.At(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < size.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            *next++ = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    image.Shrink(size);
}

std::uint16_t Dithered565(Color32 pixel, int x, int y) {
    constexpr std::array thresholds{32, 160, 224, 96};
    const int threshold = thresholds[(x & 1) + 2 * (y & 1)];
    const auto reduce = [&](int value, int steps) { return (value * steps + threshold) / 255; };
    return reduce(pixel.r, 31) << 11 | reduce(pixel.g, 63) << 5 | reduce(pixel.b, 31);
}

constexpr int blockSide = 4;
constexpr std::size_t blockBytes = 8;

int BlocksAcross(int pixels) {
    return (pixels + blockSide - 1) / blockSide;
}

/// Rows past the bottom repeat the last one, and columns past the right edge the last column, so
/// that a level of one or two pixels fills a block of its own.
std::vector<std::byte> PackBlocks(const Image& image) {
    const auto [width, height] = image.Size();
    std::vector<std::byte> packed(std::size_t{1} * BlocksAcross(width) * BlocksAcross(height) *
                                  blockBytes);
    auto* to = reinterpret_cast<unsigned char*>(packed.data());
    for (int top = 0; top < height; top += blockSide) {
        for (int left = 0; left < width; left += blockSide) {
            std::array<Color32, blockSide * blockSide> block;
            for (int y = 0; y < blockSide; ++y)
                for (int x = 0; x < blockSide; ++x)
                    block[y * blockSide + x] =
                        image.At(std::min(left + x, width - 1), std::min(top + y, height - 1));
            stb_compress_dxt_block(to, reinterpret_cast<const unsigned char*>(block.data()), 0,
                                   STB_DXT_HIGHQUAL);
            to += blockBytes;
        }
    }
    return packed;
}

template <class Convert>
std::vector<std::byte> PackEach(const Image& image, const Convert& convert) {
    const auto [width, height] = image.Size();
    using Packed = decltype(convert(Color32{}, 0, 0));
    std::vector<std::byte> packed(std::size_t{1} * width * height * sizeof(Packed));
    std::byte* to = packed.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Packed pixel = convert(image.At(x, y), x, y);
            std::memcpy(to, &pixel, sizeof pixel);
            to += sizeof pixel;
        }
    }
    return packed;
}

std::vector<std::byte> Pack(const Image& image, Format format) {
    switch (format) {
    case Format::Grey:
        return PackEach(image, [](Color32 pixel, int, int) { return pixel.r; });
    case Format::GreyAlpha:
        return PackEach(image, [](Color32 pixel, int, int) {
            return std::array{pixel.r, pixel.a};
        });
    case Format::Rgb565:
        return PackEach(image,
                        [](Color32 pixel, int x, int y) { return Dithered565(pixel, x, y); });
    case Format::Blocks:
        return PackBlocks(image);
    case Format::Rgba:
        break;
    }
    const auto bytes = std::as_bytes(image.Pixels());
    return {bytes.begin(), bytes.end()};
}

} // namespace

PackedTexture::PackedTexture(const Texture& texture, Device device) {
    Image level = texture.TakePixels();
    format = ChooseFormat(level, texture.GetUse(), device);
    // The grey ones are lettering, which is drawn at every size.
    const bool isLettering = format == Format::Grey || format == Format::GreyAlpha;
    const bool isNeverSmaller =
        (!isLettering && IsBackdrop(texture.GetUse(), level.Pixels().size())) ||
        texture.GetUse() == Texture::Use::Sky;
    // One level at a time, each halved where the one before lay, so that a texture being packed
    // holds little more than its largest level.
    while (true) {
        levels.push_back({level.Size(), Pack(level, format)});
        if (isNeverSmaller || level.Pixels().size() == 1)
            break;
        Halve(level);
    }
}

} // namespace fangrove
