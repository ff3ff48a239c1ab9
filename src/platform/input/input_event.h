#pragma once

#include "platform/core/geometry.h"

#include <string>
#include <variant>

namespace fangrove {

/// The keys the game tells apart. Any other key is some other positive value.
enum class Key : int { Escape = -1, F12 = -2 };

/// Window pixels, from the top left.
struct PointerMoved {
    Vec2 position;
};
struct PointerChanged {
    Vec2 position;
    bool down;
};
struct KeyChanged {
    Key key;
    bool down;
};
struct TextTyped {
    std::string text;
};
struct FocusLost {};

using InputEvent = std::variant<PointerMoved, PointerChanged, KeyChanged, TextTyped, FocusLost>;

} // namespace fangrove
