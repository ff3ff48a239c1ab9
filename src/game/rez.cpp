/*
 * Computes GUI positions and sizes from the current screen on each call; only the physical scale
 * is remembered. The rectangle functions for the reference screen all end in
 * RectFrom480x320Advanced, which places the corner with Vector2From480x320 and sizes the rectangle
 * with BorderedScale.
 */
#include "game/rez.h"

#include "platform/core/log.h"
#include "platform/draw/screen.h"

namespace fangrove {
namespace {

const Vec2 targetSize{Rez::targetWidth, Rez::targetHeight};

constexpr float scaleForUnknownDpi = 0.75F;
constexpr float scaleAtBaseDpi = 0.625F;

} // namespace

float Rez::DeviceRatio() {
    return Screen::Width() / Screen::Height();
}

// The tighter side decides, so the canvas always fits. On 960x600 the ratio 1.6 exceeds 1.5,
// giving 600 / 320 = 1.875 and a canvas 900 wide.
float Rez::BorderedScale() {
    return DeviceRatio() > targetRatio ? Screen::Height() / targetHeight
                                       : Screen::Width() / targetWidth;
}

float Rez::BorderedScale(float alpha) {
    return Lerp(1, BorderedScale(), alpha);
}

float Rez::GetPhysicalScale() {
    // Set on the first call and kept, so a later change of density has no effect.
    static const float physScale = ComputePhysicalScale();
    return physScale;
}

float Rez::ComputePhysicalScale() {
    // A density of 0 would otherwise give a scale of 0 and make things vanish.
    if (Screen::Dpi() == 0) {
        Log::Info("Device dpi is unknown");
        return scaleForUnknownDpi;
    }
    Log::Info("Device dpi: {}", Screen::Dpi());
    // 163 dpi gives 0.625 and 326 dpi gives 1.25.
    return Screen::Dpi() / baseDPI * scaleAtBaseDpi;
}

Rect Rez::RectCoveringEntireScreen() {
    return {0, 0, Screen::Width(), Screen::Height()};
}

Rect Rez::RectCoveringCanvas() {
    return RectFrom480x320Bordered(0, 0, targetWidth, targetHeight);
}

Vec2 Rez::Vector2From480x320(float xoff, float yoff, bool alignLeft, bool alignTop,
                             bool addBorder) {
    const Vec2 scale = addBorder ? Vec2(BorderedScale()) : Screen::Size() / targetSize;
    // On 960x600 the bordered margin is 30 at each side and 0 above, so (10, 20) lands at (48.75,
    // 37.5). Unbordered, the axes scale by 2 and 1.875, giving (20, 37.5).
    const Vec2 margin = addBorder ? (Screen::Size() - targetSize * scale) / 2.0F : Vec2(0);
    const Vec2 inset = Vec2(xoff, yoff) * scale + margin;
    return {alignLeft ? inset.x : Screen::Width() - inset.x,
            alignTop ? inset.y : Screen::Height() - inset.y};
}

Rect Rez::RectFrom480x320(float xoff, float yoff, float width, float height, bool alignLeft,
                          bool alignTop) {
    return RectFrom480x320Advanced(xoff, yoff, width, height, alignLeft, alignTop, 1, false);
}

Rect Rez::RectFrom480x320(Rect reference) {
    return RectFrom480x320(reference.x, reference.y, reference.width, reference.height);
}

Rect Rez::RectFrom480x320Bordered(float xoff, float yoff, float width, float height, bool alignLeft,
                                  bool alignTop) {
    return RectFrom480x320Advanced(xoff, yoff, width, height, alignLeft, alignTop, 1, true);
}

Rect Rez::RectFrom480x320Bordered(Rect reference) {
    return RectFrom480x320Bordered(reference.x, reference.y, reference.width, reference.height);
}

Rect Rez::RectFrom480x320Advanced(float xoff, float yoff, float width, float height, bool alignLeft,
                                  bool alignTop, float sizeScaleAlpha, bool addBorder) {
    const Vec2 corner = Vector2From480x320(xoff, yoff, alignLeft, alignTop, addBorder);
    // One scale serves both sides, even when the position is stretched. At a scale of 1.875, an
    // alpha of 0.5 gives 1.4375, and 0 leaves the size in plain pixels.
    const float sizeScale = BorderedScale(sizeScaleAlpha);
    return {corner.x, corner.y, width * sizeScale, height * sizeScale};
}

} // namespace fangrove
