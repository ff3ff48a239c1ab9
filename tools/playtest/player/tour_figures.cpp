#include "playtest/player/tour_figures.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace fangrove {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// The cells between a table row's bars.
std::vector<std::string_view> Cells(std::string_view row) {
    std::vector<std::string_view> cells;
    row = Trim(row);
    if (!row.starts_with('|') || !row.ends_with('|') || row.size() < 2)
        return cells;
    row = row.substr(1, row.size() - 2);
    for (std::size_t bar; (bar = row.find('|')) != std::string_view::npos;
         row.remove_prefix(bar + 1))
        cells.push_back(Trim(row.substr(0, bar)));
    cells.push_back(Trim(row));
    return cells;
}

template <typename Number>
Number Read(std::string_view cell, std::string_view row) {
    Number number{};
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    if (error != std::errc() || end != cell.data() + cell.size())
        throw std::runtime_error(
            fmt::format("Cannot read the tour \"{}\": {} is no number", row, cell));
    return number;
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
    return cell.ends_with(unit) ? Trim(cell.substr(0, cell.size() - unit.size())) : cell;
}

constexpr std::size_t columns = 5;

} // namespace

std::optional<TourFigures> FindExpectedTour(std::istream& page, const TourKind& kind) {
    std::string line;
    while (std::getline(page, line) && Trim(line) != tourTableHeader) {
    }
    // The row of dashes under the header.
    std::getline(page, line);
    while (std::getline(page, line)) {
        const auto cells = Cells(line);
        if (cells.empty())
            break;
        if (cells.size() != columns)
            throw std::runtime_error(
                fmt::format("Cannot read the tour \"{}\": it has {} cells, not {}", line,
                            cells.size(), columns));
        if (Read<std::uint32_t>(cells[0], line) != kind.seed ||
            ReadDrawing(cells[1], line) != kind.useMeshGUI ||
            Read<int>(cells[2], line) != kind.release)
            continue;
        return TourFigures{.playSeconds = Read<double>(WithoutUnit(cells[3], "s"), line),
                           .coins = Read<int>(cells[4], line)};
    }
    return std::nullopt;
}

std::vector<std::string> CompareWithExpected(const TourFigures& actual,
                                             const TourFigures& expected) {
    std::vector<std::string> faults;
    const auto compare = [&](std::string_view figure, double got, double wanted,
                             std::string_view unit) {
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
