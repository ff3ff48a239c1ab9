/*
 * Converts places on the 480x320 screen into pixels and draws there in the GUI pass, and changes
 * the opacity or tint of mesh objects. Text goes through the renderer of the Game instance, which
 * must exist before a label is drawn or measured. DrawLabel returns the pixels that a line covers,
 * and DrawCoinAfter takes such a rectangle to place its coin.
 */
#include "screens/menu_drawing.h"

#include "game/game.h"
#include "game/rez.h"
#include "gui/text_renderer.h"
#include "gui/virtual_screen.h"
#include "platform/assets/assets.h"
#include "platform/draw/gui.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace fangrove {
namespace {

/// Smaller text is drawn from the small font map, unless its label says otherwise.
constexpr float leastMediumScale = 0.125F;

/// Where a wide picture's texture coordinates, from its lower left, meet the canvas.
constexpr Rect canvasPartOfWide{-VirtualScreen::wide.x / VirtualScreen::wide.width,
                                (VirtualScreen::wide.YMax() - VirtualScreen::height) /
                                    VirtualScreen::wide.height,
                                VirtualScreen::width / VirtualScreen::wide.width,
                                VirtualScreen::height / VirtualScreen::wide.height};

} // namespace

ButtonPictures ButtonPictures::Load(std::string_view picture, Assets::Decode decode) {
    const std::string name(picture);
    return {Assets::LoadTexture(name + "_normal", decode),
            Assets::LoadTexture(name + "_pressed", decode)};
}

Rect DrawLabel(const Label& label, std::string_view text, float opacity) {
    return DrawLabel(label, text, Game::GetInstance()->text->Faded(opacity));
}

Rect DrawLabel(const Label& label, std::string_view text, Color tint) {
    TextRenderer& renderer = *Game::GetInstance()->text;
    const float unit = Rez::BorderedScale();
    const Vec2 at = Rez::Vector2From480x320(label.x, label.y, true, true, true);
    const Vec2 fromAnchor = AnchorFractions(label.anchor);
    const Justification justify = label.justify.value_or(Justification{fromAnchor.x, fromAnchor.y});
    const float scale = renderer.FitScale(text, label.scale * unit, label.maxWidth * unit);
    // The label's own scale decides, before the screen's unit and the fitting change it, so a
    // label keeps its font map at every screen size: 0.12 takes the small map, 0.125 and 0.16 the
    // medium.
    const FontMap map =
        label.map.value_or(label.scale < leastMediumScale ? FontMap::Small : FontMap::Medium);
    return renderer.DrawTextLine(map == FontMap::Small ? renderer.fontMapSmall
                                                       : renderer.fontMapMedium,
                                 tint, at.x, at.y, scale, text, justify.x, justify.y);
}

float LabelWidth(const Label& label, std::string_view text) {
    // No screen unit is applied, so the result stays in 480x320 units; the minimum stands for the
    // shrinking that FitScale does when drawing.
    return std::min(Game::GetInstance()->text->LineWidth(text, label.scale), label.maxWidth);
}

void DrawPicture(Rect area, const TexturePtr& picture, float opacity) {
    MenuScreen::TryDrawFadeOverlay(opacity, picture, Rez::RectFrom480x320Bordered(area));
}

void DrawCanvasPicture(const TexturePtr& picture, float opacity) {
    if (opacity > 0)
        Gui::DrawTexture(Rez::RectCoveringCanvas(), picture, canvasPartOfWide,
                         Color::White(opacity));
}

void DrawCoinAfter(Rect textPixels, const TexturePtr& coin, float size) {
    const float unit = Rez::BorderedScale();
    const float side = size * unit;
    // The gap is one unit, and the coin's centre lies half a unit below the text's. With a unit of
    // 2 and a size of 12 the side is 24, so the coin reaches from 11 pixels above the text's
    // centre to 13 below.
    Gui::DrawTexture(
        {textPixels.XMax() + unit, textPixels.Center().y + (unit - side) / 2, side, side}, coin);
}

void ShowAtOpacity(Renderer& picture, float opacity) {
    // The raw opacity decides whether the object is active, and only the alpha is clamped: 1.2
    // shows it fully opaque, -0.1 hides it.
    picture.Object().SetActive(opacity > 0);
    picture.OwnMaterial().color.a = Clamp01(opacity);
}

void SetTint(BitmapMeshText& text, Color tint) {
    // An unchanged tint skips the mesh update, so calling this once a frame costs little.
    if (text.tint == tint)
        return;
    text.tint = tint;
    text.UpdateMesh();
}

} // namespace fangrove
