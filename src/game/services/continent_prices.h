#pragma once

#include "game/levels.h"
#include "platform/scene/routine.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fangrove {

/// Asks the price server what the continents cost, and saves its answer.
class ContinentPrices {
public:
    /// By continent index.
    using Prices = std::array<std::optional<int>, Levels::continentCount>;

    /// The reply is one price to a line, with no line break after the last. Whatever cannot be
    /// read, or is negative, is logged and left empty.
    static Prices Parse(std::string_view reply);

    /// Ends at once when there is no server, or a fetch is under way. Must not outlive this object.
    Routine Fetch(std::string server, bool proVersion);

private:
    bool fetchingContinentPrices = false;
};

} // namespace fangrove
