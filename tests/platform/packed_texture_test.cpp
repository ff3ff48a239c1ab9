/*
 * Paints pictures, passes them through a PNG file into a Texture, packs that for a device and
 * checks what comes out. The first test compares formats and level sizes over a table of cases,
 * the second compares the pixels of the first mipmap, and the third decodes blocks back into
 * colours. BytesOf and ReadBlockPixel work out sizes and colours here in the test, so the packed
 * bytes are measured against a separate reckoning.
 */
#include "platform/gl/packed_texture.h"
#include "platform/storage/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fangrove {
namespace {

using Format = PackedTexture::Format;
using Use = Texture::Use;

// The kinds differ in what the choice of format turns on: whether neighbouring pixels differ
// sharply, whether red, green and blue are equal, and whether alpha falls below 255.
enum class Content { Smooth, Grainy, Grey, GreyClear, Clear };

Image Paint(PixelSize size, Content content) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // A checkerboard of 0 and 90, so a pixel differs from the ones beside, above and below
            // it by 90. Used as alpha, it leaves no pixel opaque.
            const auto grain = static_cast<unsigned char>((x + y) % 2 * 90);
            // Rises from 0 at the left to just under 255 at the right: in a picture 512 wide, x =
            // 511 gives 254.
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
            case Content::Clear:
                image.At(x, y) = {ramp, 120, 40, grain};
                break;
            }
        }
    }
    return image;
}

/// As the game reads it, from the bytes of a picture file.
Texture Encode(const Image& image, Use use) {
    // The texture is built from bytes in memory and is given no path, so the folder can end with
    // this function.
    const TemporaryFolder folder;
    const auto path = folder.path / "picture.png";
    EXPECT_TRUE(image.SavePng(path));
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return {"picture", bytes.str(), use};
}

constexpr PackedTexture::Device readsBlocks{true};
constexpr PackedTexture::Device readsPixels{false};

// The bytes one level should take. A block holds 4 by 4 pixels in 8 bytes, and a side that does
// not divide by four is rounded up: 1026 by 514 gives 257 by 129 blocks, or 265,224 bytes, and a
// level of one pixel still takes 8.
std::size_t BytesOf(Format format, PixelSize size) {
    const auto blocks = [](int pixels) { return std::size_t((pixels + 3) / 4); };
    switch (format) {
    case Format::Blocks:
        return blocks(size.width) * blocks(size.height) * 8;
    case Format::Grey:
        // Starting from a size_t makes the whole product one, so it is not worked out as an int
        // first.
        return std::size_t{1} * size.width * size.height;
    case Format::GreyAlpha:
    case Format::Rgb565:
        return std::size_t{2} * size.width * size.height;
    // Leaves the switch for the return below. As there is no default, a compiler can warn when a
    // format is added and not handled here.
    case Format::Rgba:
        break;
    }
    return std::size_t{4} * size.width * size.height;
}

// One row of the table: the picture, its use and the device go in, and format and mipmapped are
// what must come out.
struct Case {
    const char* what;
    Use use;
    PixelSize size;
    Content content;
    PackedTexture::Device device;
    Format format;
    bool mipmapped;
};

