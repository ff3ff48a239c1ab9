#pragma once

#include "platform/draw/shader.h"
#include "platform/draw/texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fangrove {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and the values it draws with.
class Material {
public:
    static MaterialPtr Create(Shader shader, TexturePtr texture = nullptr, Color color = {});

    Shader shader = Shader::Sprite;
    /// Also known as "_Color".
    Color color;
    /// White when there is none.
    TexturePtr texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    /// The fine grain of Shader::Ground.
    TexturePtr detail;
    /// False for a closed surface, whose far side need not be drawn. Shader::Baked, Ground and Sky
    /// always show only their front faces.
    bool showsBackFaces = true;

    /// A property that was never set reads as 0, or as clear black.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

} // namespace fangrove
