/*
 * Turns what happens in an encounter into input state, sound levels, rewards and log entries. A
 * walker calls in while it moves, reporting the encounter and its fade, and a creature calls in
 * with the outcome. The level screen then calls ContinueSnakeOverlay, which ends the level or arms
 * continueDelay, and the next updates send the walker on. The fades of picture and sound share
 * encounterAlpha and encounterResetTimer but run at different rates.
 */
#include "gameplay/player_control.h"

#include "game/persistent.h"
#include "gameplay/creatures/creature.h"
#include "gameplay/snake_event.h"
#include "online/server_log.h"
#include "platform/core/time.h"

namespace fangrove {

namespace {

// Seconds in which the screen and the ambience come back after an encounter.
constexpr float screenReturnDuration = 0.25F;
constexpr float ambienceReturnDuration = 0.5F;

constexpr float ambientLoopInEncounter = 0.4F;
constexpr float ambientLoopWalking = 0.6F;

} // namespace

void PlayerControl::Update() {
    encounterResetTimer += Time::Delta();
    UpdateSearchAudioVolume();
    UpdateInput();

    if (continueDelay < 0)
        return;
    // ContinueSnakeOverlay arms the delay with 0, which still passes the check above. A frame of
    // 0.016 seconds takes it to -0.016, so the path goes on in that same update and not again
    // until the delay is rearmed.
    continueDelay -= Time::Delta();
    if (continueDelay < 0) {
        encounter = nullptr;
        feet->ContinuePath();
        if (ambientEffect)
            ambientEffect->cycleAutomaticly = true;
    }
}

void PlayerControl::UpdateInput() {
    // Cleared first, so that a finger claimed by an overlay reads as no touch. The early return
    // leaves touchPos at its last value.
    touched = false;
    overlays->TryCheckButtons();
    if (overlays->IsPressingButton() || overlays->IsModal())
        return;
    touched = Game::IsTouched();
    touchPos = Game::TouchPosition();
}

void PlayerControl::UpdateSearchAudioVolume() const {
    // With encounterAlpha 0, a quarter of a second after the reset gives 0.25 / 0.5 = 0.5: the
    // music plays at half volume and the loop midway between its two levels, also 0.5.
    const float volume = Lerp(encounterAlpha, 1, encounterResetTimer / ambienceReturnDuration);
    if (ambientMusic)
        ambientMusic->volume = volume;
    if (ambientLoop)
        ambientLoop->volume = Lerp(ambientLoopInEncounter, ambientLoopWalking, volume);
}

void PlayerControl::Encounter(SnakeEvent& event) {
    encounter = event;
    if (ambientEffect)
        ambientEffect->cycleAutomaticly = false;
}

Creature* PlayerControl::GetCreature() const {
    return encounter ? encounter->snake.Get() : nullptr;
}

void PlayerControl::SetEncounterAlpha(float alpha) {
    // Adding frame times to negative infinity leaves it unchanged, so neither fade can start until
    // ResetEncounterAlpha sets the timer to 0.
    encounterResetTimer = -infinity;
    encounterAlpha = alpha;
    UpdateSearchAudioVolume();
}

void PlayerControl::ResetEncounterAlpha() {
    encounterResetTimer = 0;
    UpdateSearchAudioVolume();
}

float PlayerControl::GetEncounterAlpha() const {
    return Lerp(encounterAlpha, 1, encounterResetTimer / screenReturnDuration);
}

int PlayerControl::SnakeMoneyAward(const Creature& creature) {
    return creature.ComputeMoneyAward(Game::GetInstance()->SnakeMaxMoneyAward());
}

void PlayerControl::Award(int coins) const {
    // Outcomes that earn nothing also come through here with 0, because the achievements are
    // checked after every outcome.
    overlays->AddMoneyAward(coins);
    overlays->CheckAchievements();
}

void PlayerControl::SnakeWin(Creature& creature) {
    Game::GetInstance()->SnakeWon(creature);
    overlays->SnakeWon();
    // Kept for GetCachedSnakeAward, so the screen can show the same figure that was awarded and
    // logged.
    cachedSnakeAward = SnakeMoneyAward(creature);
    Award(cachedSnakeAward);
    ServerLog::LogSnakeWin(cachedSnakeAward, Persistent::GetMoney());
}

void PlayerControl::SnakeEscaped(Creature& creature) {
    Game::GetInstance()->SnakeEscaped(creature);
    overlays->SnakeEscaped();
    cachedSnakeAward = 0;
    Award(0);
    ServerLog::LogSnakeEscaped(Persistent::GetMoney());
}

void PlayerControl::SnakeBitten(Creature& creature) {
    Game::GetInstance()->SnakeBitten(creature);
    overlays->SnakeBitten();
    cachedSnakeAward = 0;
    Award(0);
    ServerLog::LogSnakeBitten(Persistent::GetMoney());
}

// Neither tells Game nor changes cachedSnakeAward, which keeps the value of the last win, escape
// or bite.
void PlayerControl::SnakeChicken() {
    overlays->SnakeChicken();
    Award(0);
    ServerLog::LogSnakeChicken(Persistent::GetMoney());
}

bool PlayerControl::IsComplete() const {
    return !feet->HasMorePaths() || Game::GetInstance()->IsLevelComplete();
}

void PlayerControl::ContinueSnakeOverlay() {
    Game& game = *Game::GetInstance();
    // Tested before completion, so a level that is lost at the end of its path counts as lost.
    if (game.HasLost()) {
        game.EndLevelLose();
        overlays->LevelLost();
        Award(0);
        ServerLog::LogLevelLost();
    } else if (IsComplete()) {
        game.EndLevelWin();
        overlays->LevelWon();
        const int award = game.LevelCompletedMoneyAward();
        Award(award);
        ServerLog::LogLevelWon(award);
    } else {
        continueDelay = 0;
    }
}

} // namespace fangrove
