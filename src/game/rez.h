#pragma once

#include "platform/core/geometry.h"

namespace fangrove {

/// Turns places on the 480x320 reference screen into GUI pixels, counted from the top left. They
/// are either stretched to the whole screen or, "bordered", kept on a 3:2 canvas in its middle.
/// With `alignLeft` or `alignTop` false, a position counts inwards from the opposite edge; the
/// rectangle still extends right and down from it.
class Rez {
public:
    static constexpr float baseDPI = 163;
    static constexpr float targetWidth = 480;
    static constexpr float targetHeight = 320;
    static constexpr float targetRatio = targetWidth / targetHeight;

    static float DeviceRatio();
    /// Pixels per unit of the canvas.
    static float BorderedScale();
    /// From 1 to that scale.
    static float BorderedScale(float alpha);
    /// For things that should keep their size under a finger. Measured once.
    static float GetPhysicalScale();
    /// From the screen's density, which some screens do not report.
    static float ComputePhysicalScale();

    static Rect RectCoveringEntireScreen();
    static Rect RectCoveringCanvas();

    static Vec2 Vector2From480x320(float xoff, float yoff, bool alignLeft, bool alignTop,
                                   bool addBorder);
    /// The position is stretched; the size keeps its shape.
    static Rect RectFrom480x320(float xoff, float yoff, float width, float height,
                                bool alignLeft = true, bool alignTop = true);
    static Rect RectFrom480x320(Rect reference);
    static Rect RectFrom480x320Bordered(float xoff, float yoff, float width, float height,
                                        bool alignLeft = true, bool alignTop = true);
    static Rect RectFrom480x320Bordered(Rect reference);
    /// The size is scaled by BorderedScale(sizeScaleAlpha).
    static Rect RectFrom480x320Advanced(float xoff, float yoff, float width, float height,
                                        bool alignLeft, bool alignTop, float sizeScaleAlpha,
                                        bool addBorder);
};

} // namespace fangrove
