#include "game/game.h"
#include "platform/desktop/sdl_window.h"
#include "playtest/commands.h"
#include "playtest/player/simulated_player.h"

#include <unistd.h>

#include <fstream>

namespace fangrove {

namespace {

constexpr int rounds = 10;
/// The driver's caches fill during the first rounds.
constexpr int warmUpRounds = 2;
constexpr double toleratedGrowth = 1.05;

double ResidentMebibytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Visit(Runtime& runtime, const std::string& scene) {
    constexpr int frames = 3;
    runtime.Open(scene);
    for (int frame = 0; frame < frames; ++frame)
        runtime.RunFrame();
}

/// Ten scene changes.
void GoRound(Runtime& runtime) {
    const std::array menus{Game::GetLevelSelectName(), Game::GetStatsName(),
                           Game::GetAchievementsName(), Game::GetStoryName(),
                           Game::GetMainMenuName()};
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        Game::GetInstance()->InitSinglelane(continent);
        Visit(runtime, continentSceneNames.at(continent));
        Visit(runtime, menus.at(continent));
    }
}

} // namespace

void RunMemory(Arguments& arguments) {
    arguments.Finish();
    Runtime runtime({.window = std::make_unique<SdlWindow>(
                         SdlWindow::Options{.paced = false, .offscreen = true})});
    OpenBlackScene(runtime, {BuildSettings::Offline()});
    for (int round = 0; round < warmUpRounds; ++round)
        GoRound(runtime);
    const double before = ResidentMebibytes();
    for (int round = 0; round < rounds; ++round)
        GoRound(runtime);
    const double after = ResidentMebibytes();

    fmt::print("{:.1f} MiB before 100 scene changes, {:.1f} MiB after\n", before, after);
    if (after > before * toleratedGrowth)
        throw std::runtime_error("Memory grows from scene to scene");
}

} // namespace fangrove
