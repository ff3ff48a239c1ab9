#pragma once

#include "game/levels.h"

namespace fangrove {

enum class Outcome { Escaped, Bitten, Caught, Unset };

/// What starts again from nothing with every run.
struct RunCounters {
    /// Of the current continent. The others run on through a World Tour.
    int encounters = 0;
    int continentScore = 0;

    int gameScore = 0;
    int wins = 0;
    /// Creatures that got away because the player fled too often.
    int chickens = 0;
    int bites = 0;
    /// Escapes and bites together.
    int losses = 0;
    /// Catches in a row, as confirmed.
    int committedCombo = 0;
};

/// Where the player is, and how the run stands.
struct RunState : RunCounters {
    /// A World Tour is under way.
    bool multilaneMode = false;
    /// The index of the continent being played, or one of the two menus' ids.
    int currentSceneId = Levels::levelIdMainMenu;
    /// The outcome that waits to be confirmed or taken back, and the combo that it would make.
    Outcome lastOutcome = Outcome::Unset;
    int temporaryCombo = 0;

    void ResetCounters() { RunCounters::operator=({}); }
};

} // namespace fangrove
