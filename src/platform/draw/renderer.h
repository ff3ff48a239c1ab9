#pragma once

#include "platform/draw/material.h"
#include "platform/draw/mesh.h"
#include "platform/scene/component.h"

#include <vector>

namespace fangrove {

/// A camera draws the renderers of its own layer.
enum class Layer { Interface, World };

/// The bones that bend a skinned mesh.
struct Skin {
    static constexpr int maxBones = 64;

    std::vector<Handle<SceneObject>> bones;
    std::vector<Mat4> inverseBindMatrices;
};

/// Holds a mesh and draws it at its object's place, while it is enabled and its object is active.
class Renderer : public Component {
public:
    Renderer() = default;
    explicit Renderer(MaterialPtr material, MeshPtr mesh = nullptr);

    MeshPtr mesh;
    Layer layer = Layer::Interface;
    Skin skin;

    /// The material as it is, which other renderers may be using too.
    const MaterialPtr& SharedMaterial(std::size_t index = 0) const;
    /// This renderer's own copy, made on first use, so that a change touches no other renderer.
    Material& OwnMaterial(std::size_t index = 0);
    std::size_t MaterialCount() const { return slots.size(); }
    void SetMaterials(const std::vector<MaterialPtr>& materials);

    /// In the world. Valid at once, also on an inactive object.
    Bounds WorldBounds() const;

private:
    struct Slot {
        MaterialPtr material;
        bool isOwn = false;
    };

    std::vector<Slot> slots;
};

} // namespace fangrove
