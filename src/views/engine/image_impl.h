#pragma once

#include "platform/draw/texture.h"
#include "views/engine/engine_facade.h"

namespace fangrove {

/// What a view shows in place of a missing picture.
TexturePtr PlaceholderTexture();

class ImageImpl : public EngineFacade::Image {
public:
    /// By loadable path. A missing picture is warned of and gives the placeholder.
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
