/*
 * Decides when a component runs and tells it so through OnEnable and OnDisable, hands its routines
 * to the scene, and marks it for removal without deleting it.
 */
#include "platform/scene/component.h"

#include "platform/core/guard.h"
#include "platform/scene/scene.h"

namespace fangrove {

const std::string& Component::Name() const {
    return object->name;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Component::StartRoutine(Routine routine) {
    auto& routines = Scene::Current().routines;
    routines.push_back({this, std::move(routine)});
    // This step may start further routines. They are kept in a list, so the reference to this one
    // stays valid.
    Scene::Step(routines.back());
}

void Component::Destroy() {
    doomed = true;
    Scene::Current().anyDoomed = true;
}

void Component::RefreshRunning() {
    // A doomed component may go on running and may stop, but it cannot begin.
    const bool mayBegin = running || !doomed;
    const bool shouldRun = created && enabled && object->IsActive() && mayBegin;
    if (shouldRun == running)
        return;
    // Set before the hook, so that a hook that calls SetEnabled is compared with the new state.
    running = shouldRun;
    Guard(Name(), [this] { running ? OnEnable() : OnDisable(); });
}

} // namespace fangrove
