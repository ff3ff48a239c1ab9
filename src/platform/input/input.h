#pragma once

#include "platform/core/service.h"
#include "platform/input/input_event.h"

#include <deque>
#include <optional>
#include <set>
#include <string>

namespace fangrove {

class Screen;

/// The pointer (the mouse or the first finger) and the keys, as they stand in this frame. A frame
/// sees at most one press or release, so a tap shorter than a frame is held for one frame and a
/// lift shorter than a frame is up for one.
class Input : Service<Input> {
public:
    /// Any key, mouse button or touch, but for F12: a screenshot must not press what it shows.
    static bool AnyHeld();
    static bool AnyWentDown();

    static bool PointerHeld() { return Current().pointerHeld; }
    static bool PointerWentDown() { return PointerHeld() && !Current().pointerWasHeld; }
    /// Screen pixels from the bottom left. It outlives the release.
    static Vec2 PointerPosition() { return Current().pointerPosition; }

    static bool KeyWentDown(Key key) { return Current().keyWentDown == key; }
    /// What was typed in this frame, in UTF-8, with "\b" for backspace and "\n" for return.
    static const std::string& TypedText() { return Current().typedText; }

    void Enqueue(InputEvent event) { pending.push_back(std::move(event)); }
    void BeginFrame(const Screen& screen);

private:
    friend Service;

    bool IsPressOrRelease(const InputEvent& event) const;
    void Apply(const InputEvent& event, const Screen& screen);

    std::deque<InputEvent> pending;
    Vec2 pointerPosition{0};
    bool pointerHeld = false;
    bool pointerWasHeld = false;
    std::set<Key> keysHeld;
    std::optional<Key> keyWentDown;
    std::string typedText;
};

} // namespace fangrove
