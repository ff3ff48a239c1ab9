#include "views/ui/image.h"

#include "platform/core/log.h"
#include "views/engine/engine.h"
#include "views/engine/resource_index.h"

namespace fangrove::ui {

Image Image::imageNamed(std::string_view fileName) {
    std::string name(FileNameOf(fileName));
    if (WithoutFileType(name) == name)
        name += ".png";

    Image image;
    if (Engine::fileExists(name))
        image._internalInst = Engine::loadImage(Engine::convertResourcesNameToLoadablePath(name));
    else
        Log::Error("Error Loading image , resource does not exists in 'Resources/*..' folder.{}",
                   fileName);
    return image;
}

} // namespace fangrove::ui
