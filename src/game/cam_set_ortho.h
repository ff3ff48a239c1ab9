#pragma once

#include "game/rez.h"
#include "platform/scene/component.h"

namespace fangrove {

/// Widens the view of its object's camera on a narrow screen, so that nothing is cut off the sides.
class CamSetOrtho : public Component {
public:
    Vec2 defaultScreenSize{Rez::targetWidth, Rez::targetHeight};

private:
    void Start() override;
};

} // namespace fangrove
