#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/commands.h"
#include "playtest/player/campaign.h"
#include "scenes/registry.h"

#include <cstdio>

namespace fangrove {

void RunTour(Arguments& arguments) {
    const auto seed = static_cast<std::uint32_t>(arguments.TakeNumber("--seed", 1));
    const SceneSettings settings = arguments.TakeSceneSettings();
    arguments.Finish();

    RealClock stopwatch;
    const TemporaryFolder save;
    Runtime runtime({.storage = std::make_unique<SqliteStorage>(save.path), .seed = seed});
    RegisterScenes(settings);
    runtime.Open(firstSceneName);
    SimulatedPlayer player(runtime, {.reactionTime = 0.22F, .reactionSpread = 0.03F, .seed = seed});
    // Each step shows at once, also through a pipe.
    PlayCampaign(player, [](const std::string& step) {
        fmt::print("{}\n", step);
        std::fflush(stdout);
    });

    const double taken = stopwatch.Lap();
    fmt::print("Simulated {:.0f} s of play in {:.1f} s ({:.0f}x real time)\n", Time::Now(), taken,
               Time::Now() / taken);
}

} // namespace fangrove
