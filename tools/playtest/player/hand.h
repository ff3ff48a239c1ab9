#pragma once

#include "platform/runtime/runtime.h"
#include "screens/menu_screen.h"

#include <functional>
#include <stdexcept>

namespace fangrove {

/// The simulated player waited in vain.
class PlayerStuck : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Works the pointer and runs the frames. Points are GUI pixels, from the top left.
class Hand {
public:
    explicit Hand(Runtime& runtime) : runtime(runtime) {}

    /// Called after each frame.
    std::function<void()> onFrame;

    void Step();
    void Wait(double seconds);
    /// Runs `eachFrame` and a frame until the condition holds. Throws PlayerStuck, naming `what`,
    /// when that takes longer than any wait in the game should.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what,
                   const std::function<void()>& eachFrame = {});

    /// Both take effect in the next frame.
    void Hold(Vec2 point);
    void Lift();

    void Click(Vec2 point);
    /// Waits for it to be enabled.
    void Click(const MenuScreen::Button& button);

private:
    Runtime& runtime;
};

} // namespace fangrove
