#include "platform/draw/texture.h"

#include "platform/core/log.h"

#include <stdexcept>
#include <utility>

namespace fangrove {

namespace {

std::future<std::optional<Image>> Ready(std::optional<Image> pixels) {
    std::promise<std::optional<Image>> ready;
    ready.set_value(std::move(pixels));
    return ready.get_future();
}

} // namespace

Texture::Texture(std::string name, std::string encoded, Use use)
    : name(std::move(name)), encoded(std::move(encoded)), use(use) {
    const auto measured = Image::Measure(this->encoded);
    if (!measured)
        throw std::runtime_error("not a PNG or JPEG picture");
    size = *measured;
}

Texture::Texture(Image pixels) : size(pixels.Size()) {
    image = Ready(std::move(pixels));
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

bool Texture::IsWhole() const {
    // Once the device has the pixels, only what it found is left.
    if (!image.valid() && encoded.empty())
        return !damaged;
    std::optional<Image> pixels =
        image.valid() ? image.get() : Image::Decode(std::exchange(encoded, {}));
    damaged = !pixels;
    image = Ready(std::move(pixels));
    return !damaged;
}

Image Texture::TakePixels() const {
    const std::string bytes = std::exchange(encoded, {});
    if (auto pixels = image.valid() ? image.get() : Image::Decode(bytes))
        return std::move(*pixels);
    damaged = true;
    Log::Error("The picture {} is damaged", name);
    return {{1, 1}, {Color32{0, 0, 0, 0}}};
}

} // namespace fangrove
