/*
 * Checks how the controller deals with outside services: leaderboards and progress, continent
 * prices from a web server, and the native bridge of a device. The first two groups use the fakes
 * of GameFixture, set before StartGame or changed between frames, and then look at what was sent
 * and what was saved. The device test builds its own runtime, because it needs a bridge that
 * records calls.
 */
#include "game/game_fixture.h"
#include "game/persistent.h"
#include "game/services/device_features.h"

namespace fangrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LeaderboardTest = GameFixture;

TEST_F(LeaderboardTest, KeepsTheFirstBestFriendAndSkipsWhatFails) {
    social.friends = {{"a", "Ada"}, {"b", "Bo"}};
    // The player's own 500 and the score of a stranger are passed over. Ada and Bo tie at 400 and
    // the first listed stays; in Australia the 7 of Bo beats the 0 of Ada.
    social.boards = {{"grp.NorthAmerica", {{"me", 500}, {"a", 400}, {"b", 400}}},
                     {"grp.SouthAmerica", {{"me", 1}}},
                     {"grp.Asia", {{"stranger", 9}}},
                     {"grp.Australia", {{"a", 0}, {"b", 7}}}};
    Game& game = StartGame();
    RunFrames(2);
    game.TryUpdateLeaderboards();
    RunFrames(10);
    EXPECT_EQ(social.boardLoads, 6) << "a load that is under way is not begun again";

    std::vector<std::string> best;
    for (const int levelId : Game::AllLevelIds)
        if (const auto& score = game.GetFriendScore(levelId))
            best.push_back(fmt::format("{} {} {}", levelId, score->name, score->value));
    EXPECT_THAT(best, ElementsAre("1 Ada 400", "5 Bo 7"));

    // With the earlier loads finished, a new update reads the board again, and the 8 of Ada
    // replaces the 7 of Bo.
    social.boards["grp.Australia"] = {{"a", 8}};
    game.TryUpdateLeaderboards();
    RunFrames(10);
    EXPECT_EQ(game.GetFriendScore(Game::levelIdAustralia)->name, "Ada");
}

TEST_F(LeaderboardTest, ARefusedPlayerSendsNothingAndKeepsTheScore) {
    social.acceptsPlayer = false;
    Game& game = StartGame();
    RunFrames();
    game.TryUpdateLeaderboards();
    game.ReportToHighscore(10, 1);

    EXPECT_EQ(social.boardLoads, 0);
    EXPECT_THAT(social.scoresReported, IsEmpty());
    EXPECT_THAT(social.progressReported, IsEmpty());
    EXPECT_EQ(Persistent::GetHighscore(1), 10);
}

TEST_F(LeaderboardTest, ALocalOnlyServiceIsSwitchedOffOnceThePlayerIsIn) {
    social.localOnly = true;
    social.boards = {{"grp.NorthAmerica", {{"a", 400}}}};
    Game& game = StartGame();
    RunFrames(2);
    EXPECT_EQ(log.Count("Social is local, disabling Social"), 1);
    game.TryUpdateLeaderboards();
    game.ReportToHighscore(10, 1);
    game.TryReportProgress(*game.Achievements().achievements.front(), 1);
    RunFrames(10);

    EXPECT_EQ(social.boardLoads, 0);
    EXPECT_THAT(social.scoresReported, IsEmpty());
    EXPECT_THAT(social.progressReported, IsEmpty());
    EXPECT_FALSE(game.GetFriendScore(Game::levelIdNorthAmerica));
    EXPECT_EQ(Persistent::GetHighscore(1), 10);
}

TEST_F(LeaderboardTest, AReleaseWithNoBoardsStillKeepsTheScore) {
    // GetLeaderboardName throws for this release, so the game has to check for boards before it
    // asks for a name.
    Game& game = StartGame(BuildSettings::Offline(Release::Android_Samsung_Lite_DontOverride));
    RunFrames(10);
    game.TryUpdateLeaderboards();
    game.ReportToHighscore(10, 1);

    EXPECT_EQ(social.boardLoads, 0);
    EXPECT_THAT(social.scoresReported, IsEmpty());
    EXPECT_EQ(Persistent::GetHighscore(1), 10);
    EXPECT_THAT(log.errors, IsEmpty());
}

class PriceTest : public GameFixture {
public:
    static BuildSettings WithServer(BuildSetup::Releases release) {
        BuildSettings build = BuildSettings::Offline(release);
        build.priceServer = "http://prices";
        return build;
    }

    static std::vector<int> Prices() {
        std::vector<int> prices;
        for (int continent = 0; continent < Game::continentCount; ++continent)
            prices.push_back(Persistent::GetContinentPrice(continent, Game::IsProVersion()));
        return prices;
    }
};

