/*
 * Decodes, measures, shrinks and saves pictures of four channels per pixel, using stb for the file
 * formats. Each image owns a single block of memory, whether allocated here or by the decoder,
 * which Shrink may reallocate and std::free ends.
 */
#include "platform/draw/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fangrove {

namespace {

constexpr int channels = 4;

const stbi_uc* Bytes(std::string_view encoded) {
    return reinterpret_cast<const stbi_uc*>(encoded.data());
}

} // namespace

// Takes ownership of a block that must suit std::free and realloc; memory from new would not. Null
// counts as a failed allocation.
Image::Image(PixelSize size, void* allocated)
    : size(size), pixels(static_cast<Color32*>(allocated), std::free) {
    if (!pixels)
        throw std::bad_alloc();
}

// With sizeof first, the whole product is computed in std::size_t rather than int.
Image::Image(PixelSize size)
    : Image(size, std::malloc(sizeof(Color32) * size.width * size.height)) {}

// Once the delegated constructor has finished, a throw here still runs the destructor, so the
// block is freed.
Image::Image(PixelSize size, std::initializer_list<Color32> pixels) : Image(size) {
    if (pixels.size() != Pixels().size())
        throw std::invalid_argument("An image's pixels do not match its size");
    std::ranges::copy(pixels, Pixels().begin());
}

void Image::Shrink(PixelSize smaller) {
    // Only the areas are compared: 4x4 may become 8x2. The pixels are not rescaled or moved.
    if (smaller.width * smaller.height > size.width * size.height)
        throw std::invalid_argument("An image can only shrink");
    // Should the smaller block not be had, the whole one stays.
    if (void* kept = std::realloc(pixels.get(), sizeof(Color32) * smaller.width * smaller.height)) {
        // After a successful realloc the old pointer is no longer valid, so it is let go without
        // being freed; reset alone would free it a second time.
        static_cast<void>(pixels.release());
        pixels.reset(static_cast<Color32*>(kept));
    }
    size = smaller;
}

std::optional<Image> Image::Decode(std::string_view encoded) {
    PixelSize size;
    // Asking for four channels makes the decoder add alpha to pictures without it, so that the
    // result fits Color32.
    void* decoded = stbi_load_from_memory(Bytes(encoded), static_cast<int>(encoded.size()),
                                          &size.width, &size.height, nullptr, channels);
    return decoded ? std::optional(Image(size, decoded)) : std::nullopt;
}

std::optional<PixelSize> Image::Measure(std::string_view encoded) {
    PixelSize size;
    // Reads just the header, so a file can measure well and still fail to decode.
    if (!stbi_info_from_memory(Bytes(encoded), static_cast<int>(encoded.size()), &size.width,
                               &size.height, nullptr))
        return std::nullopt;
    return size;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* data, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), count);
    };
    // A stride of 0 means rows without gaps. The flush brings out write errors that buffering
    // would hide; on failure a partial file may remain.
    return file &&
           stbi_write_png_to_func(write, &file, size.width, size.height, channels, pixels.get(),
                                  0) &&
           file.flush();
}

} // namespace fangrove
