/*
 * Wraps the runtime for tests: it opens a scene, steps frames by count, time or condition, and
 * turns GUI points into pointer input.
 */
#include "support/test_runtime.h"

namespace fangrove {

// The references are taken before the devices are moved into the runtime. Any other kind of window
// or clock makes the cast throw.
TestRuntime::TestRuntime(Devices devices)
    : window(dynamic_cast<HeadlessWindow&>(*devices.window)),
      clock(dynamic_cast<SteppedClock&>(*devices.clock)), runtime(std::move(devices)) {}

void TestRuntime::Build(Scene::Builder builder) {
    Scene::Register("Test", std::move(builder));
    runtime.Open("Test");
}

void TestRuntime::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        runtime.RunFrame();
}

void TestRuntime::RunSeconds(double seconds) {
    // Rounded to whole frames: 0.25 seconds at 60 a second are 15.
    RunFrames(RoundToInt(static_cast<float>(seconds / clock.frameTime)));
}

bool TestRuntime::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // Measured on the runtime's clock, which frames move on, not in real time.
    const double deadline = Time::Now() + maxSeconds;
    while (!condition()) {
        if (Time::Now() >= deadline)
            return false;
        runtime.RunFrame();
    }
    return true;
}

void TestRuntime::Press(Vec2 guiPoint) {
    // Input counts y from the bottom: at a height of 640, a GUI y of 100 becomes 540.
    runtime.InjectPointer({guiPoint.x, Screen::Height() - guiPoint.y}, true);
    runtime.RunFrame();
}

void TestRuntime::Release() {
    runtime.InjectPointer(Input::PointerPosition(), false);
    runtime.RunFrame();
}

void TestRuntime::Click(Vec2 guiPoint) {
    Press(guiPoint);
    Release();
}

} // namespace fangrove
