#pragma once

#include "platform/gl/gl_object.h"
#include "platform/gl/packed_texture.h"

namespace fangrove {

class GlTexture : public GpuResource {
public:
    GlTexture(const PackedTexture& packed, Texture::Use use);

    /// Binds the texture's copy on the device, which is made on first use.
    static void Bind(const Texture& texture, int unit);
    /// What this device reads. Asked first on the device's thread.
    static PackedTexture::Device Device();
    /// Makes the texture's copy on the device.
    static void Upload(const Texture& texture, const PackedTexture& packed);

private:
    GlTextureObject object;
};

} // namespace fangrove
