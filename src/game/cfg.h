#pragma once

#include <string>

namespace fangrove {

/// Sets the screen up for the device.
class Cfg {
public:
    static inline bool useLowRes = false;
    /// Whether the screen has been looked at in this process.
    static inline bool resDetected = false;

    /// Chooses the orientation and the quality. Only the first call does anything.
    static void TryDetectResolution();
    /// Does nothing for -1.
    static void TrySetQuality(int index);
    /// Loads a scene, dropping the assets that nothing holds.
    static void LoadLevelClean(std::string levelName);
};

} // namespace fangrove
