#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace fangrove {

/// What a whole tour took and what it had left at the end.
struct TourFigures {
    /// Seconds of play on the game's own clock.
    double playSeconds = 0;
    int coins = 0;
};

/// A tour replays exactly for the same seed, drawing path and release.
struct TourKind {
    std::uint32_t seed = 1;
    bool useMeshGUI = true;
    int release = 0;
};

/// Finds the figures for `kind` in the balance page's table of tours, the one whose header is
/// `tourTableHeader`. Throws std::runtime_error, naming the row, when a row cannot be read.
std::optional<TourFigures> FindExpectedTour(std::istream& page, const TourKind& kind);

/// One line for each figure that lies far from what was expected, naming it; none when all is well.
std::vector<std::string> CompareWithExpected(const TourFigures& actual,
                                             const TourFigures& expected);

/// The page in the source tree that gives each tour's figures, and the name that messages give it.
inline constexpr const char* balancePagePath = FANGROVE_BALANCE_PAGE;
inline constexpr const char* balancePage = "docs/balance.md";

inline constexpr const char* tourTableHeader = "| seed | drawing | release | play time | coins |";

/// Play time and coins may each be this many times more, or less, than expected. The seeds differ
/// from each other by a few percent; a mistake in the economy, such as catch coins that fall as the
/// danger rises, moves them by half or more.
inline constexpr double farFactor = 1.25;

} // namespace fangrove
