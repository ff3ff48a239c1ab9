/*
 * Maps between the window and the scene, whose size stays fixed until AdoptWindowSize. Viewport
 * fits the scene into the window, and FromWindow and ToWindow convert points through it, each
 * undoing the other.
 */
#include "platform/draw/screen.h"

#include <algorithm>
#include <utility>

namespace fangrove {

void Screen::SetQualityLevel(int index) {
    const int last = static_cast<int>(qualityNames.size()) - 1;
    Current().quality = static_cast<Quality>(std::clamp(index, 0, last));
}

void Screen::CaptureToFile(std::filesystem::path path, int scale) {
    Current().captures.push_back({std::move(path), scale});
}

void Screen::SetWindowSize(PixelSize newSize) {
    // A size of 0 would make Viewport divide by zero once adopted.
    windowSize = {std::max(newSize.width, 1), std::max(newSize.height, 1)};
}

Rect Screen::Viewport() const {
    const Vec2 window(windowSize.width, windowSize.height);
    const Vec2 scene(size.width, size.height);
    // The smaller ratio fits the whole scene: 960x640 in a 1920x1080 window scales by 1.6875 to
    // 1620x1080, with bars of 150 at the sides.
    const float scale = std::min(window.x / scene.x, window.y / scene.y);
    const Vec2 shown = glm::max(glm::round(scene * scale), Vec2(1));
    const Vec2 corner = glm::floor((window - shown) / 2.0F);
    return {corner.x, corner.y, shown.x, shown.y};
}

Vec2 Screen::FromWindow(Vec2 point) const {
    const Rect view = Viewport();
    // Points on the bars land outside the screen's range and are not clamped.
    return Vec2(point.x - view.x, view.YMax() - point.y) * (Size() / Vec2(view.width, view.height));
}

Vec2 Screen::ToWindow(Vec2 point) const {
    const Rect view = Viewport();
    const Vec2 scaled = point * (Vec2(view.width, view.height) / Size());
    return {view.x + scaled.x, view.YMax() - scaled.y};
}

std::vector<Screen::Capture> Screen::TakeCaptures() {
    // Leaves the list empty, so each capture is handed out once.
    return std::exchange(captures, {});
}

} // namespace fangrove
