#pragma once

#include "platform/input/input_event.h"

#include <vector>

union SDL_Event;

namespace fangrove {

/// Appends what one of SDL's events means to the game. `pixelsPerPoint` is above 1 on a
/// high-density display.
void TranslateInput(const SDL_Event& event, float pixelsPerPoint, std::vector<InputEvent>& into);

} // namespace fangrove
