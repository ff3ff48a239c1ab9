/*
 * Gives SaveNotice its two lines in the player's language and a function that writes them, once,
 * when the component starts.
 */
#include "screens/notices/save_notice_wording.h"

#include "game/game.h"
#include "gui/text_renderer.h"
#include "platform/draw/screen.h"
#include "platform/runtime/save_notice.h"

namespace fangrove {

namespace {

/// The notice leaves this much of the screen's width free on either side.
constexpr float sideMargin = 0.05F;

Rect Write(TextRenderer& text, std::string_view line, Vec2 centre, float height, float opacity) {
    // Dividing by the line height at scale 1 turns the wanted height into a scale. FitScale then
    // keeps the line within 90% of the screen's width, 900 pixels of 1000.
    const float scale = text.FitScale(line, height / TextRenderer::LineHeight(1),
                                      Screen::Width() * (1 - 2 * sideMargin));
    return text.DrawTextLineMedium(opacity, centre.x, centre.y, scale, line, 0.5F, 0.5F);
}

} // namespace

void SaveNoticeWording::Start() {
    SaveNotice::SetWording(
        {.cannotSave = Game::LocalizedText(cannotSaveLine.key, cannotSaveLine.english),
         .savedAgain = Game::LocalizedText(savedAgainLine.key, savedAgainLine.english),
         .write = [text = Game::GetInstance()->text](std::string_view line, Vec2 centre,
                                                     float height, float opacity) {
             // Without a text drawer nothing is written and the covered area is empty.
             return text ? Write(*text, line, centre, height, opacity) : Rect{};
         }});
}

} // namespace fangrove
