/*
 * Keeps a shader's values under their names, apart from the main colour, which lives in a field.
 * GetColor and SetColor both send "_Color" to that field, so the name never enters the map and the
 * two cannot disagree.
 */
#include "platform/draw/material.h"

namespace fangrove {

namespace {

constexpr std::string_view mainColorName = "_Color";

} // namespace

MaterialPtr Material::Create(Shader shader, TexturePtr texture, Color color) {
    auto material = std::make_shared<Material>();
    material->shader = shader;
    material->texture = std::move(texture);
    material->color = color;
    return material;
}

float Material::GetFloat(std::string_view name) const {
    // The maps compare with std::less<>, so a lookup builds no string; setting a value does.
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats.insert_or_assign(std::string(name), value);
}

Color Material::GetColor(std::string_view name) const {
    if (name == mainColorName)
        return color;
    const auto found = colors.find(name);
    // The alpha of 0 matters: ComposeView takes a missing "_ShadowColor" as no shadow.
    return found == colors.end() ? Color::Black(0) : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
    if (name == mainColorName)
        color = value;
    else
        colors.insert_or_assign(std::string(name), value);
}

} // namespace fangrove
