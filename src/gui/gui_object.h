#pragma once

#include "platform/scene/component.h"

namespace fangrove {

/// Adapts its object, once, from the aspect ratio that it was laid out for to the screen's. It
/// expects a camera of orthographic size 1.
class GUIObject : public Component {
public:
    /// Left and Right keep the distance from that edge.
    enum class HorizontalAlignment { Left, Center, Right, Relative };
    enum class ScaleMode { ScaleAndFit, ScaleAndCrop, ScaleAndStretch, ScaleVertically };

    HorizontalAlignment alignHorizontal = HorizontalAlignment::Center;
    ScaleMode scaleMode = ScaleMode::ScaleVertically;
    float targetAspectRatio = 1;

    /// For those who need the final place before this component has started.
    void EnsureAdjusted();
    void AdjustToDevice();

private:
    void Start() override { EnsureAdjusted(); }

    float AlignedX(float x, float aspectRatio) const;

    bool adjusted = false;
};

} // namespace fangrove
