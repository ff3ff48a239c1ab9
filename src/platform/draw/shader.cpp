/*
 * Recognises a single shader name, giving nothing for others, and sorts the shaders into
 * transparent and opaque, where one that is not listed counts as opaque.
 */
#include "platform/draw/shader.h"

namespace fangrove {

std::optional<Shader> FindShader(std::string_view name) {
    if (name == "BitmapFont/Outline")
        return Shader::Font;
    return std::nullopt;
}

bool IsTransparent(Shader shader) {
    switch (shader) {
    case Shader::Sprite:
    case Shader::Font:
    case Shader::Blend:
    case Shader::Glow:
    case Shader::LitFading:
        return true;
    default:
        return false;
    }
}

} // namespace fangrove