// Several rows differ from another in one thing, which ties a failure to a rule. With the same
// use, content and device, 1024 by 512 is packed in blocks and 512 by 512 is not, so the change
// lies between those sizes.
TEST(PackedTexture, TakesTheSmallestFormatAndOnlyTheMipmapsThatCanBeDrawn) {
    // clang-format off
    const Case cases[] = {
        {"a tiny texture stays in full colour", Use::Surface, {32, 32}, Content::Grainy, readsBlocks, Format::Rgba, true},
        {"a large surface is packed in blocks", Use::TiledSurface, {1024, 512}, Content::Grainy, readsBlocks, Format::Blocks, true},
        {"a smooth one too, being lit and shaded", Use::Surface, {1026, 514}, Content::Smooth, readsBlocks, Format::Blocks, true},
        {"a small surface is dearer to read in blocks", Use::TiledSurface, {512, 512}, Content::Grainy, readsBlocks, Format::Rgb565, true},
        {"and a small smooth one would band", Use::Surface, {512, 512}, Content::Smooth, readsBlocks, Format::Rgba, true},
        {"blocks keep no clear parts", Use::Surface, {1024, 512}, Content::Clear, readsBlocks, Format::Rgba, true},
        {"without blocks, a grainy surface hides dither", Use::TiledSurface, {128, 64}, Content::Grainy, readsPixels, Format::Rgb565, true},
        {"and a smooth surface would band", Use::Surface, {128, 64}, Content::Smooth, readsPixels, Format::Rgba, true},
        {"a picture is never dithered", Use::Picture, {128, 64}, Content::Grainy, readsBlocks, Format::Rgba, true},
        {"grey needs one channel", Use::Surface, {128, 64}, Content::Grey, readsBlocks, Format::Grey, true},
        {"grey with clear parts needs two", Use::Picture, {128, 64}, Content::GreyClear, readsBlocks, Format::GreyAlpha, true},
        {"a backdrop is drawn at about its size and hides dither", Use::Picture, {1000, 400}, Content::Smooth, readsBlocks, Format::Rgb565, false},
        {"a backdrop with clear parts keeps them", Use::Picture, {1000, 400}, Content::Clear, readsBlocks, Format::Rgba, false},
        {"lettering is drawn at every size", Use::Picture, {1000, 400}, Content::Grey, readsBlocks, Format::Grey, true},
        {"the sky is never drawn smaller, and never blocked", Use::Sky, {1024, 512}, Content::Smooth, readsBlocks, Format::Rgb565, false},
        {"a sky with clear parts keeps them", Use::Sky, {256, 64}, Content::Clear, readsBlocks, Format::Rgba, false},
    };
    // clang-format on
    for (const Case& test : cases) {
        // All rows run through the same lines, so the trace is what names the row that failed.
        SCOPED_TRACE(test.what);
        const PackedTexture packed(Encode(Paint(test.size, test.content), test.use), test.device);
        EXPECT_EQ(packed.format, test.format);
        // An assertion that stops the test, since front() and back() on an empty list are
        // undefined.
        ASSERT_FALSE(packed.levels.empty());
        EXPECT_EQ(packed.levels.front().size, test.size);
        for (const auto& [size, bytes] : packed.levels)
            EXPECT_EQ(bytes.size(), BytesOf(packed.format, size))
                << size.width << "x" << size.height;
        if (!test.mipmapped) {
            EXPECT_EQ(packed.levels.size(), 1U);
            continue;
        }
        // Halved down to one pixel, each level from the one before.
        EXPECT_EQ(packed.levels.back().size, (PixelSize{1, 1}));
        // Halving rounds down and stops at 1: a width of 1026 goes to 513, 256, 128 and so on. In
        // a picture of 1024 by 512 the height reaches 1 a level before the width does, and has to
        // stay there.
        for (std::size_t i = 1; i < packed.levels.size(); ++i)
            EXPECT_EQ(packed.levels[i].size.width,
                      std::max(packed.levels[i - 1].size.width / 2, 1));
    }
}

TEST(PackedTexture, EachMipmapIsTheMeanOfTheFourPixelsAboveIt) {
    // Odd on one side: the halves are made from the pixels two by two, and the last column is left.
    const PixelSize size{63, 32};
    Image image(size);
    // The largest values are 62 * 4 = 248, 31 * 8 = 248 and 200, so none wraps round in a byte.
    // Blue changes by 100 or 200 from one pixel to the next, which makes a mean taken one pixel
    // off show up.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            image.At(x, y) = {static_cast<unsigned char>(x * 4), static_cast<unsigned char>(y * 8),
                              static_cast<unsigned char>((x + y) % 3 * 100), 255};
    const PackedTexture packed(Encode(image, Use::Surface), readsBlocks);
    // The loop below finds pixels at four bytes apiece, so another format would make its reads
    // meaningless.
    ASSERT_EQ(packed.format, Format::Rgba);
    ASSERT_GE(packed.levels.size(), 2U);
    const auto& [halfSize, half] = packed.levels[1];
    // 63 / 2 is 31, so the last pixels read are at x = 2 * 30 + 1 = 61, and column 62 goes into no
    // mean.
    ASSERT_EQ(halfSize, (PixelSize{31, 16}));
    for (int y = 0; y < halfSize.height; ++y) {
        for (int x = 0; x < halfSize.width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
                // Channels are picked by their byte offset in the colour, which relies on red,
                // green and blue lying one after another from its start.
                for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                    sum += reinterpret_cast<const unsigned char*>(
                        &image.At(2 * x + dx, 2 * y + dy))[channel];
                const auto read =
                    std::to_integer<int>(half[(y * halfSize.width + x) * 4 + channel]);
                // Adding 2 rounds to the nearest. At the top left, red sums to 0 + 4 + 0 + 4 = 8
                // and must read 2, and blue to 0 + 100 + 100 + 200 = 400 and must read 100.
                EXPECT_EQ(read, (sum + 2) / 4) << x << "," << y << " channel " << channel;
            }
        }
    }
}

