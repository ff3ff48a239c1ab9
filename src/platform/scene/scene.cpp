/*
 * Keeps the objects in one flat list that owns them, beside a list of plain pointers to their
 * components that sets the order of steps. Flags on each component record how far it has come,
 * from created to started to doomed, so the passes can be repeated and pick up only what is new.
 * Destroying just sets flags; RemoveDestroyed later runs the last hooks and deletes. Component
 * hooks and routines run inside Guard, but a scene's builder does not.
 */
#include "platform/scene/scene.h"

#include "platform/core/guard.h"
#include "platform/core/time.h"

#include <algorithm>

// The loops over components go by index, because any step may add more of them.
// NOLINTBEGIN(modernize-loop-convert)
namespace fangrove {

// Destroys kept objects too. Removing them here lets OnDisable and OnDestroy run while the scene's
// lists still exist.
Scene::~Scene() {
    for (const auto& object : objects)
        if (!object->Parent())
            object->Destroy();
    RemoveDestroyed();
}

void Scene::Register(std::string name, Builder builder) {
    Current().builders[std::move(name)] = std::move(builder);
}

// Checking the name now means that LoadRequested will find its builder. An unknown name leaves an
// earlier request in place.
void Scene::Load(std::string name) {
    if (Current().builders.contains(name))
        Current().requested = std::move(name);
    else
        Log::Error("There is no scene named \"{}\"", name);
}

SceneObject& Scene::AddObject(std::string name, Vec3 position) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->SetLocalPosition(position);
    return *Current().objects.emplace_back(std::move(object));
}

// Gives the oldest match, active or not. Doomed objects stay in the list until the end of the
// frame, so they are skipped here.
SceneObject* Scene::FindObject(std::string_view name) {
    for (const auto& object : Current().objects)
        if (object->name == name && !object->doomed)
            return object.get();
    return nullptr;
}

void Scene::CreateFrom(std::size_t first) {
    for (std::size_t i = first; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.created || component.doomed)
            continue;
        // Set before the hook, so that OnCreate is not called again if it throws, or if it
        // instantiates something and this runs within itself.
        component.created = true;
        Guard(component.Name(), [&] { component.OnCreate(); });
        component.RefreshRunning();
    }
}

void Scene::StartNew() {
    // Catches components that were added without Instantiate.
    CreateFrom(0);
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.started || !component.running || component.doomed)
            continue;
        component.started = true;
        Guard(component.Name(), [&] { component.Start(); });
    }
}

// A component added during a step is not yet started, so this pass skips it and the next Run
// starts it. One added in Update thus gets Animate in the same frame and its first Update in the
// next.
void Scene::Run(void (Component::*step)(), void (*before)()) {
    StartNew();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.started || !component.running)
            continue;
        if (before)
            before();
        Guard(component.Name(), [&] { (component.*step)(); });
    }
}

void Scene::Step(OwnedRoutine& owned) {
    // Keeps StepRoutines from stepping a routine twice in a frame: one started during Update in
    // frame 7 has had its first step, and goes on in frame 8.
    owned.steppedInFrame = Time::FrameCount();
    Guard(owned.owner->Name(), [&] { owned.routine.Step(); });
}

// Routines go on while their owner is disabled. One that throws counts as done, since its promise
// rethrows, and is removed with the finished ones.
void Scene::StepRoutines() {
    for (OwnedRoutine& owned : routines)
        if (owned.steppedInFrame != Time::FrameCount())
            Step(owned);
    routines.remove_if([](const OwnedRoutine& owned) { return owned.routine.IsDone(); });
}

void Scene::NotifyDoomed() {
    // A component may destroy others as it goes.
    while (std::exchange(anyDoomed, false)) {
        // Clearing created makes RefreshRunning call OnDisable on a running component, ahead of
        // OnDestroy, and keeps a repeated pass from calling either again. A component that was
        // never created gets neither.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            if (!component.doomed || !std::exchange(component.created, false))
                continue;
            component.RefreshRunning();
            Guard(component.Name(), [&] { component.OnDestroy(); });
        }
    }
}

void Scene::RemoveDestroyed() {
    if (!anyDoomed)
        return;
    NotifyDoomed();
    const auto isDoomed = [](const auto& thing) { return thing->doomed; };
    // The order matters, because each test reads the doomed flag through a pointer. Routines go
    // before their owners, the scene's component pointers before the components, and the child
    // pointers before the objects.
    routines.remove_if([](const OwnedRoutine& owned) { return owned.owner->doomed; });
    std::erase_if(components, isDoomed);
    for (const auto& object : objects) {
        std::erase_if(object->components, isDoomed);
        std::erase_if(object->children, isDoomed);
    }
    std::erase_if(objects, isDoomed);
}

void Scene::LoadRequested() {
    // Needs a request to be waiting. It is cleared first, so that a Load made while building
    // counts as a new one.
    name = *std::exchange(requested, std::nullopt);
    ++loadCount;
    soundVolume = 1;
    Log::Info("Loading scene {}", name);
    for (const auto& object : objects)
        if (!object->Parent() && !object->kept)
            object->Destroy();
    RemoveDestroyed();
    builders.at(name)();
    // Creation waits until the builder is done, so that OnCreate can find the whole scene, except
    // for what the builder made through Instantiate.
    CreateFrom(0);
}

} // namespace fangrove
// NOLINTEND(modernize-loop-convert)
