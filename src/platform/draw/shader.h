#pragma once

#include <optional>
#include <string_view>

namespace fangrove {

enum class Shader {
    /// Blended, both faces: texture x vertex colour x material colour. For the interface.
    Sprite,
    /// Distance-field glyphs, read from the texture's red channel: the material's colour from
    /// "_AlphaMin" to "_AlphaMax", over "_ShadowColor" from "_ShadowAlphaMin" to "_ShadowAlphaMax",
    /// which is moved by "_ShadowOffsetU" and "_ShadowOffsetV", in hundredths of the texture.
    Font,

    // The world's shaders, which docs/content.md describes.
    Baked,
    Ground,
    Foliage,
    Cutout,
    Sky,
    Blend,
    Glow,
    Lit,
    /// As Lit, blended by the alpha of the material's colour.
    LitFading,
};

/// By a name such as "BitmapFont/Outline".
std::optional<Shader> FindShader(std::string_view name);

/// Transparent surfaces are drawn after the opaque ones, from back to front.
bool IsTransparent(Shader shader);

} // namespace fangrove
