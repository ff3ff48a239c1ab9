#pragma once

#include "platform/draw/texture.h"
#include "platform/scene/component.h"

#include <string_view>
#include <vector>

namespace fangrove {

/// Keeps pictures for as long as its scene, so that its views find them decoded.
class HeldPictures : public Component {
public:
    std::vector<TexturePtr> pictures;
};

/// Reads every file that a view screen may use before the screen is built: the resource index, the
/// layouts, pictures and atlas descriptions that it lists, and the atlas. A screen whose layout
/// cannot be read has no way out, so a missing or damaged layout ends the game here instead, and so
/// does a damaged picture or description. A missing picture or description is passed over: the
/// screen warns of it and opens all the same. Throws AssetError, naming the first file that stops
/// it. Gives the pictures, decoded.
std::vector<TexturePtr> CheckViewResources(std::string_view indexFile, std::string_view atlasName);

} // namespace fangrove
