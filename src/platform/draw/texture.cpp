/*
 * Carries a picture from encoded bytes to pixels that the graphics device takes away. The bytes or
 * the file's path, the future and the damaged flag are passed from stage to stage: BeginDecoding
 * and IsWhole empty the first two and fill the future, and TakePixels empties whichever is left.
 * The decoding thread gets values moved out of the texture, so it does not touch the object
 * itself.
 */
#include "platform/draw/texture.h"

#include "platform/core/log.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace fangrove {

namespace {

std::future<std::optional<Image>> Ready(std::optional<Image> pixels) {
    std::promise<std::optional<Image>> ready;
    ready.set_value(std::move(pixels));
    return ready.get_future();
}

/// From the file when the bytes were let go. Touches no service, so any thread may call it.
std::optional<Image> Decode(const std::string& encoded, const std::filesystem::path& file) {
    if (file.empty())
        return Image::Decode(encoded);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Image::Decode(bytes.view());
}

PixelSize MeasureOrThrow(std::string_view encoded) {
    const auto measured = Image::Measure(encoded);
    if (!measured)
        throw std::runtime_error("not a PNG or JPEG picture");
    return *measured;
}

} // namespace

// The size is measured from the member, since the parameter has been moved from by then. This
// needs encoded to be declared before size.
Texture::Texture(std::string name, std::string encoded, Use use)
    : name(std::move(name)), encoded(std::move(encoded)), size(MeasureOrThrow(this->encoded)),
      use(use) {}

Texture::Texture(std::string name, const std::string& encoded, std::filesystem::path file, Use use)
    : name(std::move(name)), file(std::move(file)), size(MeasureOrThrow(encoded)), use(use) {}

Texture::Texture(Image pixels) : size(pixels.Size()) {
    image = Ready(std::move(pixels));
}

TexturePtr Texture::Solid(Color color) {
    const Color32 pixel = Color32::From(color);
    return std::make_shared<Texture>(Image({2, 2}, {pixel, pixel, pixel, pixel}));
}

void Texture::BeginDecoding() const {
    // Both are emptied as the work is handed over, so a second call finds nothing to do.
    if (!encoded.empty() || !file.empty())
        image = std::async(std::launch::async,
                           [bytes = std::exchange(encoded, {}), file = std::exchange(file, {})] {
                               return Decode(bytes, file);
                           });
}

bool Texture::IsWhole() const {
    // Once the device has the pixels, only what it found is left.
    if (!image.valid() && encoded.empty() && file.empty())
        return !damaged;
    std::optional<Image> pixels =
        image.valid() ? image.get() : Decode(std::exchange(encoded, {}), std::exchange(file, {}));
    damaged = !pixels;
    // Put back as a finished future, a failed result too, so that TakePixels still finds it and
    // logs the damage.
    image = Ready(std::move(pixels));
    return !damaged;
}

Image Texture::TakePixels() const {
    const std::string bytes = std::exchange(encoded, {});
    const std::filesystem::path from = std::exchange(file, {});
    if (auto pixels = image.valid() ? image.get() : Decode(bytes, from))
        return std::move(*pixels);
    damaged = true;
    Log::Error("The picture {} is damaged", name);
    return {{1, 1}, {Color32{0, 0, 0, 0}}};
}

} // namespace fangrove
