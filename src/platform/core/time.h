#pragma once

#include "platform/core/service.h"

namespace fangrove {

/// Game time, in seconds: the sum of the frame times, so it stands still while a scene loads.
class Time : Service<Time> {
public:
    static constexpr float shortestFrame = 1e-5F;
    static constexpr float longestFrame = 0.1F;

    static float Delta() { return Current().delta; }
    /// A double, so that differences stay exact after hours of play.
    static double Now() { return Current().now; }
    static float SinceSceneLoad() { return static_cast<float>(Now() - Current().sceneLoadedAt); }
    static long FrameCount() { return Current().frameCount; }

    void Advance(double elapsed);
    void NoteSceneLoad() { sceneLoadedAt = now; }

private:
    friend Service;
    float delta = 1.0F / 60;
    double now = 0;
    double sceneLoadedAt = 0;
    long frameCount = 0;
};

} // namespace fangrove
