/*
 * Turns the state of the level screen into a HudFrame, a plain record of texts, opacities and
 * places that drawing code can read without asking the game again. ComposeHud makes a Composer for
 * a single frame, and each of its steps fills in its own part. Overlay has to run before Titles,
 * which reads the box opacity. A step that returns early leaves its fields at their defaults, and
 * for a text or a button that means opacity 0, so it is not drawn.
 */
#include "screens/level/hud_frame.h"

#include "game/persistent.h"
#include "gameplay/creatures/creature.h"
#include "gameplay/player_control.h"
#include "gui/text_renderer.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "screens/difficulty.h"
#include "screens/level/overlay_screen.h"
#include "screens/loading/prolonged_loading_screen.h"

#include <fmt/core.h>

#include <stdexcept>

namespace fangrove {
namespace {

using enum TextKey;

constexpr float multiplierFadeDuration = 0.5F;
constexpr float serumFadeDuration = 1;
constexpr float iconArrivalDuration = 0.35F;
constexpr float fleeTextDuration = 2.5F;
// The second text starts this many seconds after the first and takes as long to rise, so it ends
// at 3.5 seconds.
constexpr float secondFleeTextDelay = 1;
constexpr float glowPeriod = 1.5F;
constexpr float refusalDuration = 1.2F;
constexpr float refusalShakeWidth = 4;
constexpr float refusalShakesPerSecond = 5;

constexpr Color dimmedCoinTint{0.8125F, 0.8125F, 0.8125F};
/// The balance flashes in it when the coins have not covered a price.
constexpr Color refusedColor{0.5F, 0.24F, 0.19F, 0.5F};

/// From 0 at `start` to 1 after `duration`.
float Ramp(float time, float start, float duration) {
    // An infinite time gives 1, so a timer at infinity reads as a ramp that ended long ago.
    return Clamp01((time - start) / duration);
}

Color Glowing(Color color) {
    // The wave follows the global clock and not a timer of the overlay, so all glowing captions
    // pulse together. It is at its lightest when a period starts and at its darkest 0.75 seconds
    // later.
    const auto wave = static_cast<float>(std::cos(2 * pi * Time::Now() / glowPeriod));
    return Lerp(Lerp(color, Color::Black() * 0.5F, 0.5F), Lerp(color, Color::White() * 0.5F, 0.5F),
                0.5F * wave + 0.5F);
}

Color Dimmed(Color color) {
    // A quarter of the way to dark grey: a channel of 0.5 becomes 0.40625.
    return Lerp(color, Color{0.125F, 0.125F, 0.125F, 0.5F}, 0.25F);
}

std::string MultiplierText(TextKey format, float multiplier) {
    return FormatText(Game::LocalizedText(format), {multiplier});
}

class Composer {
public:
    explicit Composer(const OverlayScreen& screen) : screen(screen) {}

    HudFrame Compose() &&;

private:
    void Hints();
    void Titles();
    void Progress();
    void EncounterValue();
    void FleeTexts();
    void Money();
    void Overlay();
    void WalkingButtons();
    void BoxButtons();

    HudFrame::FleeText FleeText(std::string text, float delay) const;
    HudFrame::Button Look(const MenuScreen::Button& button, float opacity) const;

