#pragma once

#include "platform/draw/material.h"
#include "platform/scene/component.h"

#include <map>
#include <optional>

namespace fangrove {

/// A rectangle of a texture, in texture coordinates with v upwards.
struct UIUVRect {
    Vec2 lowerLeftUV{0};
    Vec2 uvDimensions{0};

    /// From pixels, counted from the texture's top left.
    static UIUVRect FromPixels(Rect pixels, Vec2 textureSize);
};

/// One texture of many small pictures, and the JSON file of the same name that says where each is.
class AtlasLoader : public Component {
public:
    /// Only `uvRect` is drawn from: a rotated or trimmed picture shows as it lies in the texture.
    /// `frame` is as the description gives it, which for a rotated picture is its size before it
    /// was turned; `uvRect` covers what it occupies, height by width.
    struct UITextureInfo {
        UIUVRect uvRect;
        Rect frame;
        Rect spriteSourceSize;
        Vec2 sourceSize{0};
        bool trimmed = false;
        bool rotated = false;

        /// The pixels that the picture covers in the texture.
        Rect Occupied() const {
            return rotated ? Rect{frame.x, frame.y, frame.height, frame.width} : frame;
        }
    };

    using Table = std::map<std::string, UITextureInfo, std::less<>>;

    /// The loadable path of both files.
    std::string atlasName;
    /// Is given the texture.
    MaterialPtr material;

    /// Nothing when the text is not a JSON object. Throws AssetError when it is a malformed one.
    static std::optional<Table> ParseDescription(std::string_view json, Vec2 textureSize);
    static Rect GenerateUVRectForTextureInfo(const UITextureInfo& info);
    static Rect GenerateNormalizedUVRect() { return {0, 0, 1, 1}; }

    /// Tries again at every call until it has succeeded. Throws AssetError, naming the
    /// description, when that is a malformed one.
    void EnsureLoadedAndPreparedForUse();
    /// Throws AssetError when the atlas has no such picture.
    const UITextureInfo& TextureInfoForFilename(std::string_view filename) const;

private:
    void OnCreate() override { EnsureLoadedAndPreparedForUse(); }
    void LoadTextureAndPrepareForUse();
    Table LoadTexturesFromTexturePackerJSON() const;

    Vec2 textureSize{0};
    std::optional<Table> textureDetails;
};

} // namespace fangrove
