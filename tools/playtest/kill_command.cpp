#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/commands.h"
#include "playtest/player/campaign.h"
#include "scenes/registry.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

// A seed replays exactly, so one undisturbed campaign shows every state that a frame can end in.
// Whenever the same campaign is killed, its save must hold one of them.
namespace fangrove {

namespace {

namespace fs = std::filesystem;

/// Long frames, so that more of the time goes on saving.
constexpr double frameTime = 0.05;

/// Notes the state after each commit, starting from none.
class RecordingStorage : public SqliteStorage {
public:
    RecordingStorage(const fs::path& folder, std::set<PrefValues>& states)
        : SqliteStorage(folder), states(states) {}

    bool Commit(const PrefChanges& changes) override {
        changes.ApplyTo(state);
        states.insert(state);
        return SqliteStorage::Commit(changes);
    }

private:
    PrefValues state;
    std::set<PrefValues>& states;
};

void Play(std::unique_ptr<PrefStorage> storage) {
    auto clock = std::make_unique<SteppedClock>();
    clock->frameTime = frameTime;
    Runtime runtime({.clock = std::move(clock), .storage = std::move(storage)});
    RegisterScenes({BuildSettings::Offline()});
    runtime.Open(firstSceneName);
    SimulatedPlayer player(runtime, {.reactionTime = 0.15F});
    PlayCampaign(player, [](const std::string&) {});
}

/// Plays the campaign in another process, which is killed when this goes.
class Copy {
public:
    explicit Copy(const fs::path& folder) : process(fork()) {
        if (process < 0)
            throw std::runtime_error("Could not start another process");
        if (process > 0)
            return;
        // Whatever happens, this process must not unwind into the frames it shares with the one
        // that started it, whose temporary folders they would remove.
        try {
            Play(std::make_unique<SqliteStorage>(folder));
        } catch (const PlayerStuck&) {
            // Another copy may change the save under this player's feet.
            _exit(EXIT_FAILURE);
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }

    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    ~Copy() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

private:
    pid_t process;
};

PrefValues OpenSave(const fs::path& folder) {
    bool complained = false;
    const Log::Listener listener(
        [&](Log::Level level, std::string_view) { complained |= level != Log::Level::Info; });
    auto values = SqliteStorage(folder).ReadIfChanged();
    if (complained || !values || fs::exists(folder / "prefs.damaged-1.db"))
        throw std::runtime_error("A save did not open");
    return *values;
}

} // namespace

void RunKill(Arguments& arguments) {
    const int times = arguments.TakeNumber("--times", 200);
    arguments.Finish();

    std::set<PrefValues> states{{}};
    RealClock stopwatch;
    const TemporaryFolder undisturbed;
    Play(std::make_unique<RecordingStorage>(undisturbed.path, states));
    std::uniform_real_distribution moment(0.0, stopwatch.Lap());
    std::random_device chance;
    const auto waitAtRandom = [&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(moment(chance)));
    };

    std::set<PrefValues> found;
    for (int round = 0; round < times; ++round) {
        const TemporaryFolder folder;
        {
            const Copy copy(folder.path);
            waitAtRandom();
        }
        if (!states.contains(*found.insert(OpenSave(folder.path)).first))
            throw std::runtime_error("A save holds half of a frame's changes");
    }

    const int pairs = std::max(times / 10, 1);
    for (int round = 0; round < pairs; ++round) {
        const TemporaryFolder folder;
        {
            const Copy first(folder.path);
            const Copy second(folder.path);
            waitAtRandom();
        }
        OpenSave(folder.path);
    }
    fmt::print("Killed the game {} times, in {} of its {} states, and {} pairs sharing a save: "
               "every save is whole\n",
               times, found.size(), states.size(), pairs);
}

} // namespace fangrove
