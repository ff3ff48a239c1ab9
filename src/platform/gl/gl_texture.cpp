/*
 * Makes a texture's copy on the device and binds it for drawing. Bind and TextureUploads both end
 * in Upload, which builds a GlTexture from packed levels and hands it to the Texture to keep. All
 * of it issues GL calls, so it belongs on the thread that holds the context.
 */
#include "platform/gl/gl_texture.h"

#include <GLES2/gl2ext.h>

#include <array>
#include <string_view>

namespace fangrove {

namespace {

struct GlFormat {
    GLenum stored;
    GLenum channels;
    GLenum type;
    /// Where a shader's red, green, blue and alpha come from.
    std::array<GLint, 4> swizzle{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
};

GlFormat ToGl(PackedTexture::Format format) {
    switch (format) {
    case PackedTexture::Format::Grey:
        return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, {GL_RED, GL_RED, GL_RED, GL_ONE}};
    case PackedTexture::Format::GreyAlpha:
        return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, {GL_RED, GL_RED, GL_RED, GL_GREEN}};
    case PackedTexture::Format::Rgb565:
        return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case PackedTexture::Format::Blocks:
        // No channels or type, because compressed levels go up by a call that takes only the
        // stored format.
        return {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_NONE, GL_NONE};
    default:
        return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

} // namespace

GlTexture::GlTexture(const PackedTexture& packed, Texture::Use use) {
    const GlFormat format = ToGl(packed.format);
    const PixelSize size = packed.levels.front().size;
    const auto levelCount = static_cast<GLsizei>(packed.levels.size());
    glBindTexture(GL_TEXTURE_2D, object.Name());
    // Fixes the number and sizes of all levels at once, each side halved and rounded down but
    // never below 1, as 300x200, 150x100, 75x50, 37x25. The packed levels must follow the same
    // rule.
    glTexStorage2D(GL_TEXTURE_2D, levelCount, format.stored, size.width, size.height);
    // Packed rows have no padding. Under GL's default of 4, a grey row of 3 pixels would be read
    // as 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (GLint index = 0; index < levelCount; ++index) {
        const auto& [levelSize, bytes] = packed.levels[index];
        if (packed.format == PackedTexture::Format::Blocks)
            glCompressedTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, levelSize.width, levelSize.height,
                                      format.stored, static_cast<GLsizei>(bytes.size()),
                                      bytes.data());
        else
            glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, levelSize.width, levelSize.height,
                            format.channels, format.type, bytes.data());
    }
    // The four swizzle parameters have consecutive values, so red plus the index reaches each.
    for (GLenum channel = 0; channel < format.swizzle.size(); ++channel)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + channel, format.swizzle[channel]);
    // Blending between mipmap levels would double the cost of every pixel without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levelCount > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    const bool tiles = use == Texture::Use::TiledSurface || use == Texture::Use::Sky;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

PackedTexture::Device GlTexture::Device() {
    // Asked once and kept, so the first call must come where a context is current.
    static const PackedTexture::Device device = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        bool readsBlocks = false;
        for (GLint index = 0; index < count; ++index) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
            readsBlocks |= name && std::string_view(name) == "GL_EXT_texture_compression_s3tc";
        }
        return PackedTexture::Device{readsBlocks};
    }();
    return device;
}

void GlTexture::Upload(const Texture& texture, const PackedTexture& packed) {
    texture.SetOnDevice(std::make_unique<GlTexture>(packed, texture.GetUse()));
}

void GlTexture::Bind(const Texture& texture, int unit) {
    // The unit is chosen before any upload, since the constructor binds the new texture to
    // whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture.OnDevice())
        Upload(texture, PackedTexture(texture, Device()));
    glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture*>(texture.OnDevice())->object.Name());
}

} // namespace fangrove
