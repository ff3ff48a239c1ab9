#pragma once

#include "platform/runtime/runtime.h"

#include <random>

namespace fangrove {

/// Taps, holds, drags, types, resizes and wanders off, all at random and at any frame rate.
class Monkey {
public:
    /// `onFrame` is called after each frame.
    Monkey(Runtime& runtime, HeadlessWindow& window, SteppedClock& clock, std::uint32_t seed,
           std::function<void()> onFrame);

    /// One act, which may last from a frame to some seconds.
    void Act();
    /// Lets go of everything and goes back to a steady frame rate.
    void CalmDown();

private:
    int Between(int min, int max) { return std::uniform_int_distribution(min, max)(chance); }
    Vec2 AnyPoint();
    Vec2 AnyButton();
    void Pass(int frames);
    void Press(Vec2 windowPoint, int frames);
    void Drag();
    void Type();
    void Resize();
    void Minimise();

    Runtime& runtime;
    HeadlessWindow& window;
    SteppedClock& clock;
    std::mt19937 chance;
    std::function<void()> onFrame;
};

} // namespace fangrove
