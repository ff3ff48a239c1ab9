/*
 * Manages a renderer's material slots and its bounds in the world. A slot shares its material
 * until OwnMaterial replaces it with a private copy, and SetMaterials starts again with shared
 * ones.
 */
#include "platform/draw/renderer.h"

#include "platform/scene/scene_object.h"

namespace fangrove {

namespace {

/// A skin stands off its bones by no more than this share of the mesh's size.
constexpr float skinMargin = 0.5F;

} // namespace

// There is one slot even when the material is null.
Renderer::Renderer(MaterialPtr material, MeshPtr mesh)
    : mesh(std::move(mesh)), slots{{std::move(material)}} {}

const MaterialPtr& Renderer::SharedMaterial(std::size_t index) const {
    return slots.at(index).material;
}

Material& Renderer::OwnMaterial(std::size_t index) {
    Slot& slot = slots.at(index);
    if (!slot.isOwn) {
        // An empty slot gets a default material, so the reference returned is always valid.
        slot.material = std::make_shared<Material>(slot.material ? *slot.material : Material());
        slot.isOwn = true;
    }
    return *slot.material;
}

void Renderer::SetMaterials(const std::vector<MaterialPtr>& materials) {
    // Drops private copies too, so references from OwnMaterial must not be kept past this.
    slots.clear();
    for (const MaterialPtr& material : materials)
        slots.push_back({material});
}

Bounds Renderer::WorldBounds() const {
    const Bounds rigid =
        (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Object().WorldMatrix());
    if (skin.bones.empty())
        return rigid;
    Vec3 min(infinity);
    Vec3 max(-infinity);
    for (const auto& bone : skin.bones) {
        min = glm::min(min, bone->Position());
        max = glm::max(max, bone->Position());
    }
    // Bones lie within the skin, so their box needs widening: extents of 1, 2 and 2 have length 3,
    // giving 1.5 on every side.
    const float margin = glm::length(rigid.extents) * skinMargin;
    return Bounds::Between(min - margin, max + margin);
}

} // namespace fangrove
