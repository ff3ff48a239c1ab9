#pragma once

#include "platform/draw/gpu_resource.h"
#include "platform/draw/image.h"

#include <memory>
#include <string>

namespace fangrove {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture to draw with. Texture coordinates run from (0, 0) at its lower left to (1, 1).
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    /// Keeps the file's bytes and decodes them only if the texture comes to be drawn. Throws when
    /// they are not a picture.
    Texture(std::string name, std::string encoded, Wrap wrap);
    explicit Texture(Image image);

    /// Two by two pixels of one colour.
    static TexturePtr Solid(Color color);

    const std::string& Name() const { return name; }
    int Width() const { return size.width; }
    int Height() const { return size.height; }
    Wrap Wrapping() const { return wrap; }
    /// A damaged picture is logged and gives one clear pixel.
    Image Pixels() const;

    mutable std::unique_ptr<GpuResource> gpu;

private:
    std::string name;
    std::string encoded;
    Image image;
    PixelSize size;
    Wrap wrap = Wrap::Clamp;
};

} // namespace fangrove
