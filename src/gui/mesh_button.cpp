/*
 * Lays out a quad and its caption on a rectangle of the virtual screen, and swaps the quad's atlas
 * tile when the pressed state changes. Update compares the wanted look with the one last built and
 * acts only on a difference. The caption is fitted to the bounds of the quad's renderer, so the
 * quad must have its size first.
 */
#include "gui/mesh_button.h"

#include "gui/virtual_screen.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace fangrove {
namespace {

constexpr Rect normalTile{0, 0, 1, 1};
constexpr Rect pressedTile{0, 1, 1, 1};
constexpr float captionDepth = -0.25F;

/// A caption on an edge moves in from it.
float CaptionMargin(float alignment, float textBorder) {
    // With a border of 0.15, a left-aligned caption moves by 0.3, a right-aligned one by -0.3, and
    // one in between stays.
    if (alignment <= 0.001F)
        return 2 * textBorder;
    return alignment >= 0.999F ? -2 * textBorder : 0;
}

} // namespace

void MeshButton::OnCreate() {
    // A set handle only says that there is a caption; the one on the first child replaces it.
    // Without a child, `at` throws.
    if (text)
        text = Object().Children().at(0)->Find<BitmapMeshText>();
}

void MeshButton::Update() {
    if (isPressed != meshPressed)
        UpdatePressed(isPressed);
}

void MeshButton::SetScreenRect(Rect r, float orthoSize) {
    if (!quad)
        quad = Object().Find<Quad2D>();
    const VirtualScreen screen{orthoSize};
    const PixelSize size = screen.QuadSize(r);
    Object().SetLocalPosition(screen.ToWorld({r.x, r.y}, depth));
    quad->SetMesh(size.width, size.height);
    if (!text)
        return;

    // Alignment counts downwards from the top left, whereas y grows upwards in the world, hence
    // the minus sign on y below.
    const Vec2 origin = screen.Unit() * Vec2(r.width, r.height) * alignment;
    text->Object().SetLocalPosition(
        {CaptionMargin(alignment.x, textBorder) + origin.x, -origin.y, captionDepth});
    ReFitText();
}

void MeshButton::SetText(std::string str) {
    text->Text = std::move(str);
    // The border is in world units but the bounds follow the button's scale, so that scale is
    // reset before measuring.
    Object().SetLocalScale(Vec3(1));
    ReFitText();
}

void MeshButton::ReFitText() {
    // Brings the caption's mesh up to date first; otherwise the bounds would still be those of the
    // old text.
    text->UpdateIfChanged();
    const Vec2 room = Object().Get<Renderer>().WorldBounds().extents;
    if (room.x <= 0 || room.y <= 0)
        return;

    // Extents are half sizes, so the border counts once for each side. A caption extent of 3.85
    // with a border of 0.15 in a room of 2 gives a ratio of 2, which halves the caption's scale.
    const Vec2 needed = (Vec2(text->GetRenderer().WorldBounds().extents) + textBorder) / room;
    const float ratio = std::max(needed.x, needed.y);
    if (ratio > 1 || (upScaleToFit && ratio > 0))
        text->Object().SetLocalScale(text->Object().LocalScale() / ratio);
}

void MeshButton::UpdatePressed(bool pressed) {
    if (!quad)
        quad = Object().Find<Quad2D>();
    // Leaving here changes neither flag, so Update tries again in the next frame while they
    // differ.
    if (!quad) {
        Log::Warning("No button quad!");
        return;
    }
    // A look that a screen gives directly stays until it gives another, and is not undone by the
    // next frame's comparison with `isPressed`.
    isPressed = pressed;
    meshPressed = pressed;
    quad->SetAtlas(pressed ? pressedTile : normalTile);
    quad->SetMesh();
}

void MeshButton::Toggle(bool b) {
    Object().SetActive(b);
    if (text)
        text->Object().SetActive(b);
}

} // namespace fangrove
