#pragma once

#include "platform/scene/component.h"

#include <filesystem>
#include <string>

namespace fangrove {

/// Saves a picture of the screen when F12 is pressed.
class ScreenshotTaker : public Component {
public:
    int scale = 2;
    /// Without the file type. A number is added when the name is taken.
    std::string path = "SavedScreen";

    std::filesystem::path NextFreePath() const;

private:
    void Update() override;
};

} // namespace fangrove