/// Reads one pixel of a block of 8 bytes: two colours in 5, 6 and 5 bits, then two bits a pixel
/// that pick either colour or a third or two thirds of the way between them.
Color32 ReadBlockPixel(std::span<const std::byte> block, int x, int y) {
    // Two bytes, the low one first.
    const auto word = [&](int at) {
        return std::to_integer<int>(block[at]) | std::to_integer<int>(block[at + 1]) << 8;
    };
    // Stretches the channels to 0 to 255, rounding down: 31 in red or blue and 63 in green become
    // 255, and 16 in red becomes 131.
    const auto expand = [](int colour) {
        return std::array{(colour >> 11) * 255 / 31, (colour >> 5 & 63) * 255 / 63,
                          (colour & 31) * 255 / 31};
    };
    const int first = word(0);
    const int second = word(2);
    // After the two colours comes one byte for each row, with the leftmost pixel in its lowest
    // bits. A byte of 0xE4 gives 0, 1, 2 and 3 from left to right.
    const int pick = std::to_integer<int>(block[4 + y]) >> (2 * x) & 3;
    const auto a = expand(first);
    const auto b = expand(second);
    Color32 pixel{0, 0, 0, 255};
    unsigned char* channels[] = {&pixel.r, &pixel.g, &pixel.b};
    for (int c = 0; c < 3; ++c) {
        // Parts out of three for first and second. With red at 255 and 0, pick 2 gives 510 / 3 =
        // 170 and pick 3 gives 85.
        const int weights[4][2] = {{3, 0}, {0, 3}, {2, 1}, {1, 2}};
        // Used when first is not greater than second: the order of the two colours is what tells
        // the modes apart. Here pick 2 is halfway between them and pick 3 is black.
        const int halves[4][2] = {{2, 0}, {0, 2}, {1, 1}, {0, 0}};
        *channels[c] = static_cast<unsigned char>(
            first > second ? (weights[pick][0] * a[c] + weights[pick][1] * b[c]) / 3
                           : (halves[pick][0] * a[c] + halves[pick][1] * b[c]) / 2);
    }
    return pixel;
}

TEST(PackedTexture, BlocksReadBackAsThePictureToItsEdges) {
    // Neither side a multiple of four, so that the last row and column of blocks are partly empty.
    const PixelSize size{1026, 514};
    // Red and green rise and fall along each axis, and blue comes in stripes two pixels wide, so
    // that a block taken from anywhere else, or turned, reads wrong.
    const auto wave = [](int at) { return static_cast<unsigned char>(std::abs(at % 510 - 255)); };
    Image image(size);
    // wave falls from 255 to 0 and climbs back over 510 steps, without a jump. Across the four
    // pixels of a block, red moves by at most 9 and green by at most 6, so blue is what sets its
    // colours apart.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            image.At(x, y) = {wave(3 * x), wave(2 * y), static_cast<unsigned char>(x / 2 % 2 * 200),
                              255};
    const PackedTexture packed(Encode(image, Use::Surface), readsBlocks);
    ASSERT_EQ(packed.format, Format::Blocks);
    const auto& [levelSize, bytes] = packed.levels.front();
    // 1026 pixels need 257 blocks, the last of which holds two columns of the picture.
    const int across = (levelSize.width + 3) / 4;
    int worst = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Blocks lie row by row. Pixel (5, 9) is in block 2 * 257 + 1 = 515, which starts at
            // byte 4120, and is at column 1, row 1 inside it.
            const auto block = std::span(bytes).subspan((y / 4 * across + x / 4) * 8, 8);
            const Color32 read = ReadBlockPixel(block, x % 4, y % 4);
            const Color32 wanted = image.At(x, y);
            worst = std::max({worst, std::abs(read.r - wanted.r), std::abs(read.g - wanted.g),
                              std::abs(read.b - wanted.b)});
        }
    }
    // Leaves room for what is lost with two stored colours a block and 5 or 6 bits a channel, but
    // not for a stripe in the wrong place, which would be about 200 out in blue.
    EXPECT_LE(worst, 16);
}

} // namespace
} // namespace fangrove
