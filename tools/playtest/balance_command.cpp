/*
 * Measures difficulty by letting a simulated player play each continent many times, and prints the
 * results as two tables. RunBalance reads the number of plays, PrintTable varies the reaction
 * time, and PlayMany counts the outcomes for one cell.
 */
#include "game/game.h"
#include "game/persistent.h"
#include "playtest/commands.h"
#include "playtest/player/simulated_player.h"
#include "screens/map/rating_overlay.h"

namespace fangrove {

namespace {

constexpr std::array reactionTimesMs{200, 250, 300, 350, 400, 500};
constexpr int reactionSpreadMs = 50;

struct Tally {
    int wins = 0;
    int fiveStars = 0;
};

// Seeds run from 1 upwards in every cell, so figures differ by skill or continent and not by the
// draw of seeds.
Tally PlayMany(int continent, Skill skill, int seeds) {
    Tally tally;
    for (int seed = 1; seed <= seeds; ++seed) {
        skill.seed = seed;
        Runtime runtime({.seed = skill.seed});
        OpenContinent(runtime, {BuildSettings::Offline()}, continent);
        tally.wins += SimulatedPlayer(runtime, skill).level.PlayContinent() ? 1 : 0;
        // The rating is read after the play and counts continents from 1, while the loop counts
        // from 0.
        tally.fiveStars += RatingOverlay::ComputeRating(continent + 1) == Levels::maxStars ? 1 : 0;
    }
    return tally;
}

void PrintTable(std::string_view title, float danger, int Tally::*count, int seeds) {
    fmt::print("\n{}\n\n| reaction |", title);
    for (const std::string_view name : continentSceneNames)
        fmt::print(" {} |", name);
    // Six fixed columns, the reaction and five continents, which must match the heading above.
    fmt::print("\n|---|---|---|---|---|---|\n");
    for (const int reaction : reactionTimesMs) {
        fmt::print("| {} ms |", reaction);
        const Skill skill{static_cast<float>(reaction) / 1000, reactionSpreadMs / 1000.0F, danger};
        // Multiplying first keeps the integer division useful: 1 win in 3 prints 33%.
        for (int continent = 0; continent < Levels::continentCount; ++continent)
            fmt::print(" {}% |", 100 * (PlayMany(continent, skill, seeds).*count) / seeds);
        fmt::print("\n");
    }
}

} // namespace

void RunBalance(Arguments& arguments) {
    // At least one play, since the percentages divide by this.
    const int seeds = std::max(arguments.TakeNumber("--seeds", 50), 1);
    arguments.Finish();
    fmt::print("{} plays for each figure; reactions vary by up to {} ms either way.\n", seeds,
               reactionSpreadMs);
    PrintTable("Continents won, keeping the danger near a half:", 0.5F, &Tally::wins, seeds);
    PrintTable("Five stars earned, at full danger:", 1, &Tally::fiveStars, seeds);
}

} // namespace fangrove
