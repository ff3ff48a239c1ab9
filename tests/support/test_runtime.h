#pragma once

#include "platform/runtime/runtime.h"
#include "support/log_capture.h"

#include <functional>

namespace fangrove {

/// The platform with no display, no sound and a stepped clock, at 960x640 and 60 frames a second.
/// A test fixture can derive from it or hold one.
class TestRuntime {
public:
    /// The devices' window and clock must be the headless and stepped ones they start with.
    explicit TestRuntime(Devices devices = {});

    LogCapture log;
    HeadlessWindow& window;
    SteppedClock& clock;
    Runtime runtime;

    /// Replaces the scene with one built by `builder`, and runs its creation steps.
    void Build(Scene::Builder builder);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Whether the condition came true within the time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    /// Points are GUI pixels, from the top left. Each of these runs a frame; a click runs two.
    void Press(Vec2 guiPoint);
    void Release();
    void Click(Vec2 guiPoint);
};

} // namespace fangrove
