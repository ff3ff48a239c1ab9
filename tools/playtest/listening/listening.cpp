#include "playtest/listening/listening.h"

#include "game/game.h"
#include "game/persistent.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/listening/recorder.h"
#include "scenes/registry.h"

namespace fangrove {

namespace {

/// As in the tours, a good player but not a perfect one, who lets every overlay play out.
constexpr Skill listener{.reactionTime = 0.22F, .reactionSpread = 0.03F, .hurries = false};
/// So that the mix ends on the map, with its music, and not on a change of scene.
constexpr double secondsOnTheMap = 3;

} // namespace

Heard Listen(const Listening& listening, const std::function<void(const std::string&)>& report) {
    auto owned = std::make_unique<Recorder>(listening.folder);
    Recorder& recorder = *owned;
    const TemporaryFolder save;
    Runtime runtime({.audio = std::move(owned),
                     .storage = std::make_unique<SqliteStorage>(save.path),
                     .seed = listening.seed});
    RegisterScenes({BuildSettings::Offline()});
    for (const int levelId : Levels::ContinentLevelIds)
        Persistent::UnlockLevel(levelId);
    runtime.Open(firstSceneName);

    Skill skill = listener;
    skill.seed = listening.seed;
    SimulatedPlayer player(runtime, skill);
    player.hand.onFrame = [&] { recorder.CatchUp(Time::Now()); };
    for (const int continent : listening.continents) {
        const int levelId = continent + 1;
        player.StartLevel(levelId);
        player.level.Flee();
        player.level.GetBitten();
        const bool won = player.level.PlayContinent();
        player.GoToMap();
        report(fmt::format("{} {} at {:.0f} s", won ? "Won" : "Lost", Game::GetLevelName(levelId),
                           recorder.Seconds()));
    }
    player.hand.Wait(secondsOnTheMap);
    return {
        .seconds = recorder.Seconds(), .sounds = recorder.SoundsStarted(), .cuts = recorder.Cuts()};
}

} // namespace fangrove
