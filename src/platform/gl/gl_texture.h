#pragma once

#include "platform/draw/texture.h"
#include "platform/gl/gl_object.h"

#include <span>

namespace fangrove {

class GlTexture : public GpuResource {
public:
    GlTexture(const Image& image, Texture::Wrap wrap);

    /// Binds the texture's copy on the device, which is made on first use.
    static void Bind(const Texture& texture, int unit);
    /// Makes the copies of many at once, decoding them side by side.
    static void UploadAll(std::span<const TexturePtr> textures);

private:
    GlTextureObject object;
};

} // namespace fangrove