TEST_F(PriceTest, WithNoServerNothingIsAskedOrLogged) {
    StartGame().AsyncTryFetchContinentPrices();
    RunFrames(3);
    EXPECT_THAT(web.urls, IsEmpty());
    EXPECT_EQ(log.Count("prices"), 0);
}

TEST_F(PriceTest, OneFetchRunsAtATime) {
    StartGame(WithServer(Release::Android_Play_Lite_DontOverride)).AsyncTryFetchContinentPrices();
    RunFrames(3);
    // No answer is ever set, so the request stays open through the frames and must remain the sole
    // one. The prices are still the defaults of the lite release.
    EXPECT_THAT(web.urls, ElementsAre("http://prices/app/qv.public/FetchContinentPrices.php"));
    EXPECT_THAT(Prices(), ElementsAre(0, 250, 450, 700, 1000));
}

TEST_F(PriceTest, OnlySoundPricesAreTaken) {
    const std::vector defaults{0, 100, 125, 150, 175};
    // Spaces and line ends around a price are trimmed. A final newline makes a sixth line, and the
    // whole list is refused with one warning. A bad entry, such as x, -1 or 2147483648, one above
    // the largest int, costs only its own price, which keeps the default.
    const struct {
        FakeWeb::Answer answer;
        std::vector<int> prices;
        std::size_t warnings;
    } cases[]{
        {{"0\r\n 1 \r\n2\r\n3\r\n4"}, {0, 1, 2, 3, 4}, 0},
        {{"0\n1\n2\n3\n4\n"}, defaults, 1},
        {{"0\n1\nx\n3\n4"}, {0, 1, 125, 3, 4}, 1},
        {{"0\n-1\n2147483648\n3\n4"}, {0, 100, 125, 3, 4}, 2},
        {{"0\n1\n2\n3\n4", "404"}, defaults, 1},
    };
    // Any fetch begun by the start gets an answer and ten frames to finish, so it cannot block the
    // first fetch of the loop.
    web.answer = cases[0].answer;
    Game& game = StartGame(WithServer(Release::Android_Play_Pro_DontOverride));
    RunFrames(10);
    for (const auto& [answer, prices, warnings] : cases) {
        SCOPED_TRACE(answer.text);
        Persistent::ResetContinentPrices();
        log.warnings.clear();
        web.answer.reset();
        game.AsyncTryFetchContinentPrices();
        web.answer = answer;
        RunFrames(2);
        EXPECT_EQ(Prices(), prices);
        EXPECT_EQ(log.warnings.size(), warnings);
    }
    EXPECT_THAT(web.urls.back(), HasSubstr("/FetchContinentPricesPro.php"));
}

struct RecordingBridge : NativeBridge {
    void CallStatic(const std::string& className, const std::string& method,
                    const std::string& argument) override {
        calls.push_back(fmt::format("{}.{}({})", className, method, argument));
    }

    std::vector<std::string> calls;
};

TEST(DeviceFeaturesTest, ALikePaysOnceAndOnlyWhenTheDeviceReportsIt) {
    auto bridge = std::make_unique<RecordingBridge>();
    // Taken before the move. The bridge itself stays at the same address when its owner changes,
    // so the reference holds while the runtime keeps the bridge.
    const auto& calls = bridge->calls;
    TestRuntime test({.links = {.native = std::move(bridge)}});
    test.Build([] { Scene::AddObject("Bridge").Add<DeviceFeatures>().packageName = "org.game"; });

    DeviceFeatures::ClickedShareButton();
    test.RunFrames(2);
    // The argument is the name of the scene object, to which the LikedOnFacebook message is
    // addressed below.
    EXPECT_THAT(calls, ElementsAre("org.game.MainActivity.displayFacebookPage(Bridge)"));
    EXPECT_TRUE(DeviceFeatures::attemptingLike);
    EXPECT_EQ(Persistent::GetMoney(), 0);

    // The next scene's own bridge gives way to this one.
    test.Build([] { Scene::AddObject("Second").Add<DeviceFeatures>(); });
    // The first message pays 100 and ends the attempt; the second finds no attempt open and pays
    // nothing.
    for (int message = 0; message < 2; ++message) {
        Application::SendMessage("Bridge", "LikedOnFacebook", "");
        test.RunFrames();
        EXPECT_EQ(Persistent::GetMoney(), 100);
    }
    EXPECT_FALSE(DeviceFeatures::attemptingLike);
    EXPECT_EQ(Scene::FindAll<DeviceFeatures>().size(), 1U);
}

} // namespace
} // namespace fangrove
