#pragma once

#include "game/game.h"
#include "screens/level/overlay_timeline.h"

#include <algorithm>
#include <array>

namespace fangrove {

/// How each encounter of the level went.
struct EncounterRecord {
    enum class State { Empty, snakeStateWon, snakeStateLost };

    std::array<State, Game::EncountersLimit> snakeIconState{};
    int curSnakeState = 0;
    /// Since the newest result.
    float snakeIconTimer = 0;

    void Add(State result) {
        snakeIconTimer = 0;
        snakeIconState.at(curSnakeState++) = result;
    }
    void TakeBack() { snakeIconState.at(--curSnakeState) = State::Empty; }
    bool HasCatch() const { return std::ranges::count(snakeIconState, State::snakeStateWon) > 0; }
};

/// The latest award of coins. They are saved at once, but the balance on the screen counts up only
/// when the overlay has shown all its items.
struct MoneyAward {
    static constexpr float moneyAdditionDuration = 1.5F;

    int moneyAdditionAmount = 0;
    float moneyAdditionTimer = -infinity;
    /// Of the count in the overlay's box: the coins shown, and the ticks played for them.
    int reachedMoneyCount = 0;
    int playedMoneyCount = 0;

    bool IsCountingUp() const {
        return moneyAdditionTimer != -infinity && moneyAdditionTimer < moneyAdditionDuration;
    }
};

/// What the level screen remembers, and all that its look is worked out from. Timers are seconds:
/// negative infinity has not begun, and positive infinity is over.
struct LevelState {
    /// Kept from the start, since leaving changes the controller's ids in the middle of a frame.
    int continentId = Game::levelIdNorthAmerica;
    int levelId = Game::levelIdNorthAmerica;

    OverlayTimeline overlay;
    EncounterRecord encounters;
    MoneyAward money;

    /// Since the last flee, and since the dose for the last bite was taken.
    float multiplierFadeTimer = infinity;
    float serumFadeTimer = infinity;
    /// Since the player last asked for something that the coins did not cover.
    float refusalTimer = infinity;
    float touchedTimer = 0;
    float releasedTimer = 0;
    /// Since the loading picture began to fade.
    float levelTitleTimer = 0;
    /// The back button and the quest buttons come up while the finger is off the screen.
    float buttonAlpha = 0;
    /// The player may dig only after a look at the map.
    bool hasShownMap = false;
};

} // namespace fangrove
