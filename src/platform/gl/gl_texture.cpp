#include "platform/gl/gl_texture.h"

#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <utility>

namespace fangrove {

namespace {

/// How many pixels may be decoded at once. Each takes some seven bytes in passing.
constexpr int pixelsInFlight = 7'000'000;

int PixelCount(const TexturePtr& texture) {
    return texture->Width() * texture->Height();
}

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
    default:
        return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

} // namespace

GlTexture::GlTexture(const PackedTexture& packed, Texture::Use use) {
    const GlFormat format = ToGl(packed.format);
    const PixelSize size = packed.levels.front().Size();
    const auto levelCount = static_cast<GLsizei>(packed.levels.size());
    glBindTexture(GL_TEXTURE_2D, object.Name());
    glTexStorage2D(GL_TEXTURE_2D, levelCount, format.stored, size.width, size.height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (GLint index = 0; index < levelCount; ++index) {
        const Image& level = packed.levels[index];
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.Size().width, level.Size().height,
                        format.channels, format.type, level.Pixels().data());
    }
    for (GLenum channel = 0; channel < format.swizzle.size(); ++channel)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + channel, format.swizzle[channel]);
    // Blending between mipmap levels would double the cost of every pixel without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levelCount > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis,
                        use == Texture::Use::TiledSurface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GlTexture::Upload(const Texture& texture, const PackedTexture& packed) {
    texture.SetOnDevice(std::make_unique<GlTexture>(packed, texture.GetUse()));
}

void GlTexture::Bind(const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture.OnDevice())
        Upload(texture, PackedTexture(texture));
    glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture*>(texture.OnDevice())->object.Name());
}

void GlTexture::UploadAll(std::vector<TexturePtr> textures, std::function<void()> meanwhile) {
    // The largest go first, while the memory that they need in passing is not yet taken.
    std::ranges::sort(textures, std::greater(), PixelCount);
    std::deque<std::pair<TexturePtr, std::future<PackedTexture>>> packing;
    int inFlight = 0;
    const auto runMeanwhile = [&] {
        if (meanwhile)
            std::exchange(meanwhile, nullptr)();
    };
    const auto finishOldest = [&] {
        runMeanwhile();
        Upload(*packing.front().first, packing.front().second.get());
        inFlight -= PixelCount(packing.front().first);
        packing.pop_front();
    };
    for (const TexturePtr& texture : textures) {
        if (texture->OnDevice())
            continue;
        inFlight += PixelCount(texture);
        while (inFlight > pixelsInFlight && !packing.empty())
            finishOldest();
        packing.emplace_back(
            texture, std::async(std::launch::async, [texture] { return PackedTexture(*texture); }));
    }
    runMeanwhile();
    while (!packing.empty())
        finishOldest();
}

} // namespace fangrove
