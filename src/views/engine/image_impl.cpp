/*
 * Loads a picture by path and falls back to a solid-colour texture, so that callers get an image
 * to draw even when loading fails.
 */
#include "views/engine/image_impl.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"

namespace fangrove {

TexturePtr PlaceholderTexture() {
    return Texture::Solid({1, 0, 1});
}

TexturePtr LoadPicture(std::string_view loadablePath) {
    try {
        TexturePtr texture = Assets::FindTexture(loadablePath);
        // A texture that was found but is not whole is turned into null, the same result as a
        // missing one.
        return texture && texture->IsWhole() ? texture : nullptr;
    } catch (const AssetError&) {
        // Its bytes are not a picture at all.
        return nullptr;
    }
}

ImageImpl::ImageImpl(std::string_view textureName) : name(textureName) {
    Log::Info("Loading texture: {}", name);
    texture = LoadPicture(name);
    if (!texture) {
        Log::Warning("Error: Loading texture( {} ) ", name);
        texture = PlaceholderTexture();
    }
}

ui::Size ImageImpl::getSize() const {
    // Needs no null check, since the constructor has replaced a failed load. The size is then the
    // placeholder's.
    return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

const EngineFacade::Image* ImageImpl::getImpl() const {
    Log::Warning("Warning: Image::getImpl not expected to be called at all!");
    return this;
}

} // namespace fangrove
