#pragma once

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fangrove {

/// A node of the scene tree: a name, a placement and some components. The scene owns it.
class SceneObject final : public Tracked {
public:
    std::string name;

    /// A flag of this object alone: children do not inherit it.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    void SetActiveWithDescendants(bool value);

    /// Removes it and its descendants at the end of the frame.
    void Destroy();
    /// Lets a root object and its descendants outlive the scene.
    void KeepAcrossScenes() { kept = true; }
    /// It or its root is kept.
    bool IsKeptAcrossScenes() const;

    SceneObject* Parent() const { return parent; }
    /// Keeps the placement in the world.
    void SetParent(SceneObject* newParent);
    const std::vector<SceneObject*>& Children() const { return children; }
    SceneObject& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
    SceneObject* FindChild(std::string_view childName) const;
    SceneObject* FindDescendant(std::string_view descendantName);
    /// This object, then its descendants, depth first.
    std::vector<SceneObject*> WithDescendants();

    const Transform& Local() const { return local; }
    void SetLocal(const Transform& transform);
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position) { SetLocal({position, local.rotation, local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocal({local.position, rotation, local.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocal({local.position, local.rotation, scale}); }

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * rightAxis; }
    Vec3 Up() const { return Rotation() * upAxis; }
    Vec3 Forward() const { return Rotation() * forwardAxis; }

    /// The component's creation step waits until the scene or template that adds it is built, or
    /// else until the frame's next phase, so the caller can set its fields first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }

    /// Its first component of a type, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// Its first component of a type, which must exist.
    template <class T>
    T& Get() const {
        return *Handle<T>(Find<T>());
    }

    /// That component of this object and of each descendant, active or not.
    template <class T>
    std::vector<T*> FindInDescendants() {
        std::vector<T*> found;
        for (const SceneObject* object : WithDescendants())
            if (T* component = object->Find<T>())
                found.push_back(component);
        return found;
    }

private:
    friend class Scene;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    void Adopt(std::unique_ptr<Component> component);
    void Attach(SceneObject* newParent);
    void MarkMoved();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Transform local;
    mutable Mat4 world{1};
    mutable bool moved = true;
    bool active = true;
    bool kept = false;
    bool doomed = false;
};

} // namespace fangrove
