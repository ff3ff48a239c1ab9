/*
 * Creates, shows and retires the creature at one place on the path. Spawn reuses the creature it
 * holds or draws one from the templates, and FadeOut decides whether the handle survives for the
 * next Spawn.
 */
#include "gameplay/snake_event.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"

namespace fangrove {

namespace {

const Vec3 snakeOffset(0, -0.00107336F, -0.034F);

} // namespace

void SnakeEvent::Spawn() {
    if (!snake) {
        snake = Scene::Instantiate(Random::Pick(creatureTemplates));
        SceneObject& body = snake->Object();
        // Snakes get a small offset and keep their own scale, read here before the parent changes.
        // Spiders take a default transform.
        const Transform placement =
            isSpiderEvent ? Transform() : Transform{snakeOffset, noRotation, body.LocalScale()};
        body.SetParent(&Object());
        body.SetLocal(placement);
    }
    snake->Spawn();
}

void SnakeEvent::Remove() {
    if (!snake) {
        Log::Warning("Can't destroy non-existent creature.");
        return;
    }
    Log::Info("Removing creature: {}", snake->Name());
    FadeOut();
}

void SnakeEvent::FadeOut() {
    // A creature placed in the scene is the only one that the event has, so it is only hidden.
    const bool isReplaceable = !creatureTemplates.empty();
    snake->FadeAway(isReplaceable);
    // Letting go of the handle makes the next Spawn draw a new creature.
    if (isReplaceable)
        snake = nullptr;
}

// The list depends on the kind of the successor, not of this event.
void SnakeEvent::LinkTo(SnakeEvent& successor) {
    (successor.isSpiderEvent ? spiderLinks : snakeLinks).emplace_back(successor);
}

bool SnakeEvent::IsAvailable() const {
    return IsEnabled() && Object().IsActive();
}

} // namespace fangrove
