#include "game/game.h"
#include "platform/core/memory.h"
#include "platform/desktop/sdl_window.h"
#include "playtest/commands.h"
#include "playtest/player/simulated_player.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace fangrove {

namespace {

constexpr int changesPerRound = 2 * Levels::continentCount;
/// The driver's caches fill over the first rounds, over more of them on more cores. Warming up ends
/// once this many rounds in a row have each raised memory by less than `settledMebibytes`.
constexpr int calmRoundsNeeded = 3;
constexpr double settledMebibytes = 1;
/// A leak never settles, so this bounds the time that the check takes.
constexpr int maxWarmUpRounds = 12;
constexpr int measuredRounds = 10;
/// On a busy machine the driver may step up to a higher level of memory after warming up, and stay
/// there. Rounds that end flat after such a step are taken as more warming up, this many times.
constexpr int maxMeasurements = 3;
/// In MiB per scene change. Flat memory has stayed under a quarter of this, and a leak of 1 MiB at
/// every change measures 1.
constexpr double toleratedTrend = 0.2;

double ResidentMebibytes() {
    ReturnFreeMemory();
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Memory that is kept at every scene change, to show that the check catches a leak.
class Leak {
public:
    explicit Leak(int mebibytesPerChange)
        : size(static_cast<std::size_t>(mebibytesPerChange) << 20) {}

    void Grow() {
        if (size == 0)
            return;
        kept.push_back(std::make_unique<char[]>(size));
        std::memset(kept.back().get(), 1, size);
    }

private:
    std::size_t size;
    std::vector<std::unique_ptr<char[]>> kept;
};

/// Opens a scene and plays a few frames of it.
void Visit(Runtime& runtime, const std::string& scene, Leak& leak) {
    constexpr int frames = 3;
    runtime.Open(scene);
    for (int frame = 0; frame < frames; ++frame)
        runtime.RunFrame();
    leak.Grow();
}

/// What is held after each of ten scene changes, once the heap has given back what it holds free.
/// A scene at a given place in the round holds much the same each time round, but now and then
/// what the driver's threads have in hand holds one or another of them megabytes higher for a
/// while, so the figures are compared place by place and the median taken.
using Round = std::array<double, changesPerRound>;

Round GoRound(Runtime& runtime, Leak& leak) {
    const std::array menus{Game::GetLevelSelectName(), Game::GetStatsName(),
                           Game::GetAchievementsName(), Game::GetStoryName(),
                           Game::GetMainMenuName()};
    Round held{};
    auto next = held.begin();
    for (int continent = 0; continent < Levels::continentCount; ++continent) {
        Game::GetInstance()->InitSinglelane(continent);
        for (const std::string& scene :
             {std::string(continentSceneNames.at(continent)), menus.at(continent)}) {
            Visit(runtime, scene, leak);
            *next++ = ResidentMebibytes();
        }
    }
    return held;
}

double Median(Round figures) {
    std::ranges::sort(figures);
    return (figures.at(changesPerRound / 2 - 1) + figures.at(changesPerRound / 2)) / 2;
}

/// Goes round until memory stops rising, or for at most `maxWarmUpRounds`. Gives the rounds.
int WarmUp(Runtime& runtime, Leak& leak) {
    Round last = GoRound(runtime, leak);
    int rounds = 1;
    for (int calm = 0; calm < calmRoundsNeeded && rounds < maxWarmUpRounds; ++rounds) {
        const Round next = GoRound(runtime, leak);
        Round rise{};
        std::ranges::transform(next, last, rise.begin(), std::minus());
        calm = Median(rise) < settledMebibytes ? calm + 1 : 0;
        last = next;
    }
    return rounds;
}

/// The least-squares slope of figures one step apart.
double Slope(const std::vector<double>& figures) {
    const double n = static_cast<double>(figures.size());
    const double meanStep = (n - 1) / 2;
    const double mean = std::accumulate(figures.begin(), figures.end(), 0.0) / n;
    double covariance = 0;
    double variance = 0;
    for (std::size_t step = 0; step < figures.size(); ++step) {
        const double offset = static_cast<double>(step) - meanStep;
        covariance += offset * (figures[step] - mean);
        variance += offset * offset;
    }
    return covariance / variance;
}

/// In MiB per scene change: the median of the places' slopes from round to round.
double Trend(const std::vector<Round>& rounds) {
    Round slopes{};
    for (std::size_t place = 0; place < slopes.size(); ++place) {
        std::vector<double> figures;
        for (const Round& round : rounds)
            figures.push_back(round.at(place));
        slopes.at(place) = Slope(figures);
    }
    return Median(slopes) / changesPerRound;
}

/// Memory rose over the rounds, but no longer by their end.
bool HasSettledSince(const std::vector<Round>& rounds) {
    const std::vector<Round> lastHalf(rounds.end() - measuredRounds / 2, rounds.end());
    return Trend(lastHalf) <= toleratedTrend;
}

} // namespace

void RunMemory(Arguments& arguments) {
    Leak leak(arguments.TakeNumber("--leak", 0));
    arguments.Finish();
    Runtime runtime({.window = std::make_unique<SdlWindow>(
                         SdlWindow::Options{.paced = false, .offscreen = true})});
    OpenBlackScene(runtime, {BuildSettings::Offline()});

    int warmUpRounds = WarmUp(runtime, leak);
    std::vector<Round> rounds;
    double trend = 0;
    for (int measurement = 1; measurement <= maxMeasurements; ++measurement) {
        rounds.clear();
        for (int round = 0; round < measuredRounds; ++round)
            rounds.push_back(GoRound(runtime, leak));
        trend = Trend(rounds);
        if (trend <= toleratedTrend || !HasSettledSince(rounds) || measurement == maxMeasurements)
            break;
        fmt::print(
            "Memory stepped up from {:.1f} to {:.1f} MiB and settled there; measuring again\n",
            Median(rounds.front()), Median(rounds.back()));
        warmUpRounds += measuredRounds;
    }

    fmt::print("Warmed up over {} scene changes; over {} more, the median held went from {:.1f} to "
               "{:.1f} MiB, a trend of {:.3f} MiB a change (at most {})\n",
               warmUpRounds * changesPerRound, measuredRounds * changesPerRound,
               Median(rounds.front()), Median(rounds.back()), trend, toleratedTrend);
    if (trend > toleratedTrend)
        throw std::runtime_error("Memory grows from scene to scene");
}

} // namespace fangrove
