#include "platform/draw/texture.h"

#include "platform/core/log.h"

#include <stdexcept>

namespace fangrove {

Texture::Texture(std::string name, std::string encoded, Use use)
    : name(std::move(name)), encoded(std::move(encoded)), use(use) {
    const auto measured = Image::Measure(this->encoded);
    if (!measured)
        throw std::runtime_error("not a PNG or JPEG picture");
    size = *measured;
}

Texture::Texture(Image image) : image(std::move(image)), size(this->image.size) {}

TexturePtr Texture::Solid(Color color) {
    return std::make_shared<Texture>(Image{{2, 2}, std::vector(4, Color32::From(color))});
}

Image Texture::Pixels() const {
    if (encoded.empty())
        return image;
    if (auto decoded = Image::Decode(encoded))
        return std::move(*decoded);
    Log::Error("The picture {} is damaged", name);
    return {{1, 1}, {{0, 0, 0, 0}}};
}

void Texture::MoveToDevice(std::unique_ptr<GpuResource> copy) const {
    gpu = std::move(copy);
    std::string().swap(encoded);
    image = {};
}

} // namespace fangrove
