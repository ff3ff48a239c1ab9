#pragma once

#include "gameplay/paths/bezier.h"
#include "platform/scene/component.h"

namespace fangrove {

/// An early spider, which wanders along curves over the square from -1 to 1 in x and z.
class SpiderControlOld : public Component {
public:
    float tangentStrength = 0.1F;
    /// Curves a second.
    float speed = 0.1F;
    /// Eases in and out of each curve.
    bool smooth = false;

private:
    void Start() override { BeginPath(Vec3(0), Vec3(0)); }
    void Update() override;
    void BeginPath(Vec3 origin, Vec3 startTangent);

    BezierCurve path;
    float pathAlpha = 0;
};

} // namespace fangrove
