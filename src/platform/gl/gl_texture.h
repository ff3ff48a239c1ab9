#pragma once

#include "platform/gl/gl_object.h"
#include "platform/gl/packed_texture.h"

#include <functional>

namespace fangrove {

class GlTexture : public GpuResource {
public:
    GlTexture(const PackedTexture& packed, Texture::Use use);

    /// Binds the texture's copy on the device, which is made on first use.
    static void Bind(const Texture& texture, int unit);
    /// Makes the copies of many at once, decoding them side by side. `meanwhile` runs once,
    /// while the first are being decoded.
    static void UploadAll(std::vector<TexturePtr> textures, std::function<void()> meanwhile);

private:
    static void Upload(const Texture& texture, const PackedTexture& packed);

    GlTextureObject object;
};

} // namespace fangrove
