/*
 * Runs the game's event reporting and price fetching against a local test server and checks both
 * what the server received and what the game logged or stored. A test sets the server's answers,
 * starts the controller with the server's settings, logs events through static calls, then runs
 * frames until the expected requests or log lines turn up. The user id links the cases: events
 * wait for it, carry it in their query, and are dropped when fetching it fails. Further cases
 * cover a missing libcurl, a restart on the same save, and an offline build.
 */
#include "game/game.h"
#include "game/persistent.h"
#include "online/online_services.h"
#include "online/server_log.h"
#include "platform/storage/sqlite_storage.h"
#include "platform/storage/temporary_folder.h"
#include "platform/web/curl_library.h"
#include "platform/web/http.h"
#include "platform/web/url.h"
#include "scenes/controller.h"
#include "scenes/maker_server.h"
#include "support/restore.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <future>

namespace fangrove {
namespace {

using namespace testing;

// Joins the gtest fixture with a running game, so that test bodies call the runtime's members
// directly. The server is a member and the runtime a base, so the server is built after the
// runtime and destroyed before it.
class OnlineTest : public Test, public TestRuntime {
protected:
    OnlineTest() : TestRuntime(DevicesWithWeb()) {}

    void Start(const BuildSettings& settings) {
        // The settings are captured by copy, so the builder does not refer to the argument, which
        // is often a temporary.
        Build([settings] { AddController({.build = settings}); });
    }

    bool Await(const std::function<bool()>& condition) {
        return AwaitNetwork([this] { RunFrames(); }, condition);
    }

    bool AwaitEvents(std::size_t count) {
        // More events than asked for also end the wait, so a test compares the whole list
        // afterwards to catch a surplus.
        return Await([&] { return server.Events().size() >= count; });
    }

    bool AwaitLog(std::string_view text) {
        // The count covers everything logged so far. A text that an earlier step already logged
        // would end the wait at once, so each wait needs a text of its own.
        return Await([&] { return log.Count(text) > 0; });
    }

    // Reads the prices of the edition now running, indexed by continent, so one comparison shows
    // whether any of them changed.
    static std::vector<int> Prices() {
        std::vector<int> prices;
        for (int continent = 0; continent < Levels::continentCount; ++continent)
            prices.push_back(Persistent::GetContinentPrice(continent, Game::IsProVersion()));
        return prices;
    }

