#pragma once

#include "platform/draw/texture.h"
#include "platform/scene/component.h"

#include <span>
#include <string_view>
#include <vector>

namespace fangrove {

/// Keeps pictures for as long as its scene, so that its views find them decoded.
class HeldPictures : public Component {
public:
    std::vector<TexturePtr> pictures;
};

/// A view screen whose own layout cannot be read opens with no way out, so a layout of `names`
/// that is missing or damaged ends the game before the screen is built. The names are found
/// through the resource index as the views find them. Throws AssetError, naming the file.
void RequireLayouts(std::string_view indexFile, std::span<const std::string_view> names);

/// Begins decoding, side by side, the atlas and every picture that the index lists, and gives
/// them. Those that are missing or are not pictures are left to the views, which say so and go
/// on.
std::vector<TexturePtr> DecodeIndexedPictures(std::string_view indexFile,
                                              std::string_view atlasName);

} // namespace fangrove
