/*
 * Decides at scene creation which event may follow which. Events are found and sorted first,
 * because the debug links depend on their order; those links are made next, so that the general
 * pass finds them and leaves them alone.
 */
#include "gameplay/encounter_control.h"

#include "game/treasure_quests.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

#include <algorithm>

namespace fangrove {

void EncounterControl::OnCreate() {
    DetectEvents();
    if (debugPositions)
        TryAssignDebugLinks();
    for (const auto& event : events)
        TryAssignLinks(*event);
}

void EncounterControl::DetectEvents() {
    // A list that was filled in by hand keeps its own order.
    if (events.empty()) {
        auto found = Scene::FindAll<SnakeEvent>();
        std::ranges::stable_sort(found, {}, &SnakeEvent::location);
        events.assign(found.begin(), found.end());
    }
    if (debug)
        Log::Info("Event found: {}", events.size());
}

void EncounterControl::TryAssignDebugLinks() {
    for (std::size_t i = 0; i < events.size() && !events[i]->HasLinks(); ++i) {
        if (debug)
            Log::Info("Establishing debug links for: {}", events[i]->Name());
        // The remainder closes the ring: three events link 0 to 1, 1 to 2 and 2 to 0.
        events[i]->LinkTo(*events[(i + 1) % events.size()]);
    }
}

void EncounterControl::TryAssignLinks(SnakeEvent& event) {
    // Done before the check for links, so that an event linked beforehand loses its placed
    // creature too.
    if (event.snake)
        event.snake->Remove();
    if (event.HasLinks())
        return;
    if (debug)
        Log::Info("Establishing links for: {}", event.Name());
    for (const auto& candidate : events) {
        if (candidate.Get() == &event || !IsValidSuccessor(*candidate, event))
            continue;
        if (debug)
            Log::Info("Event {} has been added to {}", candidate->Name(), event.Name());
        event.LinkTo(*candidate);
    }
}

bool EncounterControl::IsValidSuccessor(const SnakeEvent& candidate,
                                        const SnakeEvent& source) const {
    // A minimum distance of 0 lets through every pair that is available.
    return source.IsAvailable() && candidate.IsAvailable() &&
           TreasureQuests::DistanceRoundLoop(source.location, candidate.location) >=
               filterMinDistance;
}

} // namespace fangrove
