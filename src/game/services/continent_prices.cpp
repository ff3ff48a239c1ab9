/*
 * Downloads the continents' prices and writes the usable ones to the save. Fetch polls one web
 * request, a frame at a time, Parse turns the reply into an optional price for each continent, and
 * Store saves those that are present. A price that could not be read is skipped, so the one saved
 * before stays in force.
 */
#include "game/services/continent_prices.h"

#include "game/persistent.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/services/application.h"

namespace fangrove {
namespace {

void Store(const ContinentPrices::Prices& prices) {
    for (int continent = 0; continent < Levels::continentCount; ++continent)
        if (const auto price = prices.at(continent))
            Persistent::SetContinentPrice(continent, *price);
}

} // namespace

ContinentPrices::Prices ContinentPrices::Parse(std::string_view reply) {
    Prices prices;
    const auto lines = Split(reply, "\n");
    // A line's position is all that ties a price to its continent, so the count must match
    // exactly. With one line missing, the later prices would land on the wrong continents.
    if (lines.size() != prices.size()) {
        Log::Warning("Failed to parse continent prices. Incorrect number of lines!");
        return prices;
    }
    for (std::size_t continent = 0; continent < prices.size(); ++continent) {
        const auto price = ParseInt(lines[continent]);
        if (price && *price >= 0)
            prices[continent] = price;
        else
            Log::Warning("Failed to parse price of continent with id {} from: {}", continent,
                         Clip(lines[continent]));
    }
    return prices;
}

Routine ContinentPrices::Fetch(std::string server, bool proVersion) {
    if (server.empty())
        co_return;
    if (fetchingContinentPrices) {
        Log::Info("Already fetching continent prices...");
        co_return;
    }
    const std::string url =
        fmt::format("{}/app/qv.public/FetchContinentPrices{}.php", server, proVersion ? "Pro" : "");
    const auto request = Application::Web().Get(url);
    // Set before the first wait, so that a second Fetch begun while this one is suspended ends
    // without a request.
    fetchingContinentPrices = true;
    while (!request->IsDone())
        co_await NextFrame();
    fetchingContinentPrices = false;

    if (const auto error = request->Error())
        Log::Warning("Fetch updated prices from {} failed with error: {}", Clip(url), Clip(*error));
    else
        Store(Parse(request->Text()));
}

} // namespace fangrove
