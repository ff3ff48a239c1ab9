#include "platform/gl/gl_texture.h"

#include <algorithm>
#include <deque>
#include <future>

namespace fangrove {

namespace {

/// More would load little faster, and hold more decoded pictures in memory at once.
constexpr std::size_t parallelDecodes = 4;
/// Tiny textures stay in colour, so that they all share one compiled form of the shader.
constexpr std::size_t fewestPixelsToPack = 4096;

bool IsOpaqueGrey(const Image& image) {
    return image.pixels.size() >= fewestPixelsToPack &&
           std::ranges::all_of(image.pixels, [](Color32 pixel) {
               return pixel.r == pixel.g && pixel.g == pixel.b && pixel.a == 255;
           });
}

void Store(PixelSize size, GLenum format, const void* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.width, size.height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
}

} // namespace

GlTexture::GlTexture(const Image& image, Texture::Wrap wrap) {
    glBindTexture(GL_TEXTURE_2D, object.Name());
    if (IsOpaqueGrey(image)) {
        std::vector<unsigned char> grey(image.pixels.size());
        std::ranges::transform(image.pixels, grey.begin(), &Color32::r);
        Store(image.size, GL_LUMINANCE, grey.data());
    } else {
        Store(image.size, GL_RGBA, image.pixels.data());
    }
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending between mipmap levels would double the cost of every pixel without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis,
                        wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GlTexture::Bind(const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture.gpu)
        texture.gpu = std::make_unique<GlTexture>(texture.Pixels(), texture.Wrapping());
    glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture&>(*texture.gpu).object.Name());
}

void GlTexture::UploadAll(std::span<const TexturePtr> textures) {
    std::deque<std::pair<const Texture*, std::future<Image>>> decoding;
    const auto finishOldest = [&] {
        auto& [texture, image] = decoding.front();
        texture->gpu = std::make_unique<GlTexture>(image.get(), texture->Wrapping());
        decoding.pop_front();
    };
    for (const TexturePtr& texture : textures) {
        if (texture->gpu)
            continue;
        decoding.emplace_back(texture.get(),
                              std::async(std::launch::async, &Texture::Pixels, texture.get()));
        if (decoding.size() == parallelDecodes)
            finishOldest();
    }
    while (!decoding.empty())
        finishOldest();
}

} // namespace fangrove
