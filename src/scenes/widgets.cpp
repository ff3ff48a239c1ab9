/*
 * Turns positions and sizes on the 480x320 screen into scene objects with materials, meshes, texts
 * and sounds. Plain pictures, fills and panels go through AddQuad, which fixes their size when
 * they are built. Elements and buttons are instead laid out by SetScreenRect, which can be called
 * again with another area. Texts are scaled nodes whose mesh is built by UpdateText, and a
 * captioned button combines a button with such a text.
 */
#include "scenes/widgets.h"

#include "game/cam_set_ortho.h"
#include "game/game.h"
#include "gui/font_file.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"

#include <fmt/core.h>

namespace fangrove {
namespace {

/// A quad's size is a whole number, so it counts in hundredths of a unit.
constexpr float quadStepsPerUnit = 100;
/// Between a caption and the ends of its button, as a share of the button's height.
constexpr float captionMargin = 0.28F;

MaterialPtr PictureMaterial(std::string_view picture) {
    return Material::Create(Shader::Sprite, Assets::LoadTexture(picture));
}

/// `thickness` is in world units.
void SetNineSlice(Quad2D& quad, float thickness) {
    // The quad's scale is its steps per world unit, so the product is the border in steps. For a
    // panel with a border of 16 units, Unit() cancels out and leaves 1600 steps.
    quad.SetBorder(Vec2(thickness * quad.scale), Vec2(4), Vec2(1));
    quad.SetMesh();
}

} // namespace

Camera& Canvas::AddCamera(bool showWholeWidth) const {
    SceneObject& object = Scene::AddObject("InterfaceCamera");
    auto& camera = object.Add<Camera>();
    camera.orthographicSize = OrthoSize();
    if (showWholeWidth)
        object.Add<CamSetOrtho>();
    return camera;
}

SceneObject& Canvas::AddNode(SceneObject& parent, std::string name, Vec2 point, float depth) const {
    SceneObject& node = parent.AddChild(std::move(name));
    // This is a world position, set after the node has joined its parent, so an offset of the
    // parent does not shift the point asked for.
    node.SetPosition(At(point, depth));
    return node;
}

Renderer& Canvas::AddQuad(SceneObject& parent, std::string name, MaterialPtr material, Rect area,
                          float depth) const {
    SceneObject& object = AddNode(parent, std::move(name), area.Center(), depth);
    auto& renderer = object.Add<Renderer>(std::move(material));
    auto& quad = object.Add<Quad2D>();
    // Steps per world unit. An area 37.5 units wide becomes 3750 steps, which this scale draws
    // 37.5 * Unit() wide. Sizes are rounded to a hundredth of a unit.
    quad.scale = quadStepsPerUnit / Unit();
    quad.SetMesh(RoundToInt(area.width * quadStepsPerUnit),
                 RoundToInt(area.height * quadStepsPerUnit), Vec2(0.5F));
    return renderer;
}

Renderer& Canvas::AddPicture(SceneObject& parent, std::string_view picture, Rect area,
                             float depth) const {
    return AddQuad(parent, std::string(picture), PictureMaterial(picture), area, depth);
}

Renderer& Canvas::AddFill(SceneObject& parent, Color color, Rect area, float depth) const {
    return AddQuad(parent, "Fill", Material::Create(Shader::Sprite, nullptr, color), area, depth);
}

Renderer& Canvas::AddPanel(SceneObject& parent, std::string_view picture, Rect area, float depth,
                           float border) const {
    Renderer& renderer = AddPicture(parent, picture, area, depth);
    // AddQuad has already sized the quad, so only the border is set here and the mesh rebuilt. The
    // border is given in screen units and converted to world units.
    SetNineSlice(renderer.Object().Get<Quad2D>(), border * Unit());
    return renderer;
}

MeshGUIElement& Canvas::AddElement(SceneObject& parent, std::string_view picture, Rect area,
                                   float depth, float border) const {
    SceneObject& object = parent.AddChild(std::string(picture));
    object.Add<Renderer>(PictureMaterial(picture));
    auto& quad = object.Add<Quad2D>();
    // Puts the origin at the centre of the quad, as AddQuad does through its last SetMesh
    // argument.
    quad.offset = Vec2(0.5F);
    if (border > 0)
        SetNineSlice(quad, border * Unit());

    auto& element = object.Add<MeshGUIElement>();
    // Set before SetScreenRect, which is given only the area and the camera's size and so has to
    // find the depth in the element.
    element.depth = depth;
    element.SetScreenRect(area, OrthoSize());
    return element;
}

BitmapMeshText& Canvas::AddText(SceneObject& parent, std::string text, Vec2 point, float depth,
                                const TextStyle& style) const {
    SceneObject& object = AddNode(parent, "Text", point, depth);
    // One local unit of the text is now `size` screen units long, and everything measured inside
    // the text has to be divided by the size.
    object.SetLocalScale(Vec3(style.size * Unit()));
    object.Add<Renderer>();
    auto& meshText = object.Add<BitmapMeshText>();
    meshText.Font = Game::LocalizedFont();
    meshText.Anchor = style.anchor;
    // The fonts are spaced as they should be, and any more would pull a line off its anchor.
    meshText.xSpacingScale = 0;
    meshText.tint = style.color;
    // In the text's local units: 120 screen units at size 16 become 7.5. The default of infinity
    // stays infinite, so such a line never shrinks.
    meshText.maxWidth = style.maxWidth / style.size;
    // Comes last, so that the text is laid out with the font, anchor, spacing and width set above.
    meshText.UpdateText(std::move(text));
    return meshText;
}

MeshButton& Canvas::AddButton(SceneObject& parent, std::string_view picture, Rect area,
                              float depth) const {
    SceneObject& object = parent.AddChild(std::string(picture));
    object.Add<Renderer>(PictureMaterial(picture));
    // Two rows in one column, one for each look of the button. UpdatePressed(false) below selects
    // the normal one from the start.
    object.Add<Quad2D>().atlas.atlasSize = {1, 2};
    auto& button = object.Add<MeshButton>();
    button.depth = depth;
    button.UpdatePressed(false);
    button.SetScreenRect(area, OrthoSize());
    return button;
}

MeshButton& Canvas::AddButton(SceneObject& parent, std::string_view picture, Rect area,
                              std::string caption, float captionSize, float depth) const {
    MeshButton& button = AddButton(parent, picture, area, depth);
    // A button of 100 by 25 units loses 7 at either end and leaves 86 for the caption. The button
    // must be wider than 0.56 of its height for any room to remain.
    const float room = area.width - 2 * captionMargin * area.height;
    button.text = AddText(button.Object(), std::move(caption), area.Center(), depth,
                          {.size = captionSize, .maxWidth = room});
    // A glyph's quad already has a margin, for its outline.
    button.textBorder = 0;
    // The shorter overload laid the button out before it had a text. This second call repeats that
    // with the text and its border in place.
    button.SetScreenRect(area, OrthoSize());
    return button;
}

AudioSource& AddSound(SceneObject& parent, std::string_view sound, bool loop) {
    // The same name serves for the child object and for the clip's path, so "click" gives an
    // object "click" that plays "sounds/click".
    return parent.AddChild(std::string(sound))
        .Add<AudioSource>(Assets::LoadAudioClip(fmt::format("sounds/{}", sound)), loop);
}

BitmapFont& AddFont(SceneObject& parent, std::string_view language) {
    auto& font = parent.AddChild("Font").Add<BitmapFont>();
    LoadFont(fmt::format("fonts/{}.fnt", language), font);
    // The look is set after LoadFont, so these values win over whatever loading may have put in
    // the same fields.
    font.fontShader = Shader::Font;
    font.Color = paleGold;
    font.ShadowColor = Color::FromBytes(24, 12, 4);
    // Bold enough to be read against a bright sky.
    font.ShadowAlphaMin = 0.14F;
    font.ShadowAlphaMax = 0.3F;
    return font;
}

TextRenderer& AddTextRenderer(SceneObject& object, BitmapFont& languageFont) {
    auto& text = object.Add<TextRenderer>();
    text.fontMapFilesSmallLow = "fonts/map_small_low";
    text.fontMapFilesMediumLow = "fonts/map_medium_low";
    text.fontMapFilesLargeLow = "fonts/map_large_low";
    text.fontMapFilesSmallHigh = "fonts/map_small_high";
    text.fontMapFilesMediumHigh = "fonts/map_medium_high";
    text.fontMapFilesLargeHigh = "fonts/map_large_high";
    text.fallbackFont = languageFont;
    return text;
}

} // namespace fangrove
