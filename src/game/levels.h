#pragma once

#include <array>
#include <string_view>

namespace fangrove {

/// The numbers that name levels and creatures; Game has them too. A continent's index is its level
/// id less one.
struct Levels {
    static constexpr int levelIdNone = -1;
    /// The World Tour.
    static constexpr int levelIdMultilane = 0;
    static constexpr int levelIdNorthAmerica = 1;
    static constexpr int levelIdSouthAmerica = 2;
    static constexpr int levelIdAfrica = 3;
    static constexpr int levelIdAsia = 4;
    static constexpr int levelIdAustralia = 5;
    static constexpr int NUM_LEVEL_ID = 6;
    static constexpr std::array ContinentLevelIds{1, 2, 3, 4, 5};
    static constexpr std::array AllLevelIds{0, 1, 2, 3, 4, 5};

    static constexpr int maxContinentId = 4;
    static constexpr int continentCount = maxContinentId + 1;

    /// Scene ids. While a continent is played, the scene id is its index.
    static constexpr int levelIdMainMenu = -2;
    static constexpr int levelIdLevelSelect = -1;

    /// The type ids run from `anyCreatureType` to 14.
    static constexpr int NumCreatureTypes = 16;
    static constexpr int anyCreatureType = -1;
    /// The snakes come first, two to a continent, and then one spider for each.
    static constexpr int firstSpiderType = 10;

    /// A continent earns stars; the World Tour earns titles, five to each of its four badges.
    static constexpr int maxStars = 5;
    static constexpr int maxWorldTourRating = 20;

    static constexpr bool IsContinent(int levelId) {
        return levelId >= levelIdNorthAmerica && levelId <= levelIdAustralia;
    }
};

/// How the files under assets/ spell each continent, by continent index.
inline constexpr std::array<std::string_view, Levels::continentCount> continentAssetNames{
    "north_america", "south_america", "africa", "asia", "australia"};

inline constexpr int speciesCount = Levels::NumCreatureTypes - 1;

/// How they spell each species, by type id.
inline constexpr std::array<std::string_view, speciesCount> speciesAssetNames{
    "western_diamondback", "eastern_diamondback", "jararacussu",
    "tommygoff",           "green_mamba",         "black_mamba",
    "king_cobra",          "indian_cobra",        "taipan",
    "tiger_snake",         "black_widow",         "golden_silk_orb_weaver",
    "bark_spider",         "signature_spider",    "redback"};

} // namespace fangrove
