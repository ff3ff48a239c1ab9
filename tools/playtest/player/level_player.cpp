/*
 * Plays a continent by watching the scene and moving the pointer through Hand. PlayContinent is
 * the main loop: on each pass it deals with an overlay, a creature or a place to dig, and
 * otherwise walks on until one of these turns up. Fight, Flee and GetBitten all begin with
 * WalkToCombat, which leaves the finger down, and differ in when they lift it. The scene's load
 * count tells when the continent is over, since the objects looked up here go with their scene.
 */
#include "playtest/player/level_player.h"

#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "gameplay/walker/camera_control.h"

#include <algorithm>

namespace fangrove {

namespace {

/// Clear of every button, as a share of the screen.
const Vec2 openGround(0.62F, 0.62F);
constexpr double secondsToComeToRest = 1.1;

Creature* CurrentCreature() {
    const auto* player = Scene::Find<PlayerControl>();
    return player ? player->GetCreature() : nullptr;
}

bool IsInCombat() {
    const Creature* creature = CurrentCreature();
    // Relies on the order of the states: Begun and whatever follows it count as combat.
    return creature && creature->GetState() >= Creature::State::Begun;
}

bool HasOverlay() {
    const OverlayType overlay = LevelPlayer::LevelScreen().CurrentOverlay();
    return overlay != OverlayType::None && overlay != OverlayType::ChickenPaused;
}

float DistanceTo(float position) {
    return TreasureQuests::DistanceRoundLoop(Scene::Find<CameraControl>()->GetPosition(), position);
}

} // namespace

OverlayScreen& LevelPlayer::LevelScreen() {
    return *Handle<OverlayScreen>(Scene::Find<OverlayScreen>());
}

Creature& LevelPlayer::Opponent() {
    return *Handle<Creature>(CurrentCreature());
}

void LevelPlayer::Walk() {
    hand.Hold(openGround * Screen::Size());
}

void LevelPlayer::LiftAndStep() {
    hand.Lift();
    hand.Step();
}

void LevelPlayer::WalkToCombat() {
    hand.WaitUntil(IsInCombat, "a combat", [this] { Walk(); });
}

void LevelPlayer::HoldUntil(const std::function<bool()>& condition, std::string_view what) {
    hand.WaitUntil(condition, what, [this] {
        // A hair nearer than it need be, so that full danger really is full.
        const float distance =
            0.99F * Lerp(Creature::accuracyDistMax, Creature::accuracyDistMin, skill.danger);
        // The head moves, so the point is worked out anew for each frame. The distance is a share
        // of the shorter side: at 1600 by 900, 0.1 puts the finger 90 pixels to the right of the
        // head. The y is flipped because Hand counts from the top.
        const Vec2 head = Camera::Main().WorldToScreenPoint(Opponent().head->Position());
        hand.Hold({head.x + distance * std::min(Screen::Width(), Screen::Height()),
                   Screen::Height() - head.y});
    });
}

void LevelPlayer::HoldUntilLunge() {
    HoldUntil(
        [] {
            // A combat can end without a lunge, and waiting for one would then run into
            // PlayerStuck.
            return Opponent().HasCombatEnded() ||
                   (Opponent().GetState() == Creature::State::Attacked &&
                    Opponent().ComputeReactionDelay() >= 0);
        },
        "a lunge");
}

void LevelPlayer::Fight() {
    WalkToCombat();
    HoldUntilLunge();
    const float spread = std::uniform_real_distribution(-1.0F, 1.0F)(chance) * skill.reactionSpread;
    // Now less the delay is the moment the lunge began. Seen at 10.05 with a delay of 0.05, a
    // reaction time of 0.2 and no spread, the release falls at 10.2.
    const double release =
        Time::Now() - Opponent().ComputeReactionDelay() + skill.reactionTime + spread;
    // The frame that sees the release is the first to begin after it.
    hand.WaitUntil([&] { return Time::Now() + Time::Delta() >= release; }, "the reaction");
    LiftAndStep();
}

void LevelPlayer::Flee() {
    constexpr double longEnoughToCount = 0.3;
    WalkToCombat();
    hand.Wait(longEnoughToCount);
    LiftAndStep();
}

void LevelPlayer::GetBitten() {
    WalkToCombat();
    HoldUntil([] { return Opponent().HasCombatEnded(); }, "a bite");
    LiftAndStep();
}

void LevelPlayer::HurryOverlay() {
    hand.WaitUntil([] { return LevelScreen().ContinueButton().IsEnabled(); }, "Continue",
                   [this] {
                       if (skill.hurries)
                           hand.Click(Screen::Size() / 2.0F);
                   });
}

void LevelPlayer::Continue() {
    HurryOverlay();
    // Remembered because another overlay may follow directly. A change of overlay is enough, and
    // the caller deals with the next one.
    const OverlayType shown = LevelScreen().CurrentOverlay();
    hand.Click(LevelScreen().ContinueButton());
    hand.WaitUntil([&] { return LevelScreen().CurrentOverlay() != shown; }, "the overlay to go");
    // The path goes on in the frame after.
    hand.Step();
}

void LevelPlayer::Dig() {
    // Without a Dig button to press, the map is opened first and its overlay dismissed.
    if (!LevelScreen().DigButton().IsEnabled()) {
        hand.Click(LevelScreen().MapButton());
        Continue();
    }
    hand.Click(LevelScreen().DigButton());
}

bool LevelPlayer::ShouldDigHere() const {
    // It coasts on a little after the finger lifts, so it stops short of the range's far end.
    constexpr float margin = 0.8F;
    return skill.digs && LevelScreen().MapButton().IsEnabled() &&
           Persistent::GetMoney() >= TreasureQuests::DigPrice &&
           DistanceTo(TreasureQuests::GetQuestLocation()) < margin * TreasureQuests::DigRange;
}

bool LevelPlayer::PlayContinent() {
    const long scene = Scene::LoadCount();
    const auto hasEnded = [&] { return Scene::LoadCount() != scene; };
    bool won = false;
    hand.WaitUntil([] { return Time::SinceSceneLoad() > 0; }, "the level to start");
    // The end is tested first, as LevelScreen throws once the scene has none.
    while (!hasEnded() && !LevelScreen().IsModal()) {
        if (HasOverlay()) {
            const OverlayType overlay = LevelScreen().CurrentOverlay();
            // Noted before Continue dismisses the overlay, and kept through any later ones.
            // Finding a map counts as a win.
            won = won || overlay == OverlayType::LevelWon || overlay == OverlayType::MapFound;
            Continue();
        } else if (CurrentCreature()) {
            Fight();
        } else if (ShouldDigHere()) {
            hand.Lift();
            hand.Wait(secondsToComeToRest);
            // Looked at again after coasting, since a creature may have appeared or the spot slid
            // out of range.
            if (!CurrentCreature() && ShouldDigHere())
                Dig();
        } else {
            hand.WaitUntil([this] { return CurrentCreature() || ShouldDigHere(); }, "a creature",
                           [this] { Walk(); });
        }
    }
    hand.WaitUntil(hasEnded, "the level to end");
    return won;
}

} // namespace fangrove
