/*
 * Turns one SDL event into zero, one or two input events, appended in order to the caller's list.
 * Keyboard events go through TranslateKey, which can add typed text as well as a key change.
 * Pointer positions are scaled from window points to pixels, and unhandled event types add
 * nothing.
 */
#include "platform/desktop/sdl_input.h"

#include <SDL_events.h>

namespace fangrove {

namespace {

void TranslateKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& into) {
    const SDL_Keycode code = event.keysym.sym;
    const bool down = event.state == SDL_PRESSED;
    // SDL's text input events carry no Backspace or Enter, so they are added here. This comes
    // before the test for repeats, so a held Backspace keeps on typing.
    if (down && code == SDLK_BACKSPACE)
        into.emplace_back(TextTyped{"\b"});
    if (down && (code == SDLK_RETURN || code == SDLK_KP_ENTER))
        into.emplace_back(TextTyped{"\n"});

    // Any key counts as a touch, but switching windows must not press a button.
    const bool isForTheDesktop =
        code == SDLK_LALT || code == SDLK_RALT || code == SDLK_LGUI || code == SDLK_RGUI;
    if (event.repeat || isForTheDesktop)
        return;
    // Escape and F12 are matched by keycode, which follows the keyboard layout; other keys pass on
    // their scancode, the physical position.
    const Key key = code == SDLK_ESCAPE ? Key::Escape
                    : code == SDLK_F12  ? Key::F12
                                        : static_cast<Key>(event.keysym.scancode);
    into.emplace_back(KeyChanged{key, down});
}

} // namespace

// SDL reports the first finger on a touch screen as the left mouse button.
void TranslateInput(const SDL_Event& event, float pixelsPerPoint, std::vector<InputEvent>& into) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        into.emplace_back(PointerMoved{Vec2(event.motion.x, event.motion.y) * pixelsPerPoint});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.button.state == SDL_PRESSED;
        // Other buttons are numbered from SDL_NUM_SCANCODES up, so they cannot collide with a
        // key's scancode.
        if (event.button.button == SDL_BUTTON_LEFT)
            into.emplace_back(
                PointerChanged{Vec2(event.button.x, event.button.y) * pixelsPerPoint, down});
        else
            into.emplace_back(
                KeyChanged{static_cast<Key>(SDL_NUM_SCANCODES + event.button.button), down});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key, into);
        break;
    case SDL_TEXTINPUT:
        into.emplace_back(TextTyped{event.text.text});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            into.emplace_back(FocusLost{});
        break;
    default:
        break;
    }
}

} // namespace fangrove
