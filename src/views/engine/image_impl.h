#pragma once

#include "platform/draw/texture.h"
#include "views/engine/engine_facade.h"

namespace fangrove {

/// What a view shows in place of a missing picture.
TexturePtr PlaceholderTexture();
/// The picture at a loadable path, or null when there is none or it does not decode: a damaged
/// picture is as good as a missing one.
TexturePtr LoadPicture(std::string_view loadablePath);

class ImageImpl : public EngineFacade::Image {
public:
    /// By loadable path. A missing or damaged picture is warned of and gives the placeholder.
    explicit ImageImpl(std::string_view textureName);

    std::string fileName() const override { return name; }
    ui::Size getSize() const override;
    const EngineFacade::Image* getImpl() const override;
    const TexturePtr& GetTexture() const { return texture; }

private:
    std::string name;
    TexturePtr texture;
};

} // namespace fangrove
