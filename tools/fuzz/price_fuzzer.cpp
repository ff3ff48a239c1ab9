#include "game/services/continent_prices.h"
#include "platform/core/text.h"

#include <cstdint>
#include <cstdlib>

using namespace fangrove;

/// A price is never negative, and is the number that the C library reads from its line. The reader
/// warns of every bad reply, so run this one with -close_fd_mask=2.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const auto prices = ContinentPrices::Parse(reply);
    const auto lines = Split(reply, "\n");
    for (std::size_t continent = 0; continent < prices.size(); ++continent) {
        const auto price = prices[continent];
        if (price && (*price < 0 || lines.size() != prices.size() ||
                      *price != std::strtoll(std::string(lines[continent]).c_str(), nullptr, 10)))
            std::abort();
    }
    return 0;
}
