#pragma once

#include "platform/core/handle.h"

#include <functional>
#include <string>

namespace fangrove {

class Routine;
class SceneObject;

/// One behaviour of a scene object, made by SceneObject::Add. A failure thrown from any of its
/// steps is logged and the frame goes on.
class Component : public virtual Tracked {
public:
    virtual ~Component() = default;

    /// Not yet usable in the constructor.
    SceneObject& Object() const { return *object; }
    const std::string& Name() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Created, enabled and on an active object.
    bool IsRunning() const { return running; }

    /// Runs the routine up to its first wait at once, then a step each frame until it ends or this
    /// component is gone.
    void StartRoutine(Routine routine);
    /// Removes this component from its object at the end of the frame.
    void Destroy();

protected:
    /// Once, when the scene or template that adds it has been built and its fields are set.
    virtual void OnCreate() {}
    /// Whenever it begins or ceases to run.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    /// After the updates and the routines. The platform's animation is applied here.
    virtual void Animate() {}
    /// The end-of-frame step, when every pose is final.
    virtual void LateUpdate() {}
    /// The immediate GUI pass: once every frame, whether or not anything is drawn.
    virtual void OnGUI() {}
    /// Just before a created component is deleted.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Runtime;

    void RefreshRunning();

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool doomed = false;
};

/// A recipe that builds some objects and returns their chief component; see Scene::Instantiate.
template <class T>
using Template = std::function<T&()>;

} // namespace fangrove