    const OverlayScreen& screen;
    // Members are initialised in the order of their declaration. As overlay reads state, and
    // baseColor reads game, neither may move above the one it reads.
    const LevelState& state = screen.State();
    const OverlayTimeline& overlay = state.overlay;
    const PlayerControl& player = *screen.player;
    // May be null, so a step that uses it must test it or be called after a test, as
    // EncounterValue is.
    const Creature* creature = screen.GetCreature();
    const Game& game = *Game::GetInstance();
    const Color baseColor = game.text->baseColor;
    // Read once, so that the balance and the test of the retry price agree within a frame.
    const int coins = Persistent::GetMoney();
    /// What the GUI pass draws would otherwise lie across the loading picture and its words.
    const float uncovered = 1 - screen.loadingScreen->Opacity();
    HudFrame frame;
};

HudFrame Composer::Compose() && {
    Overlay();
    Hints();
    Titles();
    Progress();
    Money();
    WalkingButtons();
    BoxButtons();
    if (overlay.curOverlay == OverlayType::ChickenPaused)
        FleeTexts();
    if (creature) {
        EncounterValue();
        // The ramp lets the danger in over the first 0.15 seconds of the overlay's timer instead
        // of at once.
        frame.dangerOpacity = Clamp01(creature->GetRiskAlpha() * creature->DangerCurve()) *
                              Ramp(overlay.overlayFadeInTimer, 0, 0.15F);
    }
    // The frame is a member, so without the move it would be copied. This empties the Composer,
    // which is why Compose can be called only on an rvalue.
    return std::move(frame);
}

void Composer::Hints() {
    // Set before the return below, because the compass stays in view while the player walks. Under
    // a box it follows the box's fade-out.
    frame.compassOpacity = uncovered * (overlay.HasBox() ? overlay.FadeOutProgress() : 1);
    if (screen.IsModal() || overlay.HasBox() || Game::IsTouched() || player.GetEncounter())
        return;
    frame.fingerArrowsOpacity = uncovered;
    // The arrows show at once, while the words take 2.5 seconds from the release to appear in
    // full.
    frame.fingerHintOpacity = Ramp(state.releasedTimer, 0, 2.5F);
}

void Composer::Titles() {
    // Continents count from 1, and a text's key is found by adding to the first one's. The keys of
    // each kind must therefore stay consecutive and in the order of the continents.
    const int continent = state.continentId - 1;
    frame.difficulty = Game::LocalizedText(INGAME_CONTINENT1_DIFFICULTY + continent);
    frame.difficultyColor = DifficultyTint(state.continentId, baseColor);
    if (screen.IsFadingOut())
        return;

    // Ramp takes a duration and not an end: the title is whole until 1.5 seconds and gone at 4.
    const float fade = Ramp(state.levelTitleTimer, 1.5F, 2.5F);
    // Its second line would lie across the top of a box and its first words.
    frame.levelTitle = {Game::LocalizedText(INGAME_CONTINENT1_TITLE + continent),
                        (1 - fade) * (1 - frame.boxOpacity)};
    if (creature && !overlay.HasBox()) {
        // In over half a second, whole until 1 second, half gone at 2 and gone at 3.
        const float time = creature->GetTimeApproached();
        frame.creatureTitle = {Game::GetCreatureTypeNameSingular(creature->GetCreatureTypeId()),
                               Ramp(time, 0, 0.5F) * (1 - Ramp(time, 1, 2))};
    }
}

void Composer::Progress() {
    const int score = game.GetAccumulatedScore();
    if (score < 0)
        throw std::logic_error(fmt::format("Invalid score to draw: {}", score));
    frame.score = FormatThousands(score);

    // With 2 doses left the list is 1, 1 and a third value that falls to 0 within a second, which
    // is the dose just used. A negative count leaves the list empty.
    if (const int left = game.GetSerumLeft(); left >= 0) {
        frame.doses.assign(left, 1);
        frame.doses.push_back(1 - Clamp01(state.serumFadeTimer / serumFadeDuration));
    }

    const EncounterRecord& record = state.encounters;
    for (std::size_t i = 0; i < frame.icons.size(); ++i)
        frame.icons[i].state = record.snakeIconState.at(i);
    // Counts from 1, with 0 for no result yet. Only the latest icon pops in; the others keep their
    // default arrival of 1.
    if (record.curSnakeState > 0)
        frame.icons.at(record.curSnakeState - 1).arrival =
            Clamp01(record.snakeIconTimer / iconArrivalDuration);
}

void Composer::EncounterValue() {
    // The inverse of the alpha that the map and dig buttons use, so the value comes in as they go
    // out.
    const float nearness = 1 - player.GetEncounterAlpha();
    const float risk = creature->GetRiskAlpha();
    const float change = Clamp01(state.multiplierFadeTimer / multiplierFadeDuration);
    const int index = creature->GetMultiplierIndex();
    const auto multiplier = [this](int at) {
        return MultiplierText(INGAME_MULTIPLIER_FORMAT, creature->GetScoreMultiplier(at));
    };

    HudFrame::EncounterValue& value = frame.encounterValue;
    value.points = {FormatThousands(creature->ComputePointAward(risk, 1)), nearness};
    value.pointsScale = risk * 0.5F + 0.5F;
    value.slideIn = SmoothStep(0, 1, nearness);
    value.multiplierChange = change;
    value.newMultiplier = {multiplier(index), nearness * change};
    // The first multiplier has none before it. Otherwise the two cross-fade: at a change of 0.25
    // the old one still has three quarters of the opacity.
    if (index >= 1)
        value.oldMultiplier = {multiplier(index - 1), nearness * (1 - change)};
}

void Composer::FleeTexts() {
    frame.fleeTexts[0] = FleeText(Game::LocalizedText(OVERLAY_TOOEARLYCHICKEN1_TEXT), 0);
    if (creature)
        frame.fleeTexts[1] = FleeText(
            MultiplierText(OVERLAY_TOOEARLYCHICKEN2_FORMAT, creature->GetScoreMultiplier()),
            secondFleeTextDelay);
}

HudFrame::FleeText Composer::FleeText(std::string text, float delay) const {
    const float rise = Ramp(overlay.overlayFadeInTimer, delay, fleeTextDuration);
    // Fades in during the first tenth of the rise and out over all of it, so at a rise of 0.05 it
    // is 0.5 * 0.95 = 0.475. A touch wipes it out within a quarter of a second.
    const float opacity = Ramp(rise, 0, 0.1F) * (1 - rise) * (1 - Clamp01(4 * state.touchedTimer));
    return {{std::move(text), opacity}, rise};
}

void Composer::Money() {
    const int award = state.money.moneyAdditionAmount;
    const float time = state.money.moneyAdditionTimer;
    // The stored balance already holds the award, so the part not yet counted is taken off again.
    // With 120 coins after an award of 50, the display reads 70 until 0.5 seconds, 95 at 1 second
    // and 120 from 1.5 seconds on.
    const float uncounted = static_cast<float>(award) * (1 - Ramp(time, 0.5F, 1));
    frame.balance = FormatThousands(static_cast<double>(coins) - uncounted);
    if (award > 0) {
        frame.moneyAddition = {"+" + FormatThousands(award),
                               Clamp01(time) * (1 - Ramp(time, 1, 2))};
        // At infinity there is no moment of the shower to show, so the time stays unset.
        if (!screen.IsFadingOut() && overlay.HasBox() && time != infinity)
            frame.coinShowerTime = time;
    }

    const float refusal = 1 - Clamp01(state.refusalTimer / refusalDuration);
    frame.balanceColor = Lerp(baseColor, refusedColor, 3 * refusal);
    // The squared refusal makes the shake die down quickly: halfway through, its width is 4 * 0.25
    // = 1 unit. The sine starts from 0, so the balance does not jump at first.
    if (refusal > 0)
        frame.refusalShake = refusalShakeWidth * refusal * refusal *
                             std::sin(2 * pi * refusalShakesPerSecond * state.refusalTimer);
}

void Composer::Overlay() {
    frame.overlayType = overlay.curOverlay;
    if (!overlay.HasBox())
        return;
    frame.overlay = ComposeOverlay(state, player, *screen.onGUIElements, screen.useMeshGUI);
    frame.boxOpacity = screen.OverlayAlpha();
    // Having a value here is what makes the drawing code show the shout in place of the box.
    if (overlay.IsShouting())
        frame.shoutoutProgress = overlay.overlayFadeInTimer / overlay.overlayDelay;
}

void Composer::WalkingButtons() {
    frame.backButton = Look(screen.BackButton(), state.buttonAlpha * uncovered);
    if (!screen.IsQuestButtonsAvailable())
        return;
    // These keep at least half of the encounter's alpha when buttonAlpha is 0, whereas the back
    // button vanishes with it.
    const float opacity = player.GetEncounterAlpha() * (state.buttonAlpha * 0.5F + 0.5F);
    frame.mapButton = Look(screen.MapButton(), opacity);
    frame.digButton = Look(screen.DigButton(), state.hasShownMap ? opacity : 0);
}

void Composer::BoxButtons() {
    if (!overlay.HasBox())
        return;
    frame.continueButton = Look(screen.ContinueButton(), overlay.ButtonAlpha());
    if (overlay.curOverlay == OverlayType::OutcomeWon)
        frame.continueButton.captionColor = Glowing(baseColor);
    if (!overlay.IsOutcome())
        return;

    // Only a bite is worth taking back, and then only if the coins cover it.
    HudFrame::Button& retry = frame.retryButton;
    retry = Look(screen.RetryButton(), overlay.ButtonAlpha());
    // A bite that the coins do not cover matches neither case and keeps the plain colour from
    // Look.
    if (overlay.curOverlay != OverlayType::OutcomeBitten) {
        retry.captionColor = Dimmed(baseColor);
        retry.coinTint = dimmedCoinTint;
    } else if (coins >= Game::GetUndoPrice()) {
        retry.captionColor = Glowing(baseColor);
    }
}

HudFrame::Button Composer::Look(const MenuScreen::Button& button, float opacity) const {
    // Designated initialisers must follow the order of the fields in HudFrame::Button.
    return {.area = button.GetRect(),
            .opacity = opacity,
            .pressed = screen.DisplayButtonPressed(button),
            .enabled = button.IsEnabled(),
            .captionColor = baseColor};
}

} // namespace

HudFrame ComposeHud(const OverlayScreen& screen) {
    return Composer(screen).Compose();
}

} // namespace fangrove
