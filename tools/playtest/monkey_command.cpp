/*
 * Plays the game with random input and throws when the stored coins sink below zero or recorded
 * progress shrinks. RunMonkey writes each save to a new folder and hands that folder to Run more
 * than once, so a later run starts from what an earlier one stored. Run lets the monkey act until
 * its frames are used up, then has a simulated player find the way to the map. One Auditor spans
 * the runs of a save and checks after each of the monkey's frames.
 */
#include "game/persistent.h"
#include "game/treasure_quests.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/commands.h"
#include "playtest/player/monkey.h"
#include "playtest/player/simulated_player.h"
#include "scenes/registry.h"

#include <algorithm>

namespace fangrove {

namespace {

/// The game is restarted this often, and every few restarts with another save.
constexpr int framesPerRun = 10'000;
constexpr int runsPerSave = 2;

// RunMonkey casts `saves % saveKinds` to this, so the fourth save is Empty again. A new kind needs
// saveKinds raised with it, or it never gets a turn.
enum class Save { Empty, Rich, Nonsensical };
constexpr int saveKinds = 3;

std::vector<std::string> SavedKeys() {
    std::vector<std::string> keys{"Money",
                                  "HasShownIntroFlag",
                                  "HasShownStoryFlag",
                                  "HoldSplashScreen",
                                  "BEST_REACTION_DELAY_KEY",
                                  "FacebookLiked",
                                  Persistent::GetCreatureBiteCountKey(),
                                  Persistent::GetCreatureEncountersKey()};
    for (const char* name : {"Id", "State", "LevelId", "Location", "Award", "Origin"})
        keys.push_back(fmt::format("TreasureQuest{}", name));
    for (int quest = 0; quest <= TreasureQuests::IdMax; ++quest)
        keys.push_back(fmt::format("TreasureQuestsCompleted[{}]", quest));
    for (const int level : Levels::AllLevelIds)
        keys.insert(keys.end(),
                    {Persistent::GetUnlockedPref(level), Persistent::GetHighscorePref(level),
                     Persistent::GetPerfectPlayKey(level), Persistent::GetLevelCompletedKey(level),
                     Persistent::GetDisplayedRatingKey(level)});
    for (int continent = 0; continent < Levels::continentCount; ++continent)
        keys.push_back(Persistent::GetContinentPriceKey(continent));
    for (int type = Levels::anyCreatureType; type < Levels::NumCreatureTypes - 1; ++type)
        keys.push_back(Persistent::GetCreatureTypeCaughtKey(type));
    return keys;
}

void WriteSave(Save save, const std::filesystem::path& folder, std::mt19937& chance) {
    using Limits = std::numeric_limits<int>;
    // Integers, floats and strings are mixed on purpose, since each key draws its own value
    // whatever type the game reads it as. The 1 stands twice and so comes up in 2 of 15 draws.
    const std::vector<PrefValue> nonsense{
        0,    1,     1,        -1,        7,          1000, Limits::max(), Limits::min(),
        0.5F, -3.0F, infinity, -infinity, notANumber, "",   "snake"};
    PrefChanges changes;
    if (save == Save::Rich) {
        changes.values = {
            {"Money", 100'000},         {"HasShownIntroFlag", 1},
            {"HasShownStoryFlag", 1},   {"TreasureQuestId", TreasureQuests::IdRandomAsia},
            {"TreasureQuestState", 0},  {"TreasureQuestLevelId", Levels::levelIdNorthAmerica},
            {"TreasureQuestAward", 40}, {"TreasureQuestLocation", 0.2F}};
    } else if (save == Save::Nonsensical) {
        for (const std::string& key : SavedKeys())
            changes.values[key] = nonsense[chance() % nonsense.size()];
    }
    // The storage is a temporary that is destroyed at the end of this statement, before Run opens
    // its own on the same folder.
    SqliteStorage(folder).Commit(changes);
}

/// Everything that only ever grows.
std::vector<int> Progress() {
    // The order is the same in each call, because Auditor compares entry by entry. Flags count as
    // 0 or 1, so a level that locks again shows up as a drop.
    std::vector<int> progress{Persistent::GetCreatureTypeCaught(Levels::anyCreatureType),
                              Persistent::GetCreatureEncounters(),
                              TreasureQuests::GetQuestsCompletedTotal()};
    for (const int level : Levels::AllLevelIds)
        progress.insert(progress.end(),
                        {Persistent::IsLevelUnlocked(level), Persistent::GetHighscore(level),
                         Persistent::GetCompletedPlay(level), Persistent::GetPerfectPlay(level)});
    return progress;
}

/// Watches one save over several runs.
class Auditor {
public:
    void Check() {
        // As stored: reading through Persistent would hide a debt.
        const int stored = Prefs::GetInt("Money");
        // A nonsensical save may begin in debt, so the first reading and an unchanged one pass. A
        // stored -1 that stays -1 is accepted, but -1 turning into -5 throws, and so does 40
        // turning into -10.
        if (stored < 0 && coins && stored != *coins)
            throw std::runtime_error("The coins went below zero");
        coins = stored;

        std::vector<int> now = Progress();
        // Each entry must be at least its predecessor: {3, 10} after {3, 9} passes, {2, 10}
        // throws. The first call has nothing to compare with and only sets the baseline.
        if (!progress.empty() && !std::ranges::equal(now, progress, std::greater_equal()))
            throw std::runtime_error("Progress was lost");
        progress = std::move(now);
    }

private:
    std::optional<int> coins;
    std::vector<int> progress;
};

/// From a start of the game until the frames are used up, or the monkey quits. Gives their number.
int Run(const std::filesystem::path& save, int frames, Auditor& auditor, std::mt19937& chance,
        std::map<std::string, int>& framesByScene) {
    Devices devices{.storage = std::make_unique<SqliteStorage>(save),
                    .seed = static_cast<std::uint32_t>(chance())};
    // Both references are taken before `devices` is moved into the runtime, since it no longer
    // holds them afterwards. The casts throw if the devices are of another kind.
    auto& window = dynamic_cast<HeadlessWindow&>(*devices.window);
    auto& clock = dynamic_cast<SteppedClock&>(*devices.clock);
    Runtime runtime(std::move(devices));
    const auto release = static_cast<Release>(chance() % releaseCount);
    RegisterScenes({BuildSettings::Offline(release), chance() % 2 == 0});
    runtime.Open(firstSceneName);

    int played = 0;
    Monkey monkey(runtime, window, clock, chance(), [&] {
        ++played;
        ++framesByScene[Scene::Name()];
        auditor.Check();
    });
    // The count is looked at only between acts, and CalmDown adds 300 counted frames, so the
    // result can exceed `frames`. What the simulated player runs on its way to the map is not
    // counted.
    while (played < frames && !runtime.IsOver())
        monkey.Act();
    if (!runtime.IsOver()) {
        monkey.CalmDown();
        SimulatedPlayer(runtime).GoToMap();
        auditor.Check();
    }
    return played;
}

} // namespace

void RunMonkey(Arguments& arguments) {
    std::mt19937 chance(arguments.TakeNumber("--seed", 1));
    const int frames = arguments.TakeNumber("--frames", 100'000);
    arguments.Finish();

    std::map<std::string, int> framesByScene;
    int played = 0;
    for (int saves = 0; played < frames; ++saves) {
        const TemporaryFolder folder;
        WriteSave(static_cast<Save>(saves % saveKinds), folder.path, chance);
        Auditor auditor;
        for (int run = 0; run < runsPerSave && played < frames; ++run)
            played += Run(folder.path, std::min(framesPerRun, frames - played), auditor, chance,
                          framesByScene);
    }
    for (const auto& [scene, count] : framesByScene)
        fmt::print("{:>10} frames in {}\n", count, scene);
    fmt::print("The monkey played {} frames\n", played);
}

} // namespace fangrove
