#include "gui/texture_loader.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/draw/renderer.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

void TextureLoader::OnCreate() {
    auto& renderer = Object().Get<Renderer>();
    for (std::size_t i = 0; i < resourcePaths.size(); ++i) {
        TexturePtr texture = Assets::FindTexture(resourcePaths[i]);
        if (!texture)
            Log::Error("Could not load resource at path: {}", resourcePaths[i]);
        renderer.OwnMaterial(i).texture = std::move(texture);
    }
}

} // namespace fangrove
