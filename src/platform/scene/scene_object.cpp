/*
 * Links objects into trees and works out where they stand in the world. Each object stores its
 * transform relative to its parent; the world matrix is computed when asked for and kept until the
 * object or an ancestor moves. Parent and child links are plain pointers, since the scene owns the
 * objects. Components are owned by their object and also listed in the scene, which steps them.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/scene.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace fangrove {

namespace {

// Puts an object ahead of its descendants, which FindDescendant relies on to leave the object
// itself out.
void Collect(SceneObject& object, std::vector<SceneObject*>& into) {
    into.push_back(&object);
    for (SceneObject* child : object.Children())
        Collect(*child, into);
}

// Gives the first match, even one that is already doomed.
SceneObject* FindByName(const std::vector<SceneObject*>& objects, std::string_view name) {
    const auto found = std::ranges::find(objects, name, &SceneObject::name);
    return found == objects.end() ? nullptr : *found;
}

} // namespace

void SceneObject::SetActive(bool value) {
    if (active == value)
        return;
    active = value;
    // By index: a component may add another as it is enabled.
    for (std::size_t i = 0; i < components.size(); ++i) // NOLINT(modernize-loop-convert)
        components[i]->RefreshRunning();
}

void SceneObject::SetActiveWithDescendants(bool value) {
    // The list is made beforehand, so children that a component adds while being switched are left
    // as they are.
    for (SceneObject* object : WithDescendants())
        object->SetActive(value);
}

void SceneObject::Destroy() {
    Scene::Current().anyDoomed = true;
    for (SceneObject* object : WithDescendants()) {
        object->doomed = true;
        for (const auto& component : object->components)
            component->doomed = true;
    }
}

void SceneObject::SetParent(SceneObject* newParent) {
    // Walks from the new parent up to its root before anything is changed. A loop in the tree
    // would make this walk and the recursive methods endless.
    for (const SceneObject* ancestor = newParent; ancestor; ancestor = ancestor->parent)
        if (ancestor == this)
            throw std::logic_error("Cannot put " + name + " under itself");
    // Taken before Attach, which changes what the world values are worked out from. The local
    // values are then set to give the same place: a world scale of 6 under a parent of scale 2
    // becomes a local 3.
    const Transform inWorld{Position(), Rotation(), WorldScale()};
    Attach(newParent);
    SetLocalScale(parent ? inWorld.scale / parent->WorldScale() : inWorld.scale);
    SetPosition(inWorld.position);
    SetRotation(inWorld.rotation);
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    SceneObject& child = Scene::AddObject(std::move(childName), localPosition);
    // Attach keeps the local position, where SetParent would keep the world one: a child at 1
    // under a plain parent at 10 stands at 11.
    child.Attach(this);
    return child;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    return FindByName(children, childName);
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) {
    auto descendants = WithDescendants();
    descendants.erase(descendants.begin());
    return FindByName(descendants, descendantName);
}

std::vector<SceneObject*> SceneObject::WithDescendants() {
    std::vector<SceneObject*> all;
    Collect(*this, all);
    return all;
}

void SceneObject::SetLocal(const Transform& transform) {
    local = transform;
    MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (moved) {
        // Asking the parent first also brings every ancestor up to date, so an up-to-date object
        // never has a moved one above it. MarkMoved relies on this when it stops early.
        world = parent ? parent->WorldMatrix() * local.Matrix() : local.Matrix();
        moved = false;
    }
    return world;
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * local.rotation : local.rotation;
}

// Multiplies axis by axis and ignores rotation, so it is exact for even scales but not for a
// turned child under an uneven one.
Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * local.scale : local.scale;
}

void SceneObject::SetPosition(Vec3 position) {
    // Brings the point into the parent's space: 12 under a plain parent at 10 becomes a local 2.
    // The parent's matrix must have an inverse, so no scale above may be zero.
    SetLocalPosition(parent ? TransformPoint(glm::inverse(parent->WorldMatrix()), position)
                            : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation only while the quaternions have unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    component->object = this;
    // A component added to a doomed object is doomed at once, so it is never created and goes with
    // the object.
    component->doomed = doomed;
    // Must come before the move below, which leaves the pointer empty.
    Scene::Current().components.push_back(component.get());
    components.push_back(std::move(component));
}

void SceneObject::Attach(SceneObject* newParent) {
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        // A child of a doomed parent has to go with it, or it would be left pointing to a deleted
        // object.
        if (parent->doomed)
            Destroy();
    }
    MarkMoved();
}

void SceneObject::MarkMoved() {
    // Whatever lies under a moved object is marked already.
    if (moved)
        return;
    moved = true;
    for (SceneObject* child : children)
        child->MarkMoved();
}

bool SceneObject::IsKeptAcrossScenes() const {
    const SceneObject* root = this;
    while (root->parent)
        root = root->parent;
    return root->kept;
}

} // namespace fangrove
