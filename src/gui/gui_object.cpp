/*
 * Moves an object sideways and scales it so that a layout made for one aspect ratio suits the
 * screen's. EnsureAdjusted guards the change with a flag, whereas AdjustToDevice applies it at
 * every call, on top of what the local transform already holds.
 */
#include "gui/gui_object.h"

#include "platform/draw/screen.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace fangrove {
namespace {

/// `widening` is the screen's aspect ratio over the intended one.
Vec2 ScaleFactors(GUIObject::ScaleMode mode, float widening) {
    using enum GUIObject::ScaleMode;
    // At a widening of 0.75, fit shrinks both axes to 0.75 and crop leaves them at 1; at 1.25,
    // crop enlarges both and fit leaves them.
    switch (mode) {
    case ScaleAndFit:
        return Vec2(std::min(widening, 1.0F));
    case ScaleAndCrop:
        return Vec2(std::max(widening, 1.0F));
    case ScaleAndStretch:
        return {std::max(widening, 1.0F), 1};
    case ScaleVertically:
        break;
    }
    return Vec2(1);
}

} // namespace

void GUIObject::EnsureAdjusted() {
    if (!adjusted)
        AdjustToDevice();
}

void GUIObject::AdjustToDevice() {
    // Set here too, so that a direct call keeps Start from adjusting again.
    adjusted = true;
    const float aspectRatio = Screen::Width() / Screen::Height();
    Transform local = Object().Local();
    local.position.x = AlignedX(local.position.x, aspectRatio);
    local.scale *= Vec3(ScaleFactors(scaleMode, aspectRatio / targetAspectRatio), 1);
    Object().SetLocal(local);
}

float GUIObject::AlignedX(float x, float aspectRatio) const {
    switch (alignHorizontal) {
    case HorizontalAlignment::Left:
        // At orthographic size 1 the half-width equals the aspect ratio. From a target of 1.5 to a
        // screen of 2, x = -1.4 becomes -1.9, still 0.1 from the edge.
        return x + targetAspectRatio - aspectRatio;
    case HorizontalAlignment::Center:
        break;
    case HorizontalAlignment::Right:
        return aspectRatio - (targetAspectRatio - x);
    case HorizontalAlignment::Relative:
        return x * aspectRatio / targetAspectRatio;
    }
    return x;
}

} // namespace fangrove
