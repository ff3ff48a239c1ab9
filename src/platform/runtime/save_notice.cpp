#include "platform/runtime/save_notice.h"

#include "platform/draw/gui.h"
#include "platform/draw/screen.h"

#include <algorithm>
#include <limits>

namespace fangrove {

namespace {

constexpr float fadeSeconds = 0.4F;
/// Where the line stands, and how tall it is, in heights of the screen. At the top and in the
/// middle it covers no button, and no more than the edge of a title.
constexpr float lineCentre = 0.065F;
constexpr float lineHeight = 0.05F;
/// The dark band behind the line reaches this far past it, in heights of the line.
constexpr float bandMargin = 0.35F;
constexpr float bandOpacity = 0.7F;
constexpr int topmost = std::numeric_limits<int>::min();

} // namespace

void SaveNotice::Note(bool saved, double now) {
    if (saved == saving)
        return;
    saving = saved;
    shownLine = saved ? &Wording::savedAgain : &Wording::cannotSave;
    shownAt = now;
}

void SaveNotice::Draw(double now) const {
    const auto age = static_cast<float>(now - shownAt);
    if (!shownLine || !wording.write || !(age < shownSeconds))
        return;
    const float opacity =
        std::clamp(std::min(age, static_cast<float>(shownSeconds) - age) / fadeSeconds, 0.0F, 1.0F);
    const Vec2 screen = Screen::Size();
    const Vec2 centre{screen.x / 2, screen.y * lineCentre};
    const float height = screen.y * lineHeight;

    Gui::BeginTurn();
    Gui::SetDepth(topmost);
    const Rect line = wording.write(wording.*shownLine, centre, height, opacity);
    if (!(line.width > 0))
        return;
    // Drawn after the line, and so one step deeper to lie behind it.
    const float margin = height * bandMargin;
    Gui::SetDepth(topmost + 1);
    Gui::DrawTexture(
        {line.x - 2 * margin, line.y - margin, line.width + 4 * margin, line.height + 2 * margin},
        white, Color::Black(bandOpacity * opacity));
}

} // namespace fangrove
