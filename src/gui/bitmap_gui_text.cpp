/*
 * Draws a line of text at a screen point worked out afresh in each GUI pass, so that changes to
 * the window or the object show at once.
 */
#include "gui/bitmap_gui_text.h"

#include "platform/draw/screen.h"
#include "platform/scene/scene_object.h"

namespace fangrove {
namespace {

Vec2 InPixels(Vec2 value, TextUnits units) {
    return units == TextUnits::ScreenNormalized ? value * Screen::Size() : value;
}

// From the right or bottom edge, positive values lead inwards; from the centre, y still runs
// downwards.
Vec2 FromOrigin(Vec2 point, TextOrigin origin) {
    switch (origin) {
    case TextOrigin::TopLeft:
        break;
    case TextOrigin::TopRight:
        return {Screen::Width() - point.x, point.y};
    case TextOrigin::BottomLeft:
        return {point.x, Screen::Height() - point.y};
    case TextOrigin::BottomRight:
        return Screen::Size() - point;
    case TextOrigin::Center:
        return point + glm::floor(Screen::Size() / 2.0F);
    }
    return point;
}

} // namespace

void BitmapGuiText::OnGUI() {
    if (!Font)
        return;
    Vec2 size = InPixels(Object().WorldScale(), ScaleUnits);
    if (KeepAspectRatio)
        size.y = size.x;
    const Vec2 point = FromOrigin(InPixels(Object().Position(), PositionUnits), Origin);
    // Moves the text back by the anchor's share of its size: fractions of (0.5, 0.5) centre a
    // 200x20 line by (-100, -10).
    Font->Render(point - Font->CalculateSize(Text, size) * AnchorFractions(Anchor), Text, size);
}

} // namespace fangrove
