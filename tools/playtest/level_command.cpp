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

struct LoadTimes {
    /// From the choice of the continent to the end of its loading card's fade-in, which the game
    /// waits out anyway.
    double card = 0;
    /// From there to the continent's first frame on the screen.
    double wait = 0;
};

/// As in the game: the continent's models are read while its loading card is up.
LoadTimes Load(Runtime& runtime, int continent) {
    Game::GetInstance()->InitSinglelane(continent);
    RealClock stopwatch;
    runtime.Open(Game::GetLoadingLevelName(continent));
    LoadTimes times;
    double elapsed = 0;
    // The frame that asks for the continent also builds it, so the wait counts from its start.
    while (Scene::Name() != continentSceneNames.at(continent)) {
        if (runtime.IsOver())
            throw WindowClosed();
        times.card = elapsed;
        runtime.RunFrame();
        elapsed += stopwatch.Lap();
    }
    runtime.RunFrame();
    times.wait = elapsed - times.card + stopwatch.Lap();
    return times;
}

void Report(LoadTimes load, std::vector<double> frames) {
    std::ranges::sort(frames);
    const double median = frames.at(frames.size() / 2);
    fmt::print("{} frames: median {:.2f} ms, slowest {:.2f} ms ({:.1f}x); "
               "load {:.0f} ms ({:.0f} frames) after the card's {:.0f} ms\n",
               frames.size(), median * 1000, frames.back() * 1000, frames.back() / median,
               load.wait * 1000, load.wait / median, load.card * 1000);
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
            const LoadTimes load = Load(runtime, continent);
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
