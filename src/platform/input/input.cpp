/*
 * Turns queued window events into the state that one frame sees. BeginFrame applies events in
 * order and leaves the rest queued once a second press or release turns up.
 */
#include "platform/input/input.h"

#include "platform/draw/screen.h"

#include <utility>

namespace fangrove {

bool Input::AnyHeld() {
    const auto& keys = Current().keysHeld;
    // The count is 0 or 1, so F12 alone gives 1 > 1, which is false.
    return PointerHeld() || keys.size() > keys.count(Key::F12);
}

bool Input::AnyWentDown() {
    return PointerWentDown() || (Current().keyWentDown && !KeyWentDown(Key::F12));
}

void Input::BeginFrame(const Screen& screen) {
    // Saved before any event is applied, as PointerWentDown compares the two.
    pointerWasHeld = pointerHeld;
    keyWentDown.reset();
    typedText.clear();

    bool changed = false;
    while (!pending.empty()) {
        // Judged before Apply changes the state it compares with. If down and up arrive together,
        // the up waits for the next frame, and so does everything behind it.
        if (IsPressOrRelease(pending.front()) && std::exchange(changed, true))
            break;
        Apply(pending.front(), screen);
        pending.pop_front();
    }
}

bool Input::IsPressOrRelease(const InputEvent& event) const {
    if (const auto* pointer = std::get_if<PointerChanged>(&event))
        return pointer->down != pointerHeld;
    if (const auto* key = std::get_if<KeyChanged>(&event))
        return key->down != keysHeld.contains(key->key);
    return std::holds_alternative<FocusLost>(event) && AnyHeld();
}

void Input::Apply(const InputEvent& event, const Screen& screen) {
    if (const auto* move = std::get_if<PointerMoved>(&event)) {
        pointerPosition = screen.FromWindow(move->position);
    } else if (const auto* pointer = std::get_if<PointerChanged>(&event)) {
        pointerPosition = screen.FromWindow(pointer->position);
        pointerHeld = pointer->down;
    } else if (const auto* key = std::get_if<KeyChanged>(&event)) {
        if (!key->down)
            keysHeld.erase(key->key);
        else if (keysHeld.insert(key->key).second)
            keyWentDown = key->key;
    } else if (const auto* typed = std::get_if<TextTyped>(&event)) {
        typedText += typed->text;
    } else {
        pointerHeld = false;
        keysHeld.clear();
    }
}

} // namespace fangrove
