#include "platform/gl/packed_texture.h"
#include "platform/storage/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fangrove {
namespace {

using Format = PackedTexture::Format;
using Use = Texture::Use;

enum class Content { Smooth, Grainy, Grey, GreyClear };

Image Paint(PixelSize size, Content content) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const auto grain = static_cast<unsigned char>((x + y) % 2 * 90);
            const auto ramp = static_cast<unsigned char>(x * 255 / size.width);
            switch (content) {
            case Content::Smooth:
                image.At(x, y) = {ramp, 120, 40, 255};
                break;
            case Content::Grainy:
                image.At(x, y) = {ramp, grain, 40, 255};
                break;
            case Content::Grey:
                image.At(x, y) = {ramp, ramp, ramp, 255};
                break;
            case Content::GreyClear:
                image.At(x, y) = {ramp, ramp, ramp, grain};
                break;
            }
        }
    }
    return image;
}

/// As the game reads it, from the bytes of a picture file.
Texture Encode(const Image& image, Use use) {
    const TemporaryFolder folder;
    const auto path = folder.path / "picture.png";
    EXPECT_TRUE(image.SavePng(path));
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return {"picture", bytes.str(), use};
}

struct Case {
    const char* what;
    Use use;
    PixelSize size;
    Content content;
    Format format;
    bool mipmapped;
};

TEST(PackedTexture, TakesTheSmallestFormatAndOnlyTheMipmapsThatCanBeDrawn) {
    // clang-format off
    const Case cases[] = {
        {"a tiny texture stays in full colour", Use::Surface, {32, 32}, Content::Grainy, Format::Rgba, true},
        {"a grainy surface hides dither", Use::TiledSurface, {128, 64}, Content::Grainy, Format::Rgb565, true},
        {"a smooth surface would band", Use::Surface, {128, 64}, Content::Smooth, Format::Rgba, true},
        {"a picture is never dithered", Use::Picture, {128, 64}, Content::Grainy, Format::Rgba, true},
        {"grey needs one channel", Use::Surface, {128, 64}, Content::Grey, Format::Grey, true},
        {"grey with clear parts needs two", Use::Picture, {128, 64}, Content::GreyClear, Format::GreyAlpha, true},
        {"a backdrop is drawn at about its size", Use::Picture, {1000, 400}, Content::Smooth, Format::Rgba, false},
        {"lettering is drawn at every size", Use::Picture, {1000, 400}, Content::Grey, Format::Grey, true},
        {"the sky is never drawn smaller", Use::Sky, {256, 64}, Content::Smooth, Format::Rgba, false},
        {"a grainy sky is packed all the same", Use::Sky, {256, 64}, Content::Grainy, Format::Rgb565, false},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const PackedTexture packed(Encode(Paint(test.size, test.content), test.use));
        EXPECT_EQ(packed.format, test.format);
        ASSERT_FALSE(packed.levels.empty());
        EXPECT_EQ(packed.levels.front().Size(), test.size);
        if (!test.mipmapped) {
            EXPECT_EQ(packed.levels.size(), 1U);
            continue;
        }
        // Halved down to one pixel, each level from the one before.
        EXPECT_EQ(packed.levels.back().Size(), (PixelSize{1, 1}));
        for (std::size_t i = 1; i < packed.levels.size(); ++i)
            EXPECT_EQ(packed.levels[i].Size().width,
                      std::max(packed.levels[i - 1].Size().width / 2, 1));
    }
}

} // namespace
} // namespace fangrove
