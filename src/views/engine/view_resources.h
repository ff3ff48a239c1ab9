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

/// An outlet from a layout's owner without which its screen would have no way out.
struct RequiredOutlet {
    std::string_view layout;
    std::string_view name;
    /// The archived class that its view must have; any view's when empty.
    std::string_view viewClass;
};

/// A view screen whose own layout cannot be read, or lacks one of `outlets`, opens with no way
/// out, so such a layout of `names` ends the game before the screen is built. The names are found
/// through the resource index as the views find them. Throws AssetError, naming the file and, for
/// an outlet, the outlet.
void RequireLayouts(std::string_view indexFile, std::span<const std::string_view> names,
                    std::span<const RequiredOutlet> outlets = {});

/// Begins decoding, side by side, the atlas and every picture that the index lists, and gives
/// them. Those that are missing or are not pictures are left to the views, which say so and go
/// on.
std::vector<TexturePtr> DecodeIndexedPictures(std::string_view indexFile,
                                              std::string_view atlasName);

} // namespace fangrove
