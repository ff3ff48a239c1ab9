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

/// An outlet from a layout's owner without which its screen could not be shown or left.
struct RequiredOutlet {
    std::string_view name;
    /// The archived class that its view must have; any view's when empty.
    std::string_view viewClass;
    /// Another required outlet, whose view must be this one's or hold it: what is shown must hold
    /// what is touched. None when empty.
    std::string_view within;
};

/// What a view screen needs of one of its layouts.
struct RequiredLayout {
    std::string_view name;
    /// For a layout loaded with no owner: the custom class that its first root view must be made
    /// as. Any when empty.
    std::string_view rootClass;
    std::span<const RequiredOutlet> outlets;
};

/// A view screen whose own layout cannot be read, or lacks what it needs, opens with no way out, so
/// such a layout ends the game before the screen is built. The names are found through the
/// resource index as the views find them. Throws AssetError, naming the file and what is wrong.
void RequireLayouts(std::string_view indexFile, std::span<const RequiredLayout> layouts);

/// Begins decoding, side by side, the atlas and every picture that the index lists, and gives
/// them. Those that are missing or are not pictures are left to the views, which say so and go
/// on.
std::vector<TexturePtr> DecodeIndexedPictures(std::string_view indexFile,
                                              std::string_view atlasName);

} // namespace fangrove
