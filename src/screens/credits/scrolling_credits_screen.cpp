/*
 * Scrolls a fixed table of credits up over the picture and starts the fade-out once the list has
 * passed the top of the canvas. MenuUpdate advances the time, and ListTop turns it into a height
 * on the canvas. Both the end check and the drawing add up HeightOf from there, so they agree on
 * where each entry lies.
 */
#include "screens/credits/scrolling_credits_screen.h"

#include "game/rez.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/draw/screen.h"
#include "screens/menu_drawing.h"

namespace fangrove {
namespace {

struct Credit {
    std::string_view title;
    std::string_view names;
};

constexpr std::string_view team = "The Fangrove team";
constexpr auto credits = std::to_array<Credit>({
    {"Executive Producer", team},
    {"Project Manager", team},
    {"Lead Programmer", team},
    {"Game Programmer", team},
    {"Snake Models\n& Animation", team},
    {"Environment, Lighting\n& Graphic Design", team},
    {"Sound Design & Music", team},
    {"Webmire Graphics", team},
    {"3D Graphics Assistants", team},
    {"Marketing & User testing", team},
    {"Social Media Marketing", team},
    {"Chinese Translation", team},
    {"Thanks To", "SDL, OpenAL Soft, GLM\n"
                  "tinygltf, stb, SQLite\n"
                  "libcurl, libxml2\n"
                  "nlohmann/json\n"
                  "fmt, spdlog\n"
                  "Blender, FluidSynth\n"
                  "Averia Serif (font)\n"
                  "LXGW WenKai (font)\n"
                  "FluidR3 GM (sound font)\n"
                  "Natural Earth (map data)"},
    {"And to you,", "for playing."},
});

// The longest line of either column ends well inside the canvas, so neither needs a width.
constexpr Label titleColumn{
    .x = 224, .anchor = TextAnchor::MiddleRight, .scale = 0.12F, .map = FontMap::Medium};
constexpr Label nameColumn{
    .x = 256, .anchor = TextAnchor::MiddleLeft, .scale = 0.12F, .map = FontMap::Medium};
constexpr float lineStep = 16;
constexpr float entryGap = 24;

// Pixels divided by pixels per canvas unit. The result can differ from 320 when the screen has
// another shape than the canvas.
float ScreenHeightInUnits() {
    return Screen::Height() / Rez::BorderedScale();
}

float HeightOf(const Credit& credit) {
    // The longer column decides, so neither runs into the next entry. Ten lines of names beside a
    // one-line title take 10 * 16 + 24 = 184 units.
    const std::size_t lines =
        std::max(SplitLines(credit.title).size(), SplitLines(credit.names).size());
    return static_cast<float>(lines) * lineStep + entryGap;
}

void DrawColumn(Label place, std::string_view lines) {
    const float halfHeight = ScreenHeightInUnits() / 2;
    for (const std::string_view line : SplitLines(lines)) {
        // Skips lines out of sight, with one line to spare at either edge. On a screen 320 units
        // high, a line is drawn while its y is between -16 and 336.
        if (std::abs(place.y - Rez::targetHeight / 2) < halfHeight + lineStep)
            DrawLabel(place, line);
        place.y += lineStep;
    }
}

} // namespace

float ScrollingCreditsScreen::ListTop() const {
    // Starts one screen height down and rises by 320 * 0.1 = 32 units per second at the default
    // speed.
    return ScreenHeightInUnits() - Rez::targetHeight * scrollSpeed * displayTime;
}

void ScrollingCreditsScreen::MenuUpdate() {
    displayTime += Time::Delta();
    CreditsScreen::MenuUpdate();

    float listBottom = ListTop();
    for (const Credit& credit : credits)
        listBottom += HeightOf(credit);
    // The entries add up to 736 units, so on a screen 320 units high this happens after (320 +
    // 736) / 32 = 33 seconds. A fade that a touch has already begun is left to run.
    if (listBottom < 0 && !IsFadingOut())
        sceneFadeOutTimer = 0;
}

void ScrollingCreditsScreen::DrawOverPicture() const {
    float y = ListTop();
    for (const Credit& credit : credits) {
        DrawColumn(titleColumn.Moved(0, y), credit.title);
        DrawColumn(nameColumn.Moved(0, y), credit.names);
        y += HeightOf(credit);
    }
}

} // namespace fangrove
