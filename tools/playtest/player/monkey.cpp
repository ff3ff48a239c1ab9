/*
 * Feeds random input to the runtime, in window coordinates and without caring whether it makes
 * sense. Act picks one kind of act by weight, and each of them works by injecting events and
 * letting Pass run the frames between. Pass also gives each frame a random length and calls
 * onFrame, so whoever listens sees every frame the monkey causes. CalmDown must come last, to
 * leave the clock steady for another player.
 */
#include "playtest/player/monkey.h"

#include "screens/level/overlay_screen.h"
#include "views/achievements/fangrove_achievement_system.h"

namespace fangrove {

namespace {

constexpr int shortestFrameMs = 1;
constexpr int longestFrameMs = 100;
/// Long enough to walk to a creature and be bitten.
constexpr int longestHold = 300;

} // namespace

Monkey::Monkey(Runtime& runtime, HeadlessWindow& window, SteppedClock& clock, std::uint32_t seed,
               std::function<void()> onFrame)
    : runtime(runtime), window(window), clock(clock), chance(seed), onFrame(std::move(onFrame)) {}

void Monkey::Act() {
    // Of 100 throws, 35 aim at a button, 20 tap anywhere, 15 hold, 10 drag, 8 type, 4 resize and 3
    // minimise. The other 5 only let time pass.
    const int dice = Between(0, 99);
    if (dice < 35)
        Press(AnyButton(), Between(0, 3));
    else if (dice < 55)
        Press(AnyPoint(), Between(0, 3));
    else if (dice < 70)
        Press(AnyPoint(), Between(0, longestHold));
    else if (dice < 80)
        Drag();
    else if (dice < 88)
        Type();
    else if (dice < 92)
        Resize();
    else if (dice < 95)
        Minimise();
    // May be no frames at all, so that two acts can fall into the same frame.
    Pass(Between(0, 12));
}

void Monkey::CalmDown() {
    runtime.Inject(FocusLost{});
    // The input may be some frames behind.
    Pass(longestHold);
    // A default clock supplies the usual frame time. This has to follow Pass, which overwrites it
    // in each frame.
    clock.frameTime = SteppedClock().frameTime;
}

void Monkey::Pass(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        clock.frameTime = Between(shortestFrameMs, longestFrameMs) / 1000.0;
        runtime.RunFrame();
        onFrame();
    }
}

/// A dragged pointer can leave the window.
Vec2 Monkey::AnyPoint() {
    constexpr int margin = 20;
    return {Between(-margin, window.size.width + margin),
            Between(-margin, window.size.height + margin)};
}

/// Enabled or not.
Vec2 Monkey::AnyButton() {
    // A screen makes its buttons as it starts.
    if (Time::SinceSceneLoad() == 0)
        return AnyPoint();
    // Left to take a level's back button as often as any other, it would never meet a creature.
    const auto* level = Scene::Find<OverlayScreen>();
    // Between includes both ends, so the back button is left out 40 times in 41.
    const auto* spared = level && Between(0, 40) > 0 ? &level->BackButton() : nullptr;

    std::vector<Vec2> centers;
    for (const MenuScreen* screen : Scene::FindAll<MenuScreen>())
        for (const MenuScreen::Button* button : screen->Buttons())
            if (button != spared)
                centers.push_back(button->GetRect().Center());
    if (const auto* list = Scene::Find<FangroveAchievementSystem>())
        centers.push_back(list->CloseButtonRect().Center());
    if (centers.empty())
        return AnyPoint();
    const Vec2 center = centers[Between(0, static_cast<int>(centers.size()) - 1)];
    // Button rectangles count y from the top, ToWindow from the bottom.
    return runtime.ToWindow({center.x, Screen::Height() - center.y});
}

void Monkey::Press(Vec2 windowPoint, int frames) {
    runtime.Inject(PointerChanged{windowPoint, true});
    Pass(frames);
    // Once in 21 presses the focus goes first, and the release arrives after it.
    if (Between(0, 20) == 0)
        runtime.Inject(FocusLost{});
    runtime.Inject(PointerChanged{windowPoint, false});
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    const int steps = Between(1, 40);
    runtime.Inject(PointerChanged{from, true});
    // The last step gives a share of exactly 1, so the drag ends on `to`. Four steps go to 0.25,
    // 0.5, 0.75 and 1.
    for (int step = 1; step <= steps; ++step) {
        Pass(1);
        runtime.Inject(
            PointerMoved{Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
    }
    // Now and then the finger stays down through whatever comes next.
    if (Between(0, 4) > 0)
        runtime.Inject(PointerChanged{to, false});
}

void Monkey::Type() {
    const Key key = Between(0, 9) == 0 ? Key::Escape : static_cast<Key>(Between(1, 3));
    runtime.Inject(KeyChanged{key, true});
    // Either a letter with a backspace and a line break, or a character of several bytes.
    runtime.Inject(TextTyped{Between(0, 1) == 0 ? "a\b\n" : "蛇"});
    Pass(Between(0, 30));
    runtime.Inject(KeyChanged{key, false});
}

void Monkey::Resize() {
    window.size = {Between(480, 2560), Between(320, 1440)};
}

void Monkey::Minimise() {
    runtime.Inject(FocusLost{});
    window.minimised = true;
    Pass(Between(1, 5));
    // Must be undone here, as nothing else in the monkey restores the window.
    window.minimised = false;
}

} // namespace fangrove
