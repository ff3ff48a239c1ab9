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

Texture::Texture(Image pixels) : size(pixels.Size()) {
    std::promise<std::optional<Image>> ready;
    ready.set_value(std::move(pixels));
    image = ready.get_future();
}

TexturePtr Texture::Solid(Color color) {
    const Color32 pixel = Color32::From(color);
    return std::make_shared<Texture>(Image({2, 2}, {pixel, pixel, pixel, pixel}));
}

void Texture::BeginDecoding() const {
    if (!encoded.empty())
        image = std::async(std::launch::async,
                           [bytes = std::exchange(encoded, {})] { return Image::Decode(bytes); });
}

Image Texture::TakePixels() const {
    const std::string bytes = std::exchange(encoded, {});
    if (auto pixels = image.valid() ? image.get() : Image::Decode(bytes))
        return std::move(*pixels);
    Log::Error("The picture {} is damaged", name);
    return {{1, 1}, {Color32{0, 0, 0, 0}}};
}

} // namespace fangrove
