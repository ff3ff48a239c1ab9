/*
 * Picks the orientation and a quality level from the number of pixels, once per process, and loads
 * scenes with unused assets dropped first.
 */
#include "game/cfg.h"

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene.h"

#include <utility>

namespace fangrove {
namespace {

constexpr int noQuality = -1;
// 230400 pixels; a screen of exactly that many still counts as low.
constexpr int mostLowResPixels = 640 * 360;

int FindQuality(std::string_view name, std::string_view nameInLog) {
    for (int index = static_cast<int>(Screen::qualityNames.size()) - 1; index >= 0; --index)
        if (Screen::qualityNames.at(index) == name)
            return index;
    Log::Error("Could not find quality level {}", nameInLog);
    return noQuality;
}

} // namespace

void Cfg::TryDetectResolution() {
    // Sets the flag and yields its old value, so later calls return here even if a quality name
    // was not found.
    if (std::exchange(resDetected, true))
        return;
    Screen::PermitRotations({.automatic = true, .portrait = false, .portraitUpsideDown = false});

    FindQuality("Fastest", "fastest");
    const int fast = FindQuality("Fast", "fast");
    const int simple = FindQuality("Simple", "simple");

    const int pixels = RoundToInt(Screen::Width() * Screen::Height());
    Log::Info("Setting quality for unknown Android device");
    Log::Info("Devices has {} Pixels.", pixels);
    useLowRes = pixels <= mostLowResPixels;
    // A name that was not found arrives as -1 and leaves the current quality in place.
    TrySetQuality(useLowRes ? fast : simple);
    Log::Info("Using {} resolution", useLowRes ? "low" : "high");
    Log::Info("Quality setting level index: {}", Screen::QualityLevel());
}

void Cfg::TrySetQuality(int index) {
    if (index != noQuality)
        Screen::SetQualityLevel(index);
}

void Cfg::LoadLevelClean(std::string levelName) {
    // Once is enough: the load waits for the end of the frame, so nothing is let go in between.
    Assets::UnloadUnused();
    Scene::Load(std::move(levelName));
}

} // namespace fangrove
