/*
 * Photographs the achievements list at five scroll positions and then the login dialog. A few
 * catches go into the save before the list opens, so that it has progress to show. The pictures
 * depend on their order, as each scroll goes on from where the last one stopped.
 */
#include "game/game.h"
#include "game/persistent.h"
#include "online/facebook/facebook.h"
#include "playtest/shots/studio.h"
#include "views/ui/window.h"

namespace fangrove {
namespace {

/// Drags the list by a share of the screen's height, and keeps hold of it.
void Drag(Hand& hand, float share) {
    // Letting go first makes this a new stroke. A share of 0.4 moves the hand from 0.4 to 0.8 of
    // the height, and -0.5 from 0.85 to 0.35.
    hand.Lift();
    hand.Step();
    for (const float y : {0.6F - share / 2, 0.6F + share / 2}) {
        hand.Hold(Screen::Size() * Vec2(0.5F, y));
        hand.Step();
    }
}

// Each catch counts twice, for its species and for the total over all species.
void CatchSome(int typeId, int count) {
    for (int i = 0; i < count; ++i) {
        Persistent::ReportCreatureTypeCaught(typeId);
        Persistent::ReportCreatureTypeCaught(Levels::anyCreatureType);
    }
}

} // namespace

void ShootDialogs(Studio& studio) {
    CatchSome(0, 10);
    CatchSome(1, 8);
    CatchSome(2, 5);
    studio.runtime.Open(Game::GetAchievementsName());
    studio.Take("achievements_1_top");

    Hand& hand = studio.player.hand;
    Drag(hand, 0.4F);
    studio.Take("achievements_2_stretched");
    const auto scrollOn = [&](int strokes) {
        for (int stroke = 0; stroke < strokes; ++stroke)
            Drag(hand, -0.5F);
        hand.Lift();
        hand.Wait(0.5);
    };
    scrollOn(3);
    studio.Take("achievements_3_snakes");
    scrollOn(4);
    studio.Take("achievements_4_spiders");
    scrollOn(10);
    studio.Take("achievements_5_end");

    ui::Window::rootWindow->setVisible(false);
    FB::Facebook::Authorize("");
    hand.Step();
    studio.Take("login_dialog");
}

} // namespace fangrove
