#pragma once

#include "gameplay/snake_event.h"

// Which creatures come after an event. An event that is switched off is never chosen.
namespace fangrove {

/// For a level that starts past its first event: one link that is not a hanging position, of the
/// other kind if the drawn kind has none. Null when there is none at all.
SnakeEvent* SelectRandomSuccessor(const SnakeEvent& source, float snakeChance);

/// Up to `max` links that are also links of one another, and so stand apart on the path.
SnakeEvent::List SelectRandomSuccessors(const SnakeEvent& source, int max, float snakeChance);

bool IsLinkOf(const SnakeEvent& event, const SnakeEvent& source);
bool IsLinkOfAll(const SnakeEvent& event, const SnakeEvent::List& sources);

} // namespace fangrove
