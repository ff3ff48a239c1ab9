/*
 * Runs a level's overlays from the shout-out to their dismissal and draws the display around them.
 * Show starts an overlay with a fresh timeline; Update advances the timers and, once every item is
 * there, gives the coins, the achievements and the buttons their turn. LateUpdate composes one
 * HudFrame from the state, and OnGUI draws from it and judges by its duration when the overlay is
 * complete. After the fade-out, RemoveOverlay hands over to the player object or opens the next
 * overlay. Start has to run first, since it fills optionals that other methods dereference
 * unchecked.
 */
#include "screens/level/overlay_screen.h"

#include "game/cfg.h"
#include "game/persistent.h"
#include "game/rez.h"
#include "game/treasure_quests.h"
#include "gameplay/creatures/creature.h"
#include "gameplay/player_control.h"
#include "gameplay/snake_event.h"
#include "gameplay/walker/camera_control.h"
#include "online/server_log.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/draw/camera.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "screens/level/immediate_hud.h"
#include "screens/loading/prolonged_loading_screen.h"

#include <stdexcept>

namespace fangrove {
namespace {

constexpr float sceneFadeSpeed = 2;
constexpr float buttonFadeInRate = 2;
constexpr float buttonFadeOutRate = 4;
/// After a bite the view springs open in this time.
constexpr float biteRecoilDuration = 0.1F;
constexpr float awardCoinSize = 24;

/// The column above the balance, through which an award's coins fall.
Rect AwardShowerArea() {
    // With a scale of 2 on a 960x640 screen this gives x 864, y 320, width 80 and height 320,
    // which leaves 16 pixels free at the right edge.
    const float unit = Rez::BorderedScale();
    return {Screen::Width() - 48 * unit, Screen::Height() / 2, 40 * unit, Screen::Height() / 2};
}

} // namespace

void OverlayScreen::Start() {
    MenuScreen::Start();
    sceneFadeInTimer = infinity;
    Cfg::TryDetectResolution();

    state.continentId = Game::GetInstance()->GetContinentId();
    state.levelId = Game::GetInstance()->GetLevelId();
    Log::Info("continentId:{}", state.continentId);

    achievements.emplace(*this);
    coins.emplace(onGUIElements->coinTexes, AwardShowerArea());
    meshHud.emplace(*meshGUI);
    BuildButtons();
}

void OverlayScreen::SnakeWon() {
    Show(OverlayType::OutcomeWon);
    state.encounters.Add(EncounterRecord::State::snakeStateWon);
}

// An escape goes into the record as a loss, just as a bite does.
void OverlayScreen::SnakeEscaped() {
    Show(OverlayType::OutcomeEscaped);
    state.encounters.Add(EncounterRecord::State::snakeStateLost);
}

void OverlayScreen::SnakeBitten() {
    Show(OverlayType::OutcomeBitten);
    state.encounters.Add(EncounterRecord::State::snakeStateLost);
}

void OverlayScreen::AddMoneyAward(int amount) {
    // Checked before anything changes, so a refused amount leaves balance and state as they were.
    // Zero is accepted.
    if (amount < 0)
        throw std::invalid_argument("Negative money award!");
    Game::AwardMoney(amount);
    // Stays at 0 until an overlay is complete. Show doesn't touch it, so Dig can add the award
    // just before it opens the overlay.
    state.money.moneyAdditionTimer = 0;
    state.money.moneyAdditionAmount = amount;
    coins->Initialize(amount);
}

void OverlayScreen::CheckAchievements() {
    for (const Achievement* earned : Game::GetInstance()->Achievements().CheckAchievements()) {
        achievements->AddNewAchievement(*earned);
        ServerLog::LogNewAchievement(earned->internalName, earned->coinAward,
                                     Persistent::GetMoney());
    }
}

void OverlayScreen::Show(OverlayType type, float delay) {
    // This also resets the timers that aren't named: fade-in to 0, completion and fade-out to
    // minus infinity.
    state.overlay = {.curOverlay = type, .overlayDelay = delay};
    state.money.playedMoneyCount = state.money.reachedMoneyCount = 0;
    // Otherwise a sound still waiting for the previous overlay would play over the new one.
    overlayDelayedAudio.reset();

    // ChickenPaused has no box, so neither Continue nor Retry can dismiss it; it stays until the
    // next Show.
    if (type == OverlayType::ChickenPaused)
        state.multiplierFadeTimer = 0;
    else
        player->PreparePath();
    // The dose that a bite costs stays on show until the player accepts the bite.
    if (type == OverlayType::OutcomeBitten)
        state.serumFadeTimer = -infinity;
    // Comes last, because it reads the new type and may set the delayed sound that was cleared
    // above.
    PlayOpeningSound();
}

void OverlayScreen::PlayOpeningSound() {
    switch (CurrentOverlay()) {
    case OverlayType::None:
    case OverlayType::MapShown:
        break;
    case OverlayType::ChickenPaused:
        return LevelSounds::TryPlay(sounds.audioChickenPaused);
    case OverlayType::LevelWon:
        return LevelSounds::TryPlay(sounds.audioLevelWon);
    case OverlayType::LevelLost:
        return LevelSounds::TryPlay(sounds.audioLevelLost);
    case OverlayType::OutcomeWon:
        return LevelSounds::TryPlay(sounds.audioOutcomeWon);
    case OverlayType::OutcomeBitten:
        return LevelSounds::TryPlay(sounds.audioOutcomeBitten);
    case OverlayType::OutcomeEscaped:
        return LevelSounds::TryPlay(sounds.audioOutcomeChicken);
    case OverlayType::MapFound:
        return LevelSounds::TryPlay(sounds.audioMapFound);
    case OverlayType::TreasureFoundBasicAfrica:
    case OverlayType::TreasureFoundBasicAustralia:
    case OverlayType::TreasureFoundRandom:
        // Held for PlayDueSounds, so that it comes with the box: one second after Show at the
        // default delay.
        overlayDelayedAudio = sounds.audioTreasureFound;
        break;
    case OverlayType::TreasureElsewhere:
        overlayDelayedAudio = sounds.audioTreasureElsewhere;
        break;
    }
}

void OverlayScreen::Update() {
    AdvanceTimers();
    PlayDueSounds();
    if (state.overlay.IsComplete())
        AdvanceCompletion();
    if (state.overlay.HasLeft())
        RemoveOverlay();
    if (HasFadedOut())
        LeaveScene();
}

void OverlayScreen::AdvanceTimers() {
    const float elapsed = Time::Delta();
    sceneFadeOutTimer += sceneFadeSpeed * elapsed;
    FadeSceneSound();
    // An infinite timer stays infinite when time is added. Minus infinity thus means not started
    // and plus infinity long over, and setting a timer to 0 starts it.
    for (float* timer : {&state.overlay.overlayFadeInTimer, &state.overlay.overlayFadeoutTimer,
                         &state.multiplierFadeTimer, &state.serumFadeTimer, &state.refusalTimer,
                         &state.encounters.snakeIconTimer})
        *timer += elapsed;
    if (loadingScreen->HasBegunFadingOut())
        state.levelTitleTimer += elapsed;

    const bool isTouched = Game::IsTouched();
    // One of the two is always 0, and the other tells how long the present touch or pause has
    // lasted.
    state.touchedTimer = isTouched ? state.touchedTimer + elapsed : 0;
    state.releasedTimer = isTouched ? 0 : state.releasedTimer + elapsed;
    // A touch, an open box or having gone back fades the button out in a quarter of a second; it
    // needs half a second to return.
    const float rate = !isTouched && IsBackButtonEnabled() ? buttonFadeInRate : -buttonFadeOutRate;
    state.buttonAlpha = Clamp01(state.buttonAlpha + rate * elapsed);
}

void OverlayScreen::PlayDueSounds() {
    // One tick a frame at most, so they trail a count that was skipped.
    if (state.money.playedMoneyCount < state.money.reachedMoneyCount)
        sounds.PlayCountTick(state.money.playedMoneyCount++);
    // The exchange empties the optional, so the sound plays once.
    if (overlayDelayedAudio && !state.overlay.IsShouting())
        LevelSounds::TryPlay(*std::exchange(overlayDelayedAudio, std::nullopt));
}

/// First the balance counts up, then the achievements are announced, and then come the buttons.
void OverlayScreen::AdvanceCompletion() {
    MoneyAward& money = state.money;
    // Exactly 0 marks the first pass after an award, because the timer moves on just below.
    if (money.moneyAdditionTimer == 0)
        sounds.PlayCountEnd(money.moneyAdditionAmount);
    money.moneyAdditionTimer += Time::Delta();
    if (money.IsCountingUp())
        return;

    // Until this branch is reached the completion timer rests at 0, which keeps Continue and Retry
    // disabled while coins or achievements are still running.
    if (IsAnnouncing())
        achievements->UpdateOverlay();
    else
        state.overlay.overlayDrawCompletedTimer += Time::Delta();
}

void OverlayScreen::RemoveOverlay() {
    // Read before the type is cleared, since IsOutcome looks at it. The type in turn is cleared
    // before the calls below, or an overlay shown by them, such as MapFound, would be wiped out.
    // The timers keep their values, so Update comes here again each frame until the next Show;
    // with None, no branch applies.
    const bool wasOutcome = state.overlay.IsOutcome();
    const OverlayType removed = std::exchange(state.overlay.curOverlay, OverlayType::None);
    if (wasOutcome)
        player->ContinueSnakeOverlay();
    else if (removed == OverlayType::LevelWon)
        FinishWonLevel();
    else if (removed == OverlayType::MapFound)
        player->CompleteEndLevelWon();
    else if (removed == OverlayType::LevelLost)
        player->CompleteEndLevelLost();
}

void OverlayScreen::FinishWonLevel() {
    // If a map turns up, the end of the level is put off: RemoveOverlay completes it once the
    // MapFound overlay has gone.
    const int quest = TreasureQuests::QuestMapFound(state.levelId);
    if (quest == TreasureQuests::IdNone) {
        player->CompleteEndLevelWon();
        return;
    }
    Log::Info("Treasure quest found: {}", quest);
    TreasureQuests::BeginQuest(quest);
    Show(OverlayType::MapFound);
}

void OverlayScreen::FadeTo(TargetScene target) {
    // Only starts the fade. The timer gains 2 a second, and Update calls LeaveScene when the fade
    // is over.
    sceneFadeOutTimer = 0;
    fadeToScene = target;
    camControl->pauseFingerPrintAnimation = true;
    camControl->lockFingerPos = true;
}

void OverlayScreen::LeaveScene() {
    Game& game = *Game::GetInstance();
    switch (fadeToScene) {
    case TargetScene::Menu:
        return game.GoToLevelSelect(true);
    case TargetScene::Next:
        return game.GoToNextLevel();
    case TargetScene::Same:
        return game.RestartLevel();
    case TargetScene::Unset:
        break;
    }
}

/// After every update, so that an outcome shows in the frame in which the creature reports it.
void OverlayScreen::LateUpdate() {
    frame = ComposeHud(*this);
    // The shout-out leaves time to decode the box's picture; the map opens without one.
    Assets::Prefetch(frame.overlay.picture);
    if (IsQuestButtonsAvailable())
        Assets::Prefetch(onGUIElements->treasureMapOverlay);
    // The maximum keeps the count from falling within one overlay; Show sets it back to 0. If it
    // jumps from 2 to 5, PlayDueSounds ticks in each of the next three frames.
    state.money.reachedMoneyCount =
        std::max(state.money.reachedMoneyCount, frame.overlay.countedCoins);
    if (useMeshGUI) {
        meshHud->Show(frame);
        achievements->UpdateGUI(*meshGUI);
        loadingScreen->UpdateMeshGUI();
    }
}

void OverlayScreen::OnGUI() {
    // Draw order matters from here on, since later calls cover earlier ones: the loading picture
    // lies over the display, and the black fade over both. Finger arrows, back button, falling
    // coins and compass are drawn here in either path; calls under `!useMeshGUI` would double what
    // the meshes show.
    UpdateFieldOfView();
    CheckSchedule();

    const ImmediateHud hud(frame, *onGUIElements, *Game::GetInstance()->text);
    if (!useMeshGUI) {
        hud.DrawDanger();
        hud.DrawFingerHint();
    }
    hud.DrawFingerArrows(camControl->GetTarget());
    hud.DrawBackButton();
    if (!useMeshGUI)
        DrawImmediateHud(hud);
    if (frame.coinShowerTime)
        coins->DrawWaterfall(*frame.coinShowerTime, awardCoinSize * Rez::BorderedScale());
    if (!useMeshGUI)
        hud.DrawAddition();
    hud.DrawAdditionCoin();
    if (!useMeshGUI) {
        hud.DrawBalance();
        hud.DrawTitles();
        loadingScreen->TryDrawScreen();
    }
    if (!hasGoneBack)
        camControl->TryDrawCompas(frame.compassOpacity);
    DrawBlackOverlay();

    if (drawEventName && player->GetEncounter())
        Gui::DrawLabel(Rez::RectCoveringEntireScreen(), player->GetEncounter()->Name());
}

// The overlay follows the quest buttons and icons so that its box covers them, and achievements
// come on top of the box.
void OverlayScreen::DrawImmediateHud(const ImmediateHud& hud) const {
    hud.DrawQuestButtons();
    hud.DrawScore();
    hud.DrawSerum();
    hud.DrawIcons();
    hud.DrawOverlay(blackTexture);
    achievements->TryDrawOverlay();
}

void OverlayScreen::CheckSchedule() {
    OverlayTimeline& overlay = state.overlay;
    // With a shout-out of 1 second and a duration of 3, completion comes once the fade-in timer
    // passes 4. ChickenPaused has no items to wait for and completes at once; None never does.
    const bool hasShownAll = overlay.HasBox() ? overlay.BoxTime() > frame.overlay.duration
                                              : overlay.curOverlay == OverlayType::ChickenPaused;
    // Without the second condition the timer would be set back to 0 in every frame and the buttons
    // would never be enabled.
    if (hasShownAll && !overlay.IsComplete())
        overlay.overlayDrawCompletedTimer = 0;
}

void OverlayScreen::UpdateFieldOfView() {
    // With no creature, the last danger eases to 0 as the encounter alpha rises to 1.
    float danger = Lerp(lastFovDanger, 0, player->GetEncounterAlpha());
    if (const Creature* creature = GetCreature()) {
        // At a risk of 0.8 and 0.05 seconds after a bite, recoil is 0.5 and danger 0.4, so the
        // default angles give 28.5 - 0.4 * 4.5 = 26.7.
        const float recoil = Clamp01(creature->GetTimeBitten() / biteRecoilDuration);
        danger = lastFovDanger = creature->GetRiskAlpha() * (1 - recoil);
    }
    for (const Handle<Camera>& camera : cameras)
        camera->fieldOfView = Lerp(fovBase, fovDanger, danger);
}

const Creature* OverlayScreen::GetCreature() const {
    return player->GetCreature();
}

} // namespace fangrove
