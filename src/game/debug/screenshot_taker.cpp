#include "game/debug/screenshot_taker.h"

#include "platform/draw/screen.h"
#include "platform/input/input.h"

#include <fmt/core.h>

namespace fangrove {

std::filesystem::path ScreenshotTaker::NextFreePath() const {
    // A folder that cannot be read counts as free; the capture then fails with its own warning.
    std::error_code unreadable;
    std::filesystem::path file = path + ".png";
    for (int number = 1; exists(std::filesystem::symlink_status(file, unreadable)); ++number)
        file = fmt::format("{}{}.png", path, number);
    return file;
}

void ScreenshotTaker::Update() {
    if (Input::KeyWentDown(Key::F12))
        Screen::CaptureToFile(NextFreePath(), scale);
}

} // namespace fangrove
