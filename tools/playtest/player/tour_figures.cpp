/*
 * Looks up the expected figures of a tour in a page of text and compares them with those of an
 * actual one. FindExpectedTour skips to the table's header and reads row by row until seed,
 * drawing and release all match. Rows it cannot read throw with the row quoted, while a missing
 * tour is an ordinary empty result. CompareWithExpected returns one sentence for each figure that
 * is too far off.
 */
#include "playtest/player/tour_figures.h"

#include "platform/core/text.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace fangrove {

namespace {

/// The cells between a table row's outer bars, or none for a line that is not a row.
std::vector<std::string_view> Cells(std::string_view row) {
    row = Trim(row);
    // A lone bar both starts and ends with one, so the length test is what turns it away. The
    // cells returned are views into `row` and last only as long as its text.
    if (row.size() < 2 || !row.starts_with('|') || !row.ends_with('|'))
        return {};
    std::vector<std::string_view> cells = Split(row.substr(1, row.size() - 2), "|");
    for (std::string_view& cell : cells)
        cell = Trim(cell);
    return cells;
}

int ReadNumber(std::string_view cell, std::string_view row) {
    if (const std::optional<int> number = ParseInt(cell))
        return *number;
    throw std::runtime_error(
        fmt::format("Cannot read the tour \"{}\": {} is no number", row, cell));
}

bool ReadDrawing(std::string_view cell, std::string_view row) {
    if (cell == "mesh")
        return true;
    if (cell == "immediate")
        return false;
    throw std::runtime_error(fmt::format(
        "Cannot read the tour \"{}\": drawing is mesh or immediate, not {}", row, cell));
}

std::string_view WithoutUnit(std::string_view cell, std::string_view unit) {
    // The unit may be missing: both "754s" and "754" give "754".
    return cell.ends_with(unit) ? cell.substr(0, cell.size() - unit.size()) : cell;
}

constexpr std::size_t columns = 5;

} // namespace

std::optional<TourFigures> FindExpectedTour(std::istream& page, const TourKind& kind) {
    std::string line;
    // If the header never comes, the stream is used up, the reads below fail too and the result is
    // empty.
    while (std::getline(page, line) && Trim(line) != tourTableHeader) {
    }
    // The row of dashes under the header.
    std::getline(page, line);
    while (std::getline(page, line)) {
        const auto cells = Cells(line);
        // The first line that is not a row ends the table, so later tables on the page are not
        // read.
        if (cells.empty())
            break;
        if (cells.size() != columns)
            throw std::runtime_error(
                fmt::format("Cannot read the tour \"{}\": it has {} cells, not {}", line,
                            cells.size(), columns));
        // The seed is compared by value whatever the signs of the two types. Cells after the first
        // mismatch are not read, so a bad number there goes unnoticed until its row is nearly the
        // one wanted.
        if (std::cmp_not_equal(ReadNumber(cells[0], line), kind.seed) ||
            ReadDrawing(cells[1], line) != kind.useMeshGUI ||
            ReadNumber(cells[2], line) != kind.release)
            continue;
        return TourFigures{.playSeconds =
                               static_cast<double>(ReadNumber(WithoutUnit(cells[3], "s"), line)),
                           .coins = ReadNumber(cells[4], line)};
    }
    return std::nullopt;
}

std::vector<std::string> CompareWithExpected(const TourFigures& actual,
                                             const TourFigures& expected) {
    std::vector<std::string> faults;
    const auto compare = [&](std::string_view figure, double got, double wanted,
                             std::string_view unit) {
        // Both limits are exclusive. With a factor of 2 and 100 expected, 51 and 199 would pass,
        // while 50 and 200 would be reported.
        if (got > wanted / farFactor && got < wanted * farFactor)
            return;
        faults.push_back(fmt::format("{}: {:.0f}{}, where {:.0f}{} was expected; {} times {} is "
                                     "too far",
                                     figure, got, unit, wanted, unit, farFactor,
                                     got > wanted ? "more" : "less"));
    };
    compare("Play time", actual.playSeconds, expected.playSeconds, " s");
    compare("Coins at the end", actual.coins, expected.coins, "");
    return faults;
}

} // namespace fangrove
