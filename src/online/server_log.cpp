#include "online/server_log.h"

#include "game/game.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/scene_object.h"
#include "platform/services/application.h"
#include "platform/storage/prefs.h"
#include "platform/web/url.h"

#include <algorithm>

namespace fangrove {
namespace {

constexpr float sendDelay = 0.5F;
/// Longer than any id that the server hands out, line ends and all. A longer reply is not an id,
/// and kept as one it would grow the save and every request after it.
constexpr std::size_t longestUserId = 64;

/// The user id that a reply holds: the whole reply as it came, when it is short and holds nothing
/// but printable characters and line ends. The empty reply stands for an id that is still to come.
std::optional<std::string> ReadUserId(std::string_view reply) {
    const auto fits = [](char c) { return (c >= ' ' && c <= '~') || c == '\r' || c == '\n'; };
    if (reply.size() > longestUserId || !std::ranges::all_of(reply, fits))
        return std::nullopt;
    return std::string(reply);
}

struct ParameterText {
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(float value) const { return FormatShortest(value); }
    std::string operator()(std::string_view value) const { return std::string(value); }
};

} // namespace

Handle<ServerLog> ServerLog::instance;

void ServerLog::LogMessage(MessageId messageType, Parameters parameters) {
    LogMessageDelayed(sendDelay, messageType, parameters);
}

void ServerLog::LogMessageDelayed(float delay, MessageId messageType, Parameters parameters) {
    if (instance && !instance->serverAddress.empty())
        instance->StartRoutine(
            instance->SendMessageAsync(delay, messageType, CompileParameterList(parameters)));
}

std::string ServerLog::CompileParameterList(Parameters parameters) {
    std::string list;
    std::string_view separator;
    for (const Parameter& parameter : parameters) {
        list += std::exchange(separator, ",");
        list += std::visit(ParameterText(), parameter);
    }
    return list;
}

std::string ServerLog::VersionName() {
    return Game::GetVersionName();
}

std::string ServerLog::EditionName() {
    return Game::IsProVersion() ? "Pro" : "Lite";
}

std::string ServerLog::PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return "IOS";
#else
    return "Unknown";
#endif
}

void ServerLog::OnCreate() {
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    if (serverAddress.empty())
        return;

    versionName = VersionName();
    editionName = EditionName();
    platformName = PlatformName();
    userid = Prefs::GetString(ServerLogUserIdKey);
    if (!ReadUserId(*userid)) {
        // An earlier build kept whatever the server sent.
        Prefs::Delete(ServerLogUserIdKey);
        userid->clear();
    }
    if (userid->empty())
        StartRoutine(RequestUserId());
}

Routine ServerLog::RequestUserId() {
    std::string url = serverAddress + "/UserId.php";
    std::optional<std::string> error;
    // Whatever fails, before the request is sent or after, the events must not wait for an id.
    try {
        url += "?" + BuildQuery();
        const auto request = Application::Web().Get(url);
        while (!request->IsDone())
            co_await NextFrame();
        error = request->Error();
        if (!error) {
            const std::string reply = request->Text();
            userid = ReadUserId(reply);
            if (!userid)
                error = fmt::format("the reply of {} bytes is not a user id", reply.size());
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (error) {
        userid.reset();
        Log::Error("Fetching userid from {} failed with error {}", Clip(url), Clip(*error));
        co_return;
    }
    Prefs::SetString(ServerLogUserIdKey, *userid);
}

Routine ServerLog::SendMessageAsync(float delay, MessageId messageType, std::string data) {
    if (delay > 0)
        co_await WaitSeconds(delay);
    while (userid && userid->empty())
        co_await NextFrame();
    if (!userid) {
        Log::Warning("Dropping log messge: No userid obtained!");
        co_return;
    }

    const std::string query =
        fmt::format("userid={}&typeid={}&params={}&{}", EscapeUrl(*userid),
                    static_cast<int>(messageType), EscapeUrl(data), BuildQuery());
    const std::string url = serverAddress + "/AddEntry.php?" + query;
    const auto request = Application::Web().Get(url);
    while (!request->IsDone())
        co_await NextFrame();
    if (const auto error = request->Error())
        Log::Error("Failed submitting: {}\nto: {}\nwith error {}", Clip(query), Clip(url),
                   Clip(*error));
}

std::string ServerLog::BuildQuery() const {
    return fmt::format("version={}&edition={}&platform={}", EscapeUrl(versionName),
                       EscapeUrl(editionName), EscapeUrl(platformName));
}

} // namespace fangrove
