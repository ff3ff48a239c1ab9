#pragma once

#include "platform/draw/renderer.h"
#include "platform/scene/scene_object.h"

namespace fangrove {

/// Gives every active renderer under its object the shader of a reference material.
class MaterialModifier : public Component {
public:
    MaterialPtr reference;

private:
    void OnCreate() override {
        for (Renderer* renderer : Object().FindInDescendants<Renderer>())
            if (renderer->Object().IsActive())
                renderer->OwnMaterial().shader = reference->shader;
    }
};

} // namespace fangrove
