/*
 * Turns a simulated player's intentions into pointer input and frames. Everything that takes time
 * goes through Step, so onFrame sees each frame, and waiting is measured on the game's own clock.
 */
#include "playtest/player/hand.h"

#include <fmt/core.h>

namespace fangrove {

namespace {

/// Longer than nine feints and a strike.
constexpr double patience = 120;

} // namespace

void Hand::Step() {
    runtime.RunFrame();
    if (onFrame)
        onFrame();
}

void Hand::Wait(double seconds) {
    for (const double end = Time::Now() + seconds; Time::Now() < end;)
        Step();
}

void Hand::WaitUntil(const std::function<bool()>& condition, std::string_view what,
                     const std::function<void()>& eachFrame) {
    const double deadline = Time::Now() + patience;
    while (!condition()) {
        if (Time::Now() > deadline)
            throw PlayerStuck(fmt::format("Stuck in {}, waiting for {}", Scene::Name(), what));
        if (eachFrame)
            eachFrame();
        Step();
    }
}

// The runtime counts y from the bottom: on a screen 600 high, a GUI y of 100 becomes 500.
void Hand::Hold(Vec2 point) {
    runtime.InjectPointer({point.x, Screen::Height() - point.y}, true);
}

void Hand::Lift() {
    runtime.InjectPointer(Input::PointerPosition(), false);
}

void Hand::Click(Vec2 point) {
    // A finger already down must be seen up for one frame, or the new press would merely continue
    // the old one.
    if (Input::PointerHeld()) {
        Lift();
        Step();
    }
    Hold(point);
    Step();
    Lift();
    Step();
}

void Hand::Click(const MenuScreen::Button& button) {
    const long sceneAtStart = Scene::LoadCount();
    // The scene count is tested first, so that `button` is not touched once its scene has been
    // replaced. In that case there is no click.
    WaitUntil([&] { return Scene::LoadCount() != sceneAtStart || button.IsEnabled(); }, "a button");
    if (Scene::LoadCount() == sceneAtStart)
        Click(button.GetRect().Center());
}

} // namespace fangrove
