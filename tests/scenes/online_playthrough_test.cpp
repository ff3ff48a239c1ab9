/*
 * Plays a short session of the game against a test server and compares the events that reach it
 * with a list built along the way. Each step of the player appends the event it should cause, so
 * the order of the pushes is the order expected at the server. Waiting goes through one helper
 * that keeps running frames while it checks a condition.
 */
#include "game/persistent.h"
#include "playtest/player/simulated_player.h"
#include "scenes/maker_server.h"
#include "scenes/registry.h"
#include "screens/map/level_selector.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

using namespace testing;

/// An event's parameters, escaped as they go over the wire.
template <class... Values>
std::string Event(int typeId, const Values&... values) {
    // Event(11, 2, 100) sends the parameters as 2%2C100, and Event(6) sends none.
    std::string parameters;
    ((parameters += fmt::format("{}{}", parameters.empty() ? "" : "%2C", values)), ...);
    return MakerServer::Event(typeId, parameters);
}

TEST(OnlinePlaythrough, ShowsTheFetchedPricesAndReportsEveryEventInOrder) {
    const MakerServer server;
    TestRuntime game(DevicesWithWeb());
    SimulatedPlayer player(game.runtime);
    const auto await = [&](const std::function<bool()>& condition) {
        return AwaitNetwork([&] { game.RunFrames(); }, condition);
    };
    Persistent::SetShownStory(1);
    Persistent::SetShownIntro(1);
    Persistent::SetMoney(100);
    RegisterScenes({.build = server.Settings()});
    game.runtime.Open(firstSceneName);
    // Buying has to wait for the fetched price: 100 coins less 11 leaves the 89 that the events
    // below carry.
    ASSERT_TRUE(await([] { return Persistent::GetContinentPrice(1, true) == 11; }));

    ASSERT_TRUE(player.TryBuy(2));
    EXPECT_EQ(Scene::Find<LevelSelector>()->GetContinentPrice(4), 44);
    std::vector expected{Event(21), Event(11, 2, 100), Event(13, 2, 89), Event(16, 2)};

    player.level.skill.reactionTime = 0.35F;
    player.level.skill.danger = 0.5F;
    player.StartLevel(2);
    player.level.Flee();
    expected.push_back(Event(4, 89));
    player.level.Fight();
    const int coins = Persistent::GetMoney();
    EXPECT_GT(coins, 89);
    expected.push_back(Event(1, coins - 89, coins));
    for (int bite = 0; bite < 3; ++bite) {
        player.level.Continue();
        player.level.GetBitten();
        expected.push_back(Event(3, coins));
    }
    player.level.Continue();
    expected.push_back(Event(6));

    // The result is ignored so that a timeout still reaches the comparison, which shows the events
    // that did come.
    await([&] { return server.Events().size() >= expected.size(); });
    EXPECT_EQ(server.Events(), expected);
    EXPECT_THAT(game.log.warnings, IsEmpty());
    EXPECT_THAT(game.log.errors, IsEmpty());
}

} // namespace
} // namespace fangrove
