#include "game/game.h"
#include "platform/audio/openal_device.h"
#include "platform/desktop/sdl_window.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/commands.h"
#include "playtest/player/simulated_player.h"

#include <algorithm>

namespace fangrove {

namespace {

struct WindowClosed {};

/// From the request for a continent to its first frame on the screen, in seconds. As in the game,
/// its loading screen is up by then.
double Load(Runtime& runtime, int continent) {
    Game::GetInstance()->InitSinglelane(continent);
    runtime.Open(Game::GetLoadingLevelName(continent));
    runtime.RunFrame();

    RealClock stopwatch;
    runtime.Open(continentSceneNames.at(continent));
    runtime.RunFrame();
    return stopwatch.Lap();
}

void Report(double load, std::vector<double> frames) {
    std::ranges::sort(frames);
    const double median = frames.at(frames.size() / 2);
    fmt::print("{} frames: median {:.2f} ms, slowest {:.2f} ms ({:.1f}x); "
               "load {:.0f} ms ({:.0f} frames)\n",
               frames.size(), median * 1000, frames.back() * 1000, frames.back() / median,
               load * 1000, load / median);
}

} // namespace

void RunLevel(Arguments& arguments) {
    const bool fast = arguments.TakeFlag("--fast");
    const bool once = arguments.TakeFlag("--once");
    const SceneSettings settings = arguments.TakeSceneSettings();
    const int continent =
        Arguments::ToNumber(arguments.TakeWord("a continent"), 1, Levels::continentCount) - 1;
    arguments.Finish();

    const TemporaryFolder save;
    Runtime runtime({.window = std::make_unique<SdlWindow>(
                         SdlWindow::Options{.title = "Fangrove playtest", .paced = false}),
                     .clock = std::make_unique<RealClock>(),
                     .audio = OpenAlDevice::Open(),
                     .storage = std::make_unique<SqliteStorage>(save.path)});
    OpenBlackScene(runtime, settings);
    // The controller chooses a quality level as it starts.
    runtime.RunFrame();
    if (fast)
        Screen::SetQualityLevel(static_cast<int>(Screen::Quality::Fast));

    SimulatedPlayer player(runtime);
    try {
        for (bool again = true; again; again = !once) {
            const double load = Load(runtime, continent);
            std::vector<double> frames;
            player.hand.onFrame = [&, stopwatch = RealClock()]() mutable {
                if (runtime.IsOver())
                    throw WindowClosed();
                if (LevelPlayer::IsInLevel())
                    frames.push_back(stopwatch.Lap());
            };
            player.level.PlayContinent();
            Report(load, frames);
        }
    } catch (const WindowClosed&) {
        Log::Info("The window was closed");
    }
}

} // namespace fangrove
