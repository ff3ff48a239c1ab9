#include "game/game.h"
#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/commands.h"
#include "playtest/player/simulated_player.h"
#include "scenes/registry.h"

#include <algorithm>

namespace fangrove {

namespace {

/// Several times what the dearest edition takes.
constexpr int mostLevels = 300;

bool HasBothTreasures() {
    return TreasureQuests::HasCompletedQuest(TreasureQuests::IdBasicAfrica) &&
           TreasureQuests::HasCompletedQuest(TreasureQuests::IdBasicAustralia);
}

std::optional<int> FirstLocked() {
    const auto* locked =
        std::ranges::find_if_not(Levels::ContinentLevelIds, Persistent::IsLevelUnlocked);
    return locked == Levels::ContinentLevelIds.end() ? std::nullopt : std::optional(*locked);
}

int ChooseLevel() {
    if (const auto locked = FirstLocked())
        return *locked - 1;
    if (HasBothTreasures())
        return Levels::levelIdMultilane;
    if (TreasureQuests::IsQuestRunning())
        return TreasureQuests::GetQuestLevelId();
    // Each of these two wins turns up the map to one of the treasures.
    return TreasureQuests::HasCompletedQuest(TreasureQuests::IdBasicAfrica)
               ? Levels::levelIdAfrica
               : Levels::levelIdSouthAmerica;
}

void PlayToTheEnd(SimulatedPlayer& player) {
    for (int played = 0; !Persistent::GetCompletedPlay(Levels::levelIdMultilane); ++played) {
        if (played == mostLevels)
            throw PlayerStuck(fmt::format("The World Tour is not won after {} levels", played));
        const int levelId = ChooseLevel();
        const bool won = player.PlayLevel(levelId);
        fmt::print("{} {}; {} coins\n", won ? "Won" : "Lost", Game::GetLevelName(levelId),
                   Persistent::GetMoney());
        if (const auto locked = FirstLocked(); locked && player.TryBuy(*locked))
            fmt::print("Bought {}\n", Game::GetLevelName(*locked));
    }
}

} // namespace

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
    PlayToTheEnd(player);

    const double taken = stopwatch.Lap();
    fmt::print("Simulated {:.0f} s of play in {:.1f} s ({:.0f}x real time)\n", Time::Now(), taken,
               Time::Now() / taken);
}

} // namespace fangrove
