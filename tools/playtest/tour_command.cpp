/*
 * Plays a whole campaign with a simulated player on a temporary save, reports how long it took and
 * how many coins were left, and compares both with the balance page. The seed, the drawing path
 * and the release together choose the row to compare with. A tour without a row passes with a
 * note, while an unreadable page or figures far from the row end the command with an exception.
 */
#include "game/persistent.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/commands.h"
#include "playtest/player/campaign.h"
#include "playtest/player/tour_figures.h"
#include "scenes/registry.h"

#include <cstdio>
#include <fstream>

namespace fangrove {

namespace {

/// Compares the tour with the figures that the balance page gives for it, if any.
void CheckAgainstBalancePage(const TourFigures& actual, const TourKind& kind) {
    std::ifstream page(balancePagePath);
    if (!page)
        throw std::runtime_error(fmt::format("Cannot read {}", balancePagePath));
    const auto expected = FindExpectedTour(page, kind);
    if (!expected) {
        fmt::print("{} gives no figures for seed {} with the {} interface in release {}: they are "
                   "not checked\n",
                   balancePage, kind.seed, kind.useMeshGUI ? "mesh" : "immediate", kind.release);
        return;
    }
    const auto faults = CompareWithExpected(actual, *expected);
    // All the differences are printed before the throw, so one run shows every figure that is off.
    for (const auto& fault : faults)
        fmt::print(stderr, "{}\n", fault);
    if (!faults.empty())
        throw std::runtime_error(
            fmt::format("The tour is far from what {} gives for it", balancePage));
}

} // namespace

void RunTour(Arguments& arguments) {
    const auto seed = static_cast<std::uint32_t>(arguments.TakeNumber("--seed", 1));
    const SceneSettings settings = arguments.TakeSceneSettings();
    arguments.Finish();

    // Started before the setup, so the time reported includes opening the game as well as playing
    // it.
    RealClock stopwatch;
    // Declared before the runtime so that it is destroyed after it: the storage must be gone
    // before its folder is.
    const TemporaryFolder save;
    Runtime runtime({.storage = std::make_unique<SqliteStorage>(save.path), .seed = seed});
    RegisterScenes(settings);
    runtime.Open(firstSceneName);
    // The same seed drives the game and the player's reactions, which is what lets a tour be
    // repeated.
    SimulatedPlayer player(runtime, {.reactionTime = 0.22F, .reactionSpread = 0.03F, .seed = seed});
    // Each step shows at once, also through a pipe.
    PlayCampaign(player, [](const std::string& step) {
        fmt::print("{}\n", step);
        std::fflush(stdout);
    });

    const double taken = stopwatch.Lap();
    // Play time comes from the game's clock and not the stopwatch: 3600 s played in 20 s is
    // reported as 180x.
    const TourFigures figures{.playSeconds = Time::Now(), .coins = Persistent::GetMoney()};
    fmt::print("Simulated {:.0f} s of play in {:.1f} s ({:.0f}x real time), ending with {} coins\n",
               figures.playSeconds, taken, figures.playSeconds / taken, figures.coins);
    // Sends the summary out before any differences are written to the other stream.
    std::fflush(stdout);
    CheckAgainstBalancePage(figures, {.seed = seed,
                                      .useMeshGUI = settings.useMeshGUI,
                                      .release = static_cast<int>(settings.build.release)});
}

} // namespace fangrove
