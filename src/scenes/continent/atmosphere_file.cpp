/*
 * Parses an atmosphere from JSON text, with each colour given as an array of three numbers; a
 * syntax error, missing key or wrong type surfaces as an AssetError that names the path and keeps
 * the parser's own message.
 */
#include "scenes/continent/atmosphere_file.h"

#include "platform/assets/assets.h"

#include <nlohmann/json.hpp>

namespace fangrove {

Atmosphere LoadAtmosphere(const std::string& path) {
    try {
        const auto file = nlohmann::json::parse(Assets::LoadText(path));
        const auto color = [&](const char* key) {
            const auto [r, g, b] = file.at(key).get<std::array<float, 3>>();
            return Color{r, g, b};
        };
        return {color("haze"), file.at("hazeStart"), file.at("hazeEnd"), color("sun"),
                color("shade")};
    } catch (const nlohmann::json::exception& failure) {
        throw AssetError("The file " + path + " is damaged: " + failure.what());
    }
}

} // namespace fangrove
