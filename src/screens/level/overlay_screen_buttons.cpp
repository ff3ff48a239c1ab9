/*
 * Decides when each button of the level screen can be pressed and what a press does. BuildButtons
 * pairs each area with a condition that reads the live state, and ButtonClicked passes a press on
 * to its action. Most actions just set timers or show another overlay, and Update in
 * overlay_screen.cpp carries the change through. Retry and Dig cost coins and go through TrySpend
 * before they alter anything else.
 */
#include "screens/level/overlay_screen.h"

#include "game/persistent.h"
#include "game/rez.h"
#include "game/treasure_quests.h"
#include "gameplay/walker/camera_control.h"
#include "online/server_log.h"
#include "platform/core/log.h"
#include "screens/level/level_layout.h"
#include "screens/loading/prolonged_loading_screen.h"

namespace fangrove {
namespace {

/// The touch that dismisses the loading picture must not leave the level by a button hidden under
/// it.
constexpr float coveringOpacity = 0.5F;

OverlayType TreasureOverlay(int questId) {
    if (questId == TreasureQuests::IdBasicAfrica)
        return OverlayType::TreasureFoundBasicAfrica;
    if (questId == TreasureQuests::IdBasicAustralia)
        return OverlayType::TreasureFoundBasicAustralia;
    // Any other id ends up here.
    return OverlayType::TreasureFoundRandom;
}

} // namespace

void OverlayScreen::BuildButtons() {
    using namespace LevelLayout;
    // The conditions capture `this`, and `buttons` below holds the addresses of members, so the
    // screen must stay where it is in memory once this has run.
    overlayBtn =
        BasicButton(Rez::RectCoveringEntireScreen(), [this] { return state.overlay.HasBox(); });
    backBtn = BasicButton(Rez::RectFrom480x320(backButton), [this] {
        return IsBackButtonEnabled() && loadingScreen->Opacity() < coveringOpacity;
    });
    // Digging stays disabled until ShowMap has run.
    digBtn = BasicButton(Rez::RectFrom480x320(digButton),
                         [this] { return AreQuestButtonsEnabled() && state.hasShownMap; });
    mapBtn =
        BasicButton(Rez::RectFrom480x320(mapButton), [this] { return AreQuestButtonsEnabled(); });
    continueBtn = BasicButton(Rez::RectFrom480x320Bordered(continueButton),
                              [this] { return AreOverlayButtonsEnabled(); });
    retryBtn = BasicButton(Rez::RectFrom480x320Bordered(retryButton), [this] {
        return AreOverlayButtonsEnabled() && state.overlay.IsOutcome();
    });
    buttons = {&overlayBtn, &backBtn, &digBtn, &mapBtn, &continueBtn, &retryBtn};
}

bool OverlayScreen::IsQuestButtonsAvailable() const {
    return TreasureQuests::IsQuestRunning() && TreasureQuests::GetQuestLevelId() == state.levelId;
}

bool OverlayScreen::AreQuestButtonsEnabled() const {
    return !GetCreature() && IsBackButtonEnabled() && IsQuestButtonsAvailable();
}

bool OverlayScreen::AreOverlayButtonsEnabled() const {
    const OverlayTimeline& overlay = state.overlay;
    // The timer is minus infinity before completion and 0 during coins and achievements, hence the
    // strict comparison. The test for leaving stops a second press during the fade-out, which
    // could charge for Retry twice.
    return overlay.HasBox() && !IsAnnouncing() && !overlay.IsLeaving() &&
           overlay.overlayDrawCompletedTimer > 0;
}

void OverlayScreen::ButtonClicked(const Button& btn) {
    // HurryOverlay runs only for the overlay button, whose tap is silent when there was nothing to
    // hurry. Other buttons sound even if the purchase is then refused.
    if (&btn != &overlayBtn || HurryOverlay())
        Game::GetInstance()->PlayButtonRelease();

    if (&btn == &backBtn)
        GoBack();
    else if (&btn == &continueBtn)
        Continue();
    else if (&btn == &retryBtn)
        Retry();
    else if (&btn == &mapBtn)
        ShowMap();
    else if (&btn == &digBtn)
        Dig();
}

bool OverlayScreen::HurryOverlay() {
    OverlayTimeline& overlay = state.overlay;
    // Each tap skips one stage: the first shows all items, the next ends the coin count, and
    // further ones step through the achievements.
    if (!overlay.IsComplete()) {
        // The shout-out can't be skipped.
        if (overlay.BoxTime() <= 0)
            return false;
        overlay.overlayDrawCompletedTimer = 0;
        overlay.overlayFadeInTimer = infinity;
    } else if (state.money.IsCountingUp()) {
        state.money.moneyAdditionTimer = infinity;
    } else if (IsAnnouncing()) {
        achievements->DisplayNext();
    } else {
        return false;
    }
    return true;
}

void OverlayScreen::GoBack() {
    // Disables the back and quest buttons, hides the compass and makes the screen modal. The level
    // is left at once, without the fade of FadeTo.
    hasGoneBack = true;
    fadeToScene = TargetScene::Menu;
    Game::GetInstance()->GoToLevelSelect(true);
}

void OverlayScreen::Continue() {
    Game::GetInstance()->TryCommitOutcome();
    // Show held this timer at minus infinity; 0 lets it run. Retry sets it to plus infinity
    // instead, past its end.
    if (CurrentOverlay() == OverlayType::OutcomeBitten)
        state.serumFadeTimer = 0;
    state.overlay.overlayFadeoutTimer = 0;
}

void OverlayScreen::Retry() {
    // Logged before the payment, so the balance is the one before spending, and refused attempts
    // are logged too.
    ServerLog::LogClickedOverlay(Game::GetUndoPrice(), Persistent::GetMoney());
    if (!TrySpend(Game::GetUndoPrice()))
        return;
    Game::GetInstance()->UndoEncounter();
    // Removes the record that was added when the outcome was shown.
    state.encounters.TakeBack();
    state.serumFadeTimer = infinity;
    state.overlay.overlayFadeoutTimer = 0;
}

void OverlayScreen::ShowMap() {
    Log::Info("Clicked map button");
    state.hasShownMap = true;
    // With no delay there is no shout-out, and the box starts to fade in immediately.
    Show(OverlayType::MapShown, 0);
}

void OverlayScreen::Dig() {
    Log::Info("Clicked dig button");
    // The price is due before the place is checked, so a dig in the wrong spot costs as much as a
    // lucky one.
    if (!TrySpend(TreasureQuests::DigPrice))
        return;

    const float position = camControl->GetPosition();
    const float location = TreasureQuests::GetQuestLocation();
    Log::Info("Position: {}", position);
    Log::Info("Location: {}", location);
    Log::Info("Distance: {}", TreasureQuests::DistanceRoundLoop(position, location));
    if (!TreasureQuests::IsTreasureNear(position)) {
        Log::Info("Treasure elsewhere!");
        Show(OverlayType::TreasureElsewhere);
        return;
    }

    Log::Info("Treasure found!");
    // Id and award are read while the quest is still running, ahead of CompleteQuest.
    const int quest = TreasureQuests::GetQuestId();
    const int award = TreasureQuests::GetQuestAward();
    TreasureQuests::CompleteQuest(state.levelId, quest);
    AddMoneyAward(award);
    CheckAchievements();
    Log::Info("Award: {}", award);
    Show(TreasureOverlay(quest));
}

bool OverlayScreen::TrySpend(int price) {
    // A balance equal to the price is enough.
    if (Persistent::GetMoney() < price) {
        state.refusalTimer = 0;
        return false;
    }
    Game::GetInstance()->SpendMoney(price);
    return true;
}

} // namespace fangrove
