#pragma once

#include "platform/core/service.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fangrove {

/// The objects that exist now, and the scenes that can be loaded in their place. Components take
/// each step in the order in which they were added.
class Scene : Service<Scene> {
public:
    using Builder = std::function<void()>;

    Scene() = default;
    ~Scene();

    static void Register(std::string name, Builder builder);
    /// Takes effect at the end of the frame. The last request of a frame wins.
    static void Load(std::string name);
    static const std::string& Name() { return Current().name; }

    /// How loud the scene's own sounds play, so that they can fade out with the picture. Sounds of
    /// objects kept across scenes are left alone. Each load sets it back to 1.
    static void SetSoundVolume(float volume) { Current().soundVolume = volume; }
    static float SoundVolume() { return Current().soundVolume; }

    /// Grows with every load, so that one visit to a scene can be told from the next.
    static long LoadCount() { return Current().loadCount; }

    /// A new root object.
    static SceneObject& AddObject(std::string name, Vec3 position = Vec3(0));

    /// Calls a Template, or any function that adds components, and runs their creation steps.
    template <class Recipe>
    static decltype(auto) Instantiate(const Recipe& recipe) {
        const std::size_t first = Current().components.size();
        decltype(auto) made = recipe();
        Current().CreateFrom(first);
        return made;
    }

    /// Every component of a type on an active object.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (Component* component : Current().components)
            if (component->Object().IsActive())
                if (auto* match = dynamic_cast<T*>(component))
                    found.push_back(match);
        return found;
    }

    template <class T>
    static T* Find() {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    static SceneObject* FindObject(std::string_view name);
    static std::size_t ObjectCount() { return Current().objects.size(); }

    /// Creates, then starts, whatever has not been yet.
    void StartNew();
    /// Starts what is new, then calls one step on every running component, with `before` ahead of
    /// each call.
    void Run(void (Component::*step)(), void (*before)() = nullptr);
    void StepRoutines();
    void RemoveDestroyed();
    bool IsLoadRequested() const { return requested.has_value(); }
    /// A failure to build the scene is thrown.
    void LoadRequested();
    /// Every component, active or not, in the order in which they were added.
    const std::vector<Component*>& Components() const { return components; }

private:
    friend Service;
    friend class Component;
    friend class SceneObject;

    struct OwnedRoutine {
        Handle<Component> owner;
        Routine routine;
        long steppedInFrame = 0;
    };

    void CreateFrom(std::size_t first);
    void NotifyDoomed();
    static void Step(OwnedRoutine& owned);

    std::map<std::string, Builder> builders;
    std::string name;
    long loadCount = 0;
    float soundVolume = 1;
    std::optional<std::string> requested;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Component*> components;
    std::list<OwnedRoutine> routines;
    bool anyDoomed = false;
};

} // namespace fangrove
