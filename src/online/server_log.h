#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace fangrove {

/// Reports usage events to the metrics server, one GET for each. The first client lives for the
/// whole run. With no client, or no address, a report does nothing.
class ServerLog final : public Component {
public:
    static constexpr std::string_view ServerLogUserIdKey = "ServerLog2UserIdKey";

    /// The server stores these numbers, so they never change. 14 and 15 are reserved.
    enum MessageId {
        SnakeWinId = 1,
        SnakeEscapedId = 2,
        SnakeBittenId = 3,
        SnakeChickenId = 4,
        LevelWonId = 5,
        LevelLostId = 6,
        NewAchievementId = 7,
        ClickedOverlayId = 8,
        IntroSkippedId = 9,
        StorySkippedId = 10,
        ShowLevelPreviewId = 11,
        UnlockAllLevelsId = 12,
        UnlockLevelId = 13,
        FadeToLevelId = 16,
        ClickedShareButtonId = 17,
        ClickedStoryButtonId = 18,
        ClickedStatsButtonId = 19,
        ClickedCreditsButtonId = 20,
        ClickedPlayButtonId = 21,
    };

    /// The server's base URL, without a trailing slash.
    std::string serverAddress;

    static void LogSnakeWin(int award, int money) { LogMessage(SnakeWinId, {award, money}); }
    static void LogSnakeEscaped(int money) { LogMessage(SnakeEscapedId, {money}); }
    static void LogSnakeBitten(int money) { LogMessage(SnakeBittenId, {money}); }
    static void LogSnakeChicken(int money) { LogMessage(SnakeChickenId, {money}); }
    static void LogLevelWon(int award) { LogMessage(LevelWonId, {award}); }
    static void LogLevelLost() { LogMessage(LevelLostId); }
    static void LogNewAchievement(std::string_view name, int award, int money) {
        LogMessage(NewAchievementId, {name, award, money});
    }
    static void LogClickedOverlay(int price, int money) {
        LogMessage(ClickedOverlayId, {price, money});
    }
    static void LogIntroSkipped(float fadeInTimer) { LogMessage(IntroSkippedId, {fadeInTimer}); }
    static void LogStorySkipped(float fadeInTimer) { LogMessage(StorySkippedId, {fadeInTimer}); }
    static void LogShowLevelPreview(int levelId, int money) {
        LogMessage(ShowLevelPreviewId, {levelId, money});
    }
    static void LogUnlockAllLevels() { LogMessage(UnlockAllLevelsId); }
    static void LogUnlockLevel(int levelId, int money) {
        LogMessage(UnlockLevelId, {levelId, money});
    }
    static void LogFadeToLevel(int levelId) { LogMessage(FadeToLevelId, {levelId}); }
    static void LogClickedShareButton() { LogMessage(ClickedShareButtonId); }
    static void LogClickedStoryButton() { LogMessage(ClickedStoryButtonId); }
    static void LogClickedStatsButton() { LogMessage(ClickedStatsButtonId); }
    static void LogClickedCreditsButton() { LogMessage(ClickedCreditsButtonId); }
    static void LogClickedPlayButton() { LogMessage(ClickedPlayButtonId); }

private:
    using Parameter = std::variant<int, float, std::string_view>;
    using Parameters = std::initializer_list<Parameter>;

    static void LogMessage(MessageId messageType, Parameters parameters = {});
    static void LogMessageDelayed(float delay, MessageId messageType, Parameters parameters);
    static std::string CompileParameterList(Parameters parameters);

    static std::string VersionName();
    static std::string EditionName();
    static std::string PlatformName();

    void OnCreate() override;
    Routine RequestUserId();
    Routine SendMessageAsync(float delay, MessageId messageType, std::string data);
    /// The end of every request's query: which build is speaking.
    std::string BuildQuery() const;

    static Handle<ServerLog> instance;

    /// Empty while it is not yet known, and none once the request for it has failed.
    std::optional<std::string> userid;
    std::string versionName;
    std::string editionName;
    std::string platformName;
};

} // namespace fangrove
