/*
 * Presents earned achievements one at a time: a coin shower and a flash, then a ribbon across
 * which the texts slide. Display starts two timers, UpdateOverlay advances them, and everything
 * drawn is computed from them. UpdateGUI serves the mesh path and TryDrawOverlay the immediate
 * one, and both share the same opacity and position functions. Achievements that arrive meanwhile
 * wait in a queue, and an award's coins are paid out when its display ends.
 */
#include "screens/level/achievement_overlay.h"

#include "game/rez.h"
#include "gui/text_renderer.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene_object.h"
#include "screens/level/level_layout.h"
#include "screens/level/overlay_screen.h"

namespace fangrove {
namespace {

constexpr int coinNumber = 50;
constexpr float coinSize = 32;
/// The shower and the flash have the screen to themselves for this long.
constexpr float leadIn = 0.5F;
constexpr float showerDelay = 0.25F;
constexpr float fadeInDuration = 0.5F;
constexpr float fadeOutDuration = 0.5F;
constexpr float itemSlideInDuration = 0.5F;
constexpr float itemHoldDuration = 5;
constexpr float itemSlideOutDuration = 0.5F;
constexpr float itemDuration = itemSlideInDuration + itemHoldDuration + itemSlideOutDuration;
// The items take 0.5 + 5 + 0.5 = 6 seconds and the ribbon's fades one more, which makes 7. With
// the lead-in, an achievement occupies the overlay for 7.5 seconds.
constexpr float totalDuration = fadeInDuration + itemDuration + fadeOutDuration;

constexpr float meshRibbonOpacity = 0.75F;
/// The frame in which the coin faces the player.
constexpr int facingCoinFrame = 7;
constexpr float awardCoinTurns = 5;

/// Eases from -1 to 0, holds there, and eases on to 1.
float SmoothedSignedTrapezAlpha(float time, float fadeIn, float hold, float fadeOut) {
    // The sum of two eased steps, of which only one moves at a time. With 0.5, 6 and 0.5 seconds
    // it is -1 at 0, 0 from 0.5 to 6.5, and 1 at 7.
    return SmoothStep(-1, 0, time / fadeIn) + SmoothStep(0, 1, (time - fadeIn - hold) / fadeOut);
}

void TryPlay(const Handle<AudioSource>& sound, std::string_view description) {
    // A missing sound costs only a warning, and the display goes on.
    if (sound)
        sound->Play();
    else
        Log::Warning("Could not play sound: {}", description);
}

} // namespace

// The background colour and the coin pictures are read from the overlay screen here, so its
// onGUIElements must be set before this is constructed.
AchievementOverlay::AchievementOverlay(OverlayScreen& overlays)
    : overlays(overlays), flashTex(MenuScreen::CreateTexture(Color::White())),
      backTex(MenuScreen::CreateTexture(overlays.onGUIElements->achievementsBackgroundColor)),
      coins(overlays.onGUIElements->coinTexes, Rez::RectCoveringEntireScreen()) {
    coins.SetFallDurationRange(0.75F, 1.5F);
    coins.SetSpawnDuration(2.5F);
}

void AchievementOverlay::AddNewAchievement(const Achievement& achievement) {
    // Only the address is kept, both in the queue and in `displayed`, so the achievement must
    // outlive its own display.
    if (displayed)
        queue.push(&achievement);
    else
        Display(achievement);
}

void AchievementOverlay::Display(const Achievement& achievement) {
    displayed = &achievement;
    // Negative during the lead-in, so that the ribbon's fade begins at 0. The waterfall's timer
    // starts at 0 and therefore runs half a second ahead.
    displayTimer = -leadIn;
    coinWaterfallTimer = 0;
    coins.Initialize(coinNumber);
    overlays.meshGUI->coinWaterfall->Initialize(coinNumber);
}

void AchievementOverlay::DisplayNext() {
    if (!displayed)
        return;
    // The exchange clears `displayed` while handing over its coins, so with an empty queue the
    // overlay is idle again.
    overlays.AddMoneyAward(std::exchange(displayed, nullptr)->coinAward);
    if (queue.empty())
        return;
    Display(*queue.front());
    queue.pop();
}

void AchievementOverlay::UpdateOverlay() {
    if (!displayed)
        return;
    const float before = displayTimer;
    displayTimer += Time::Delta();
    coinWaterfallTimer += Time::Delta();

    // True in the one frame whose step contains the moment. The start of the step counts and its
    // end does not, so a moment on the border of two frames fires once, and -leadIn, where the
    // timer starts, fires in the first step.
    const auto hasJustPassed = [&](float time) { return before <= time && displayTimer > time; };
    if (hasJustPassed(-leadIn))
        TryPlay(overlays.sounds.audioCoinShower, "shower sound");
    if (hasJustPassed(0))
        TryPlay(overlays.sounds.audioAchievementAnnounce1, "achieve sound1");
    if (hasJustPassed(fadeInDuration + itemSlideInDuration))
        TryPlay(overlays.sounds.audioAchievementAnnounce2, "achieve sound2");
    if (displayTimer > totalDuration)
        DisplayNext();
}

float AchievementOverlay::FlashOpacity() const {
    // Rises to one half within 0.25 seconds, then falls in a straight line to nothing at 1.25
    // seconds.
    return Clamp01(4 * coinWaterfallTimer) * (1 - Clamp01(coinWaterfallTimer - showerDelay)) / 2;
}

float AchievementOverlay::RibbonOpacity() const {
    // The curve is 0 while the ribbon is fully shown and -1 or 1 at the ends, so its distance from
    // 0 is the transparency. The ribbon stays invisible through the lead-in.
    return 1 - std::abs(SmoothedSignedTrapezAlpha(displayTimer, fadeInDuration, itemDuration,
                                                  fadeOutDuration));
}

float AchievementOverlay::TextPosition() const {
    // -1 before the texts enter, 0 while they rest in the middle, from second 1 to 6, and 1 once
    // they have left at 6.5.
    return SmoothedSignedTrapezAlpha(displayTimer - fadeInDuration, itemSlideInDuration,
                                     itemHoldDuration, itemSlideOutDuration);
}

void AchievementOverlay::UpdateGUI(const InGameContainer& gui) const {
    // Everything is hidden first and then shown again as needed, so parts that have faded out, or
    // a display that has ended, do not linger.
    gui.achievementRoot->SetActiveWithDescendants(false);
    gui.coinWaterfall->Object().SetActiveWithDescendants(false);
    if (!displayed)
        return;

    gui.coinWaterfall->UpdateGUI(coinWaterfallTimer - showerDelay);
    if (FlashOpacity() > 0)
        MenuScreen::DisplayMeshGUI(*gui.achievementWhiteFlash, FlashOpacity());
    if (RibbonOpacity() > 0)
        MenuScreen::DisplayMeshGUI(*gui.achievementRibbon, meshRibbonOpacity * RibbonOpacity());

    gui.achievementSlider->SetActiveWithDescendants(true);
    // At -1 the slider stands at twice the limit's local position, at 0 on its parent's origin,
    // and at 1 at twice the limit on the opposite side.
    gui.achievementSlider->SetLocalPosition(-2 * TextPosition() *
                                            gui.achievementSliderLimit->LocalPosition());
    gui.achievementHeaderText->UpdateText(Game::LocalizedText(TextKey::ACHIEVEMENT_HEADER));
    gui.achievementNameText->UpdateText(displayed->title);
    gui.achievementAwardText->UpdateText(
        FormatText(Game::LocalizedText(TextKey::ACHIEVEMENT_AWARD_FORMAT), {displayed->coinAward}));
}

void AchievementOverlay::TryDrawOverlay() const {
    if (!displayed)
        return;
    // The order of drawing is the order of layers: coins, flash, ribbon, then texts.
    coins.DrawWaterfall(coinWaterfallTimer - showerDelay, coinSize * Rez::BorderedScale());
    MenuScreen::TryDrawFadeOverlay(FlashOpacity(), flashTex);

    Rect ribbon = Rez::RectFrom480x320Bordered(LevelLayout::achievementRibbon);
    // The ribbon keeps its height and vertical place from the layout but spans the whole screen,
    // beyond the canvas's borders.
    ribbon.x = 0;
    ribbon.width = Screen::Width();
    MenuScreen::TryDrawFadeOverlay(RibbonOpacity(), backTex, ribbon);
    // The centre moves from 1.5 screen widths, off to the right, through 0.5 in the middle to
    // -0.5, off to the left.
    DrawItems({(0.5F - TextPosition()) * ribbon.width, ribbon.Center().y});
}

void AchievementOverlay::DrawItems(Vec2 center) const {
    TextRenderer& text = *Game::GetInstance()->text;
    const float unit = Rez::BorderedScale();
    const float scale = 0.16F * unit;
    const float x = center.x;
    const float y = center.y - 8 * unit;
    text.DrawTextLineSmall(1.0F, x, y, 0.12F * unit,
                           Game::LocalizedText(TextKey::ACHIEVEMENT_HEADER), 0.5F, 2.5F);
    text.DrawTextLineMedium(1.0F, x, y, scale, displayed->title, 0.5F, 0.5F);
    // The rectangle of the drawn text is kept, because the coin is placed just after its right
    // end.
    const Rect award = text.DrawTextLineMedium(
        1.0F, x - 8 * unit, y, scale, "+" + std::to_string(displayed->coinAward), 0.5F, -1.5F);

    const std::vector<TexturePtr>& frames = overlays.onGUIElements->coinTexes;
    // The coin starts turning at 1.5 seconds and stops at 6, just as the texts begin to slide out.
    const float turns = SmoothStep(0, awardCoinTurns, (displayTimer - fadeInDuration - 1) / 4.5F);
    // Five turns are a whole multiple of the frame count, so the coin starts and ends on the
    // facing frame. With 16 frames the last index is 80 + 7 = 87, which wraps to 7. The list must
    // not be empty, as its size is the divisor.
    const int frame = RoundToInt(turns * static_cast<float>(frames.size())) + facingCoinFrame;
    Gui::DrawTexture({award.XMax() + unit, award.Center().y - 7.5F * unit, 16 * unit, 16 * unit},
                     frames.at(frame % frames.size()), Color::White());
}

} // namespace fangrove
