#include "platform/draw/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <memory>

namespace fangrove {

namespace {

constexpr int channels = 4;

const stbi_uc* Bytes(std::string_view encoded) {
    return reinterpret_cast<const stbi_uc*>(encoded.data());
}

} // namespace

std::optional<Image> Image::Decode(std::string_view encoded) {
    Image image;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(Bytes(encoded), static_cast<int>(encoded.size()), &image.size.width,
                              &image.size.height, nullptr, channels),
        stbi_image_free);
    if (!decoded)
        return std::nullopt;
    const auto* first = reinterpret_cast<const Color32*>(decoded.get());
    image.pixels.assign(first, first + std::ptrdiff_t{image.size.width} * image.size.height);
    return image;
}

std::optional<PixelSize> Image::Measure(std::string_view encoded) {
    PixelSize size;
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
    return file &&
           stbi_write_png_to_func(write, &file, size.width, size.height, channels, pixels.data(),
                                  0) &&
           file.flush();
}

} // namespace fangrove
