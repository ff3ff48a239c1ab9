/*
 * Earns coins in a fight while the disk is full, then gives the disk room again and checks that
 * the same coins reach the storage.
 */
#include "game/persistent.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "playtest/player/simulated_player.h"
#include "support/full_disk.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

using namespace testing;

TEST(FullDiskTest, CoinsEarnedWhileTheDiskIsFullAreSavedOnceItHasRoom) {
    const TemporaryFolder folder;
    // Reads through a second storage on the same folder, so it sees what is on the disk and not
    // the game's own count. No entry yet counts as 0.
    const auto savedCoins = [&folder] {
        const auto stored = SqliteStorage(folder.path).ReadIfChanged().value();
        const auto coins = stored.find("Money");
        return coins == stored.end() ? 0 : std::get<int>(coins->second);
    };
    TestRuntime game({.storage = std::make_unique<SqliteStorage>(folder.path)});
    SimulatedPlayer player(game.runtime);
    // Held in an optional so that reset() can end the full disk while the game still runs.
    std::optional<FullDisk> full(std::in_place);
    OpenContinent(game.runtime, {BuildSettings::Offline()}, 0);
    player.level.Fight();
    player.level.Continue();
    const int coins = Persistent::GetMoney();
    ASSERT_GT(coins, 0);
    EXPECT_EQ(savedCoins(), 0);

    full.reset();
    game.RunSeconds(2.1);
    EXPECT_EQ(savedCoins(), coins);
}

} // namespace
} // namespace fangrove
