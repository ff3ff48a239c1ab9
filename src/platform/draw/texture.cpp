#include "platform/draw/texture.h"

#include "platform/core/log.h"

#include <stdexcept>
#include <utility>

namespace fangrove {

Texture::Texture(std::string name, std::string encoded, Use use)
    : name(std::move(name)), encoded(std::move(encoded)), use(use) {
    const auto measured = Image::Measure(this->encoded);
    if (!measured)
        throw std::runtime_error("not a PNG or JPEG picture");
    size = *measured;
}

Texture::Texture(Image pixels) : image(std::move(pixels)), size(image->Size()) {}

TexturePtr Texture::Solid(Color color) {
    const Color32 pixel = Color32::From(color);
    return std::make_shared<Texture>(Image({2, 2}, {pixel, pixel, pixel, pixel}));
}

Image Texture::TakePixels() const {
    const std::string bytes = std::move(encoded);
    if (auto pixels = image ? std::exchange(image, std::nullopt) : Image::Decode(bytes))
        return std::move(*pixels);
    Log::Error("The picture {} is damaged", name);
    return {{1, 1}, {Color32{0, 0, 0, 0}}};
}

} // namespace fangrove
