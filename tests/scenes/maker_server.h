#pragma once

#include "game/release/build_settings.h"
#include "platform/runtime/runtime.h"
#include "platform/web/curl_web_client.h"
#include "support/loopback_server.h"

namespace fangrove {

/// Plays the price server and the metrics server.
class MakerServer : public LoopbackServer {
public:
    static constexpr const char* proPricesPath = "/app/qv.public/FetchContinentPricesPro.php";
    static constexpr const char* litePricesPath = "/app/qv.public/FetchContinentPrices.php";
    static constexpr const char* userIdPath = "/metrics2/UserId.php";
    static constexpr const char* addEntryPath = "/metrics2/AddEntry.php";

    MakerServer() {
        Answer(proPricesPath, Ok("0\n11\n22\n33\n44"));
        Answer(litePricesPath, Ok("0\n55\n66\n77\n88"));
        Answer(userIdPath, Ok("7"));
        Answer(addEntryPath, Ok(""));
    }

    /// A build that calls on this server.
    BuildSettings Settings(Release release = Release::Android_Play_Pro_DontOverride) const {
        BuildSettings settings = BuildSettings::Offline(release);
        settings.versionName = "2.0 beta";
        settings.priceServer = Address();
        settings.metricsServer = Address() + "/metrics2";
        return settings;
    }

    /// The queries of the requests for one path, in the order of arrival.
    std::vector<std::string> Queries(std::string_view path) const {
        std::vector<std::string> queries;
        for (const std::string& target : Targets())
            if (target.starts_with(path))
                queries.push_back(target.substr(std::min(path.size() + 1, target.size())));
        return queries;
    }

    std::vector<std::string> Events() const { return Queries(addEntryPath); }

    /// The query of an event from a Pro build. The parameters are given escaped.
    static std::string Event(int typeId, const std::string& parameters = "",
                             const std::string& userId = "7") {
        return "userid=" + userId + "&typeid=" + std::to_string(typeId) + "&params=" + parameters +
               "&version=2.0%20beta&edition=Pro&platform=Unknown";
    }
};

/// The usual test devices, and a real web client.
inline Devices DevicesWithWeb() {
    Devices devices;
    devices.links.web = std::make_unique<CurlWebClient>();
    return devices;
}

} // namespace fangrove
