#pragma once

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/draw/renderer.h"

#include <optional>

namespace fangrove {

/// The air and light that the world's shaders draw in.
struct Atmosphere {
    Color haze;
    float hazeStart = 1e5F;
    float hazeEnd = 2e5F;
    Color sun;
    Color shade{0.5F, 0.5F, 0.5F};
};

/// Looks along its object's +z. Cameras draw in the order in which they were added, each over the
/// last. As it stands it is an orthographic camera for the interface.
class Camera : public Component {
public:
    Layer layer = Layer::Interface;
    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 1;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.1F;
    float farPlane = 100;
    /// Without one it draws over what is there; the frame begins black.
    std::optional<Color> background;
    Atmosphere atmosphere;

    /// The first running camera of the scene. Throws when there is none.
    static Camera& Main();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Screen points are pixels from the bottom left.
    Vec2 WorldToScreenPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
};

} // namespace fangrove
