#pragma once

#include "platform/draw/gpu_resource.h"
#include "platform/draw/image.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace fangrove {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture to draw with. Texture coordinates run from (0, 0) at its lower left to (1, 1).
class Texture {
public:
    enum class Use {
        /// In the interface.
        Picture,
        /// On a model, and so seen from any distance.
        Surface,
        TiledSurface,
        /// All round the camera and far from it, and so never drawn smaller than it is. It tiles.
        Sky,
    };

    /// Keeps the file's bytes and decodes them only if the texture comes to be drawn. Throws when
    /// they are not a picture.
    Texture(std::string name, std::string encoded, Use use);
    /// The same, but lets the bytes go and reads them again from the file when decoding begins,
    /// for a picture that is large and seldom drawn.
    Texture(std::string name, const std::string& encoded, std::filesystem::path file, Use use);
    explicit Texture(Image image);

    /// Two by two pixels of one colour.
    static TexturePtr Solid(Color color);

    const std::string& Name() const { return name; }
    int Width() const { return size.width; }
    int Height() const { return size.height; }
    Use GetUse() const { return use; }

    /// Has TakePixels's work done on another thread, if it has not been yet.
    void BeginDecoding() const;
    /// Waits for the pixels, decoding them here if no thread has begun, and keeps them for
    /// TakePixels. False when the picture is damaged.
    bool IsWhole() const;
    /// For the graphics device, once: from then on its copy is the only one. A damaged picture is
    /// logged and gives one clear pixel.
    Image TakePixels() const;
    void SetOnDevice(std::unique_ptr<GpuResource> copy) const { gpu = std::move(copy); }
    const GpuResource* OnDevice() const { return gpu.get(); }

private:
    std::string name;
    mutable std::string encoded;
    /// Where the bytes are, when they are not kept.
    mutable std::filesystem::path file;
    /// Valid from when decoding begins until the pixels are taken.
    mutable std::future<std::optional<Image>> image;
    mutable std::unique_ptr<GpuResource> gpu;
    mutable bool damaged = false;
    PixelSize size;
    Use use = Use::Picture;
};

} // namespace fangrove
