#include "game/game.h"
#include "platform/core/memory.h"
#include "platform/desktop/sdl_window.h"
#include "playtest/commands.h"
#include "playtest/player/simulated_player.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>

namespace fangrove {

namespace {

constexpr int rounds = 10;
/// The driver's caches fill during the first rounds.
constexpr int warmUpRounds = 2;
constexpr double toleratedGrowth = 1.05;

double ResidentMebibytes() {
    ReturnFreeMemory();
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Opens a scene and plays a few frames of it.
void Visit(Runtime& runtime, const std::string& scene) {
    constexpr int frames = 3;
    runtime.Open(scene);
    for (int frame = 0; frame < frames; ++frame)
        runtime.RunFrame();
}

/// Ten scene changes. Gives the least memory held after any of them: what the driver's threads
/// have in hand at a given moment comes and goes by megabytes, and a leak raises the least too.
double GoRound(Runtime& runtime) {
    const std::array menus{Game::GetLevelSelectName(), Game::GetStatsName(),
                           Game::GetAchievementsName(), Game::GetStoryName(),
                           Game::GetMainMenuName()};
    double least = std::numeric_limits<double>::infinity();
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        Game::GetInstance()->InitSinglelane(continent);
        for (const std::string& scene :
             {std::string(continentSceneNames.at(continent)), menus.at(continent)}) {
            Visit(runtime, scene);
            least = std::min(least, ResidentMebibytes());
        }
    }
    return least;
}

} // namespace

void RunMemory(Arguments& arguments) {
    arguments.Finish();
    Runtime runtime({.window = std::make_unique<SdlWindow>(
                         SdlWindow::Options{.paced = false, .offscreen = true})});
    OpenBlackScene(runtime, {BuildSettings::Offline()});
    double before = 0;
    for (int round = 0; round < warmUpRounds; ++round)
        before = GoRound(runtime);
    double after = 0;
    for (int round = 0; round < rounds; ++round)
        after = GoRound(runtime);

    fmt::print("{:.1f} MiB before 100 scene changes, {:.1f} MiB after\n", before, after);
    if (after > before * toleratedGrowth)
        throw std::runtime_error("Memory grows from scene to scene");
}

} // namespace fangrove
