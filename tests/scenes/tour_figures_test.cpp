/*
 * Checks how expected tour figures are read from a Markdown page and how measured figures are
 * compared with them. A small page built here covers finding and refusing rows, and the real
 * balance page must then hold the tours that the test command plays. A tour that is not listed
 * gives no figures, whereas a row that cannot be read throws.
 */
#include "playtest/player/tour_figures.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace fangrove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The first table has another header and must be skipped although it also lists a seed 1. The
// blank line before the row for seed 3 ends the tour table, so that row is out of reach.
const std::string page = std::string("# Balance\n\n| seed | other |\n|---|---|\n| 1 | 2 |\n\n") +
                         tourTableHeader +
                         "\n|---|---|---|---|---|\n"
                         "| 1 | mesh | 5 | 875 s | 1808 |\n"
                         "| 1 | immediate | 5 | 900 s | 1700 |\n"
                         "| 2 | mesh | 4 | 1000 s | 1500 |\n"
                         "\n| 3 | mesh | 5 | 1 s | 1 |\n";

// Reading uses up a stream, so each search gets a new one over the same text.
std::optional<TourFigures> Find(const std::string& text, TourKind kind) {
    std::istringstream stream(text);
    return FindExpectedTour(stream, kind);
}

TEST(TourFigures, AreFoundBySeedDrawingAndReleaseInTheirOwnTableAlone) {
    struct Case {
        TourKind kind;
        std::optional<double> playSeconds;
        std::optional<int> coins;
    };
    // Seed 1 appears twice and is told apart by its drawing. Seed 2 is listed for release 4 alone,
    // so asking for release 5 finds nothing.
    const Case cases[] = {
        {{.seed = 1, .useMeshGUI = true, .release = 5}, 875, 1808},
        {{.seed = 1, .useMeshGUI = false, .release = 5}, 900, 1700},
        {{.seed = 2, .useMeshGUI = true, .release = 4}, 1000, 1500},
        {{.seed = 2, .useMeshGUI = true, .release = 5}, {}, {}},
        {{.seed = 4, .useMeshGUI = true, .release = 5}, {}, {}},
        // The table ends at its first line that is not a row.
        {{.seed = 3, .useMeshGUI = true, .release = 5}, {}, {}},
    };
    for (const auto& [kind, playSeconds, coins] : cases) {
        SCOPED_TRACE(testing::Message() << kind.seed << kind.useMeshGUI << kind.release);
        const auto found = Find(page, kind);
        // Has to stop the case on a mismatch, as the expected values are dereferenced below
        // whenever something was found.
        ASSERT_EQ(found.has_value(), playSeconds.has_value());
        if (found) {
            EXPECT_EQ(found->playSeconds, *playSeconds);
            EXPECT_EQ(found->coins, *coins);
        }
    }
    EXPECT_FALSE(Find("# A page with no tours\n", {}));
}

TEST(TourFigures, ARowThatCannotBeReadIsNamed) {
    // In turn: a missing cell, an unknown drawing, a seed that is not a number, and extra text
    // after the coins.
    for (const std::string row :
         {"| 1 | mesh | 5 | 875 s |", "| 1 | drawn | 5 | 875 s | 1808 |",
          "| one | mesh | 5 | 875 s | 1808 |", "| 1 | mesh | 5 | 875 s | 1808 coins |"}) {
        SCOPED_TRACE(row);
        const std::string text = std::string(tourTableHeader) + "\n|---|\n" + row + "\n";
        try {
            Find(text, {.seed = 1, .useMeshGUI = true, .release = 5});
            // Reached only when the row was accepted without an exception.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(row));
        }
    }
}

TEST(TourFigures, AFigureFarFromTheExpectedOneFailsByName) {
    const TourFigures expected{.playSeconds = 900, .coins = 1800};
    EXPECT_THAT(CompareWithExpected(expected, expected), IsEmpty());
    // A few percent either way, as from one seed to the next.
    EXPECT_THAT(CompareWithExpected({.playSeconds = 950, .coins = 1700}, expected), IsEmpty());
    // The economy broken: six times as long, with a sixth of the coins.
    EXPECT_THAT(CompareWithExpected({.playSeconds = 5400, .coins = 1800}, expected),
                ElementsAre(HasSubstr("Play time: 5400 s")));
    EXPECT_THAT(CompareWithExpected({.playSeconds = 900, .coins = 300}, expected),
                ElementsAre(HasSubstr("Coins at the end: 300")));
    // A third of the time with five times the coins: both figures are reported, play time first,
    // and deviations fail in either direction.
    EXPECT_THAT(CompareWithExpected({.playSeconds = 300, .coins = 9000}, expected),
                ElementsAre(HasSubstr("Play time"), HasSubstr("Coins")));
}

TEST(TourFigures, TheBalancePageGivesEveryTourOfTheTestCommand) {
    std::ifstream balance(balancePagePath);
    ASSERT_TRUE(balance) << balancePagePath;
    std::stringstream text;
    // The page is read whole, so that the search for each tour starts again from the top.
    text << balance.rdbuf();
    // scripts/test plays the first two, CTest the third, all in the release that builds by default.
    for (const TourKind kind : {TourKind{.seed = 1, .useMeshGUI = true, .release = 5},
                                TourKind{.seed = 2, .useMeshGUI = false, .release = 5},
                                TourKind{.seed = 3, .useMeshGUI = true, .release = 5}}) {
        SCOPED_TRACE(kind.seed);
        const auto figures = Find(text.str(), kind);
        ASSERT_TRUE(figures);
        // The page may be rebalanced freely, so only the presence of positive figures is required
        // here.
        EXPECT_GT(figures->playSeconds, 0);
        EXPECT_GT(figures->coins, 0);
    }
}

} // namespace
} // namespace fangrove
