#pragma once

#include "gameplay/snake_event.h"

namespace fangrove {

/// When the scene is created, gives every event that has no links yet the events that may follow
/// it, and hides the creatures that were placed in the scene.
class EncounterControl : public Component {
public:
    /// The least distance round the loop from an event to its successors.
    float filterMinDistance = 0;
    bool debug = false;
    /// When left empty, every active event of the scene, in path order.
    SnakeEvent::List events;
    /// Links each event to the next one only.
    bool debugPositions = false;

private:
    void OnCreate() override;
    void DetectEvents();
    void TryAssignDebugLinks();
    void TryAssignLinks(SnakeEvent& event);
    bool IsValidSuccessor(const SnakeEvent& candidate, const SnakeEvent& source) const;
};

} // namespace fangrove
