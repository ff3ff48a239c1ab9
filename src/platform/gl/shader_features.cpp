/*
 * Turns a material, the skinning flag and the screen's quality into the flags that a program is
 * built from. Later flags read earlier ones, so the order of the assignments matters: `detailed`
 * needs `textured`, `fine` needs `lit`, and `writesDepth` needs both `blends` and `lit`.
 */
#include "platform/gl/shader_features.h"

#include <algorithm>

namespace fangrove {

ShaderFeatures::ShaderFeatures(const Material& material, bool skinned, Screen::Quality quality)
    : skinned(skinned) {
    using enum Shader;
    const auto is = [&](std::initializer_list<Shader> shaders) {
        return std::ranges::find(shaders, material.shader) != shaders.end();
    };
    const bool best = quality == Screen::Quality::Simple;
    textured = material.texture != nullptr;
    detailed = best && textured && material.detail != nullptr;
    sways = quality != Screen::Quality::Fastest && is({Foliage, Cutout});
    cutsOut = is({Cutout});
    hazy = !is({Sprite, Font, Sky});
    lit = is({Lit, LitFading});
    fine = best && lit;
    font = is({Font});
    blends = IsTransparent(material.shader);
    adds = is({Glow});
    // A fading creature still hides its own far side.
    writesDepth = !blends || lit;
}

} // namespace fangrove