    MakerServer server;
};

TEST_F(OnlineTest, DeliversEveryEventInOrderAfterAskingForAnIdOnce) {
    // The expected query holds the id 7&x\r\n in escaped form. A bare ampersand would end the id's
    // parameter early.
    const auto event = [](int typeId, const std::string& parameters = "") {
        return MakerServer::Event(typeId, parameters, "7%26x%0D%0A");
    };
    server.Answer(MakerServer::userIdPath, Ok("7&x\r\n"));
    Start(server.Settings());
    // These ten events are logged straight after the start, with no wait for the id, so they also
    // show that waiting events keep their order.
    ServerLog::LogSnakeWin(12, 340);
    ServerLog::LogSnakeEscaped(2);
    ServerLog::LogSnakeBitten(3);
    ServerLog::LogSnakeChicken(4);
    ServerLog::LogLevelWon(5);
    ServerLog::LogLevelLost();
    ServerLog::LogNewAchievement("grp.a&b", 50, 7);
    ServerLog::LogClickedOverlay(75, 8);
    ServerLog::LogIntroSkipped(1.5F);
    ServerLog::LogStorySkipped(0.1F);
    // The client outlives its scene, and a second one gives way to it.
    Build([this] { AddOnlineServices(server.Settings()); });
    ServerLog::LogShowLevelPreview(2, 11);
    ServerLog::LogUnlockAllLevels();
    ServerLog::LogUnlockLevel(3, 13);
    ServerLog::LogFadeToLevel(0);
    ServerLog::LogClickedShareButton();
    ServerLog::LogClickedStoryButton();
    ServerLog::LogClickedStatsButton();
    ServerLog::LogClickedCreditsButton();
    ServerLog::LogClickedPlayButton();

    // Ten events come before the second set of services and nine after it, 19 in all, with type
    // ids 1 to 13 and 16 to 21.
    ASSERT_TRUE(AwaitEvents(19));
    EXPECT_THAT(
        server.Events(),
        ElementsAreArray({event(1, "12%2C340"), event(2, "2"), event(3, "3"), event(4, "4"),
                          event(5, "5"), event(6), event(7, "grp.a%26b%2C50%2C7"),
                          event(8, "75%2C8"), event(9, "1.5"), event(10, "0.1"),
                          event(11, "2%2C11"), event(12), event(13, "3%2C13"), event(16, "0"),
                          event(17), event(18), event(19), event(20), event(21)}));
    // A single query proves that the second set of services did not ask for another id.
    EXPECT_THAT(server.Queries(MakerServer::userIdPath),
                ElementsAre("version=2.0%20beta&edition=Pro&platform=Unknown"));
    EXPECT_EQ(Prefs::GetString("ServerLog2UserIdKey"), "7&x\r\n");
    EXPECT_THAT(Scene::FindAll<ServerLog>(), SizeIs(1));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(OnlineTest, UsesTheStoredIdAfterHalfASecondAndLosesOnlyARefusedEvent) {
    Prefs::SetString("ServerLog2UserIdKey", "kept");
    server.Answer(MakerServer::addEntryPath, {.status = 503});
    Start(server.Settings());
    ServerLog::LogLevelLost();
    // Stops just short of the half second after which an event goes out with a stored id.
    RunSeconds(0.45);
    // This would queue behind the event, had that gone out early.
    const auto probe = Application::Web().Get(server.Address() + MakerServer::addEntryPath + "?p");
    // The failure must be logged before the answer changes below, or the event could still meet
    // the good reply and never be refused.
    ASSERT_TRUE(AwaitLog("Failed submitting: " + MakerServer::Event(6, "", "kept") + "\nto: "));

    server.Answer(MakerServer::addEntryPath, Ok(""));
    ServerLog::LogLevelWon(9);
    // The three are the probe, the refused event and the new one. The server records refused
    // requests too, so a second attempt at the refused event would show up in this list.
    ASSERT_TRUE(AwaitEvents(3));
    EXPECT_THAT(server.Events(), ElementsAre("p", MakerServer::Event(6, "", "kept"),
                                             MakerServer::Event(5, "9", "kept")));
    EXPECT_THAT(server.Queries(MakerServer::userIdPath), IsEmpty());
}

TEST_F(OnlineTest, NeverStoresAnErrorPageAsTheIdAndDropsTheEvents) {
    server.Answer(MakerServer::userIdPath, {.status = 500, .body = "<h1>Oops</h1>"});
    Start(server.Settings());
    ServerLog::LogLevelLost();
    ASSERT_TRUE(AwaitLog("failed with error HTTP status 500"));
    ServerLog::LogLevelWon(1);
    // Gives the second event time to go out, so that the empty list below means it was dropped and
    // not merely late.
    RunSeconds(1);

    EXPECT_FALSE(Prefs::Has("ServerLog2UserIdKey"));
    // One drop is the event that was waiting when the fetch failed, the other the event logged
    // after the failure.
    EXPECT_EQ(log.Count("Dropping log messge: No userid obtained!"), 2);
    EXPECT_THAT(server.Events(), IsEmpty());
}

// Once loaded, libcurl stays for the life of the process, and other tests here load it, so a game
// that cannot load it plays in a fresh process: the child runs the program again for that alone.
void PlayWithoutTheWebLibrary(const std::function<void()>& play) {
    const auto playMissing = [&play] {
        // Puts the real library name back when the lambda ends, also when the assertion below
        // returns early.
        const Restore file(CurlLibrary::file);
        CurlLibrary::file = "libcurl-missing.so.4";
        // Proves that loading really fails here. A failed assertion only leaves this lambda, and
        // the exit code below then reports it.
        ASSERT_THROW(Curl(), HttpError) << "libcurl was loaded before the test";
        play();
    };
    const Restore style(GTEST_FLAG(death_test_style));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A failed check in the child is unknown to the parent, so HasFailure is turned into the exit
    // code that the parent expects to be success. _Exit skips destructors and need not flush
    // streams, hence the flush before it, which keeps the child's failure messages.
    EXPECT_EXIT(
        {
            playMissing();
            std::fflush(nullptr);
            std::_Exit(Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        },
        ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(OnlineTest, WithoutTheWebLibraryLogsOneErrorAndDropsEveryEvent) {
    PlayWithoutTheWebLibrary([this] {
        Start(server.Settings());
        ServerLog::LogLevelLost();
        ServerLog::LogClickedPlayButton();
        RunSeconds(1);
        ServerLog::LogLevelWon(1);
        RunSeconds(1);

        // The id is asked for once, so there is one error however many events follow; the lost
        // events show up as drop messages instead.
        EXPECT_THAT(log.errors,
                    ElementsAre(StartsWith("Fetching userid from " + server.Address() +
                                           "/metrics2/UserId.php?version=2.0%20beta&edition=Pro"
                                           "&platform=Unknown failed with error "
                                           "Cannot go online without libcurl-missing")));
        // Two events were waiting for the id and the third came after the failure.
        EXPECT_EQ(log.Count("Dropping log messge: No userid obtained!"), 3);
        EXPECT_FALSE(Prefs::Has(ServerLog::ServerLogUserIdKey));
        EXPECT_THAT(server.Targets(), IsEmpty());
    });
}

TEST_F(OnlineTest, WithAStoredIdAndNoWebLibraryEachEventFailsInItsOwnWords) {
    PlayWithoutTheWebLibrary([this] {
        Prefs::SetString(ServerLog::ServerLogUserIdKey, "a b");
        Start(server.Settings());
        ServerLog::LogSnakeWin(12, 340);
        ServerLog::LogLevelLost();
        RunSeconds(1);

        // With an id already stored nothing is dropped for want of one. Each event tries its own
        // request and fails with its own query in the message, where the id "a b" appears as
        // a%20b.
        std::vector<Matcher<std::string>> failures;
        for (const std::string& query :
             {MakerServer::Event(1, "12%2C340", "a%20b"), MakerServer::Event(6, "", "a%20b")})
            failures.push_back(StartsWith("Failed submitting: " + query + "\nto: " +
                                          server.Address() + "/metrics2/AddEntry.php?" + query +
                                          "\nwith error Cannot go online without libcurl-missing"));
        EXPECT_THAT(log.errors, ElementsAreArray(failures));
        // Failing to send must not cost the player the stored id.
        EXPECT_EQ(Prefs::GetString(ServerLog::ServerLogUserIdKey), "a b");
        EXPECT_THAT(server.Targets(), IsEmpty());
    });
}

// The id is the whole reply as it came, line ends and all. A reply too long for an id, or with a
// byte that is neither printable nor a line end, is none: kept, it grew the save and every request.
TEST(UserIdTest, ARepliedIdIsTakenWholeWhenShortAndPrintableAndAStoredOneOnlyThen) {
    std::string garbage;
    // 131 is odd, so i * 131 % 256 runs through all 256 byte values before it repeats. The garbage
    // therefore holds every unprintable byte as well as being too long.
    for (int i = 0; i < 5000; ++i)
        garbage += static_cast<char>(i * 131 % 256);
    const std::string longest(64, 'k');
    // The most that the web client takes, once the headers are counted.
    const std::string huge((4 << 20) - 1024, '7');
    struct Case {
        std::string stored;
        std::string reply;
        /// Empty when the reply must be refused.
        std::string taken;
    };
    // 2 + 61 + 1 characters make exactly 64, which shows that line ends count towards the length
    // limit.
    const std::string longestWithLineEnds = "\r\n" + std::string(61, 'k') + "\n";
    const Case cases[] = {
        {"", huge, ""},
        {"", garbage, ""},
        {"", longest, longest},
        {"", longest + "k", ""},
        {"", longestWithLineEnds, longestWithLineEnds},
        {"", longest + "\n", ""},
        {"", "abc\n", "abc\n"},
        // The first and last printable characters, and the bytes just past them.
        {"", " 7 ~", " 7 ~"},
        {"", "7\x1F", ""},
        {"", "7\x7F", ""},
        {"", "7\t8", ""},
        {"", std::string("7\0", 2), ""},
        {"", "7\xC3\xA9", ""},
        {huge, "8", "8"},
        {"7\t", "8", "8"},
        // What the server sent to an earlier build stays the id that it knows.
        {"9\n", "8", "9\n"},
    };
    for (const auto& [stored, reply, taken] : cases) {
        // Clipped because some of these strings are about 4 MB long and the name goes into every
        // failure message.
        const std::string name = "stored " + Clip(stored) + ", replied " + Clip(reply);
        // Each case gets its own server and runtime, so requests and log lines from one case do
        // not count in the next.
        MakerServer server;
        server.Answer(MakerServer::userIdPath, Ok(reply));
        TestRuntime game(DevicesWithWeb());
        if (!stored.empty())
            Prefs::SetString(ServerLog::ServerLogUserIdKey, stored);
        game.Build([&] { AddController({.build = server.Settings()}); });
        ServerLog::LogLevelLost();
        // Waits for either outcome, the event arriving or being dropped, so a wrong result fails
        // in the checks below and not by timing out.
        ASSERT_TRUE(AwaitNetwork(
            [&] { game.RunFrames(); },
            [&] { return !server.Events().empty() || game.log.Count("No userid obtained") > 0; }))
            << name;

        // The stored "9\n" is kept, while the huge one gives way to "8". The test for an empty
        // string matters because a refused reply with nothing stored would otherwise compare equal
        // and count as kept.
        const bool keptStored = !stored.empty() && stored == taken;
        // A stored id that is kept spares the request; a stored id that is turned down is replaced
        // by asking once.
        EXPECT_EQ(server.Queries(MakerServer::userIdPath).size(), keptStored ? 0 : 1) << name;
        if (taken.empty()) {
            EXPECT_FALSE(Prefs::Has(ServerLog::ServerLogUserIdKey)) << name;
            EXPECT_THAT(game.log.errors, ElementsAre(HasSubstr("is not a user id"))) << name;
            EXPECT_THAT(server.Events(), IsEmpty()) << name;
        } else {
            EXPECT_EQ(Prefs::GetString(ServerLog::ServerLogUserIdKey), taken) << name;
            EXPECT_THAT(server.Events(), ElementsAre(MakerServer::Event(6, "", EscapeUrl(taken))))
                << name;
        }
        // No log line may grow with the reply or the stored id, even when either is about 4 MB.
        for (const auto* lines : {&game.log.infos, &game.log.warnings, &game.log.errors})
            for (const std::string& line : *lines)
                EXPECT_LT(line.size(), 3 * longestClip) << name;
    }
}

TEST_F(OnlineTest, PlaysOnWhileTheServerIsSlowAndSendsWhatWaitedForTheId) {
    std::promise<void> answer;
    server.Ignore(MakerServer::proPricesPath);
    // The handler holds the reply back until the promise is set. A shared future can be copied
    // with the lambda and waited on more than once, which a plain one cannot.
    server.Route(MakerServer::userIdPath, [due = answer.get_future().share()](const auto&) {
        due.wait();
        return Ok("7");
    });
    Start(server.Settings());
    ServerLog::LogLevelLost();
    RunSeconds(5);
    // The price request from the start is still unanswered after five seconds, so this call must
    // be turned away and not start a second fetch.
    Game::GetInstance()->AsyncTryFetchContinentPrices();
    EXPECT_EQ(log.Count("Already fetching continent prices..."), 1);

    answer.set_value();
    ASSERT_TRUE(AwaitEvents(1));
    EXPECT_THAT(server.Events(), ElementsAre(MakerServer::Event(6)));
}

TEST_F(OnlineTest, KeepsTheFetchedPricesThroughEveryBadReply) {
    Start(server.Settings(Release::Android_Play_Lite_DontOverride));
    ASSERT_TRUE(Await([] { return Prices() == std::vector{0, 55, 66, 77, 88}; }));

    // The 404 carries figures in its body, yet must fail on its status. In the last reply each
    // line is bad in its own way: a letter, a negative number, one more than the largest 32-bit
    // int, and a fraction.
    const std::pair<HttpReply, std::string> cases[] = {
        {{.status = 404, .body = "1\n1\n1\n1\n1"}, "failed with error: HTTP status 404"},
        {Redirect(302, server.Address() + MakerServer::litePricesPath), "redirects"},
        {Ok("1\n1\n1\n1\n1\n"), "Incorrect number of lines!"},
        {Ok("x\n-1\n2147483648\n1.5\n"), "Failed to parse price of continent with id 4"},
    };
    for (const auto& [reply, warning] : cases) {
        server.Answer(MakerServer::litePricesPath, reply);
        Game::GetInstance()->AsyncTryFetchContinentPrices();
        // Waiting for the warning also lets this fetch finish, since a call made during a fetch is
        // turned away and the next case would never be asked for.
        ASSERT_TRUE(AwaitLog(warning)) << warning;
        EXPECT_THAT(Prices(), ElementsAre(0, 55, 66, 77, 88)) << warning;
    }
}

TEST_F(OnlineTest, NamesTheLiteEdition) {
    Start(server.Settings(Release::IOS_Itunes_Lite_English));
    ServerLog::LogLevelLost();
    ASSERT_TRUE(AwaitEvents(1));
    // The ampersands on both sides make the match cover the whole value of the parameter.
    EXPECT_THAT(server.Events(), ElementsAre(HasSubstr("&edition=Lite&")));
}

TEST(OnlineRestartTest, AnEmptyIdIsKeptForTheRunAndAskedForAgainAtTheNextStart) {
    MakerServer server;
    server.Answer(MakerServer::userIdPath, Ok(""));
    // Folder and server live outside the loop, so the second start finds the save of the first and
    // the server's count of id requests goes on from 1 to 2.
    const TemporaryFolder save;
    for (const int start : {1, 2}) {
        SCOPED_TRACE(start);
        Devices devices = DevicesWithWeb();
        devices.storage = std::make_unique<SqliteStorage>(save.path);
        TestRuntime game(std::move(devices));
        game.Build([&] { AddController({.build = server.Settings()}); });
        ASSERT_TRUE(AwaitNetwork(
            [&] { game.RunFrames(); },
            [&] { return server.Queries(MakerServer::userIdPath).size() == std::size_t(start); }));
        // The reply comes back in its own time, which on a busy machine is more than 2 s of frames.
        EXPECT_TRUE(AwaitNetwork([&] { game.RunFrames(); },
                                 [] { return Prefs::Has("ServerLog2UserIdKey"); }));
        ServerLog::LogLevelLost();
        game.RunSeconds(2);
        // The fallback "none" tells a missing key from an id that was stored empty.
        EXPECT_EQ(Prefs::GetString("ServerLog2UserIdKey", "none"), "");
        EXPECT_EQ(game.log.Count("Dropping log messge"), 0) << "the event waits for an id";
        EXPECT_THAT(server.Events(), IsEmpty());
    }
}

// The runtime has no web client here, so any request would be logged as a failure.
TEST(OfflineTest, ReportsGoNowhereAndSayNothing) {
    TestRuntime game;
    // Logged before any controller exists, so reporting has to be harmless both without a scene
    // and, further down, in an offline build.
    ServerLog::LogLevelLost();
    game.Build([] { AddController({.build = BuildSettings::Offline()}); });
    ServerLog::LogLevelWon(1);
    game.RunSeconds(1);
    EXPECT_THAT(game.log.errors, IsEmpty());
    EXPECT_THAT(game.log.warnings, IsEmpty());
}

} // namespace
} // namespace fangrove
