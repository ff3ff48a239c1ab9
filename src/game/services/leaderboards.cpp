/*
 * Reports scores and achievements to the social service, and finds the best-scoring friend on each
 * level. A load is a chain of callbacks: each board's answer requests the next board, and after
 * the last one the friends list is fetched to put names to the scores kept in tmpFriendScore. The
 * loading flag starts out set, so TryUpdate does nothing until the load begun by
 * ProcessAuthentication has run to its end.
 */
#include "game/services/leaderboards.h"

#include "platform/core/log.h"
#include "platform/services/application.h"

namespace fangrove {
namespace {

// The callback keeps only a view of `what`, so the text must outlive the report, as a string
// literal does.
SocialService::Done LogReport(std::string_view what) {
    return [what](bool success) {
        if (success)
            Log::Info("Reported {} successfully", what);
        else
            Log::Error("Failed to report {}", what);
    };
}

} // namespace

void Leaderboards::ProcessAuthentication(bool success) {
    if (!success) {
        Log::Warning("Failed to authenticate");
        isSocialEnabled = false;
        return;
    }
    Log::Info("Authenticated");
    Log::Info("Social active: {}", Application::Social().Description());
    // A local service turns off all reports. A real one without leaderboards still takes
    // achievements, but no load starts and the loading flag stays set, which keeps TryUpdate
    // barred.
    if (Application::Social().IsLocalOnly()) {
        Log::Info("Social is local, disabling Social");
        isSocialEnabled = false;
    } else if (setup.HasLeaderboards()) {
        TryLoadFriendScore(0);
    }
}

void Leaderboards::TryUpdate() {
    if (loadingLeaderboards)
        return;
    loadingLeaderboards = true;
    TryLoadFriendScore(0);
}

void Leaderboards::TryReportScore(int score, int levelId) const {
    if (isSocialEnabled && setup.HasLeaderboards())
        Application::Social().ReportScore(score, setup.GetLeaderboardName(levelId),
                                          LogReport("score"));
}

// Needs no leaderboards, unlike a score. The ratio goes out as a percentage: 0.25 is sent as 25.
void Leaderboards::TryReportProgress(const std::string& achievementId, float ratio) const {
    if (isSocialEnabled)
        Application::Social().ReportProgress(achievementId, ratio * 100, LogReport("achievement"));
}

void Leaderboards::TryLoadFriendScore(int levelId) {
    Log::Info("Requesting loading friends scores for levelId {}", levelId);
    if (levelId >= Levels::NUM_LEVEL_ID) {
        Log::Info("Loaded all friends scores loading names.");
        RequestUpdateFriends();
        return;
    }
    const std::string board = setup.GetLeaderboardName(levelId);
    // The board's name and level are captured by value, because the answer may come after this
    // call has returned.
    Application::Social().LoadFriendScores(board, [this, levelId, board](const auto& scores) {
        if (scores) {
            Log::Info("Loaded leaderboard {}", board);
            ProcessFriendScores(levelId, *scores);
        } else {
            Log::Warning("Failed to load leaderboard {}", board);
        }
        // Also reached after a failure, so one board that does not load cannot keep the others
        // from being tried.
        TryLoadFriendScore(levelId + 1);
    });
}

void Leaderboards::ProcessFriendScores(int levelId, const std::vector<Score>& scores) {
    const std::string board = setup.GetLeaderboardName(levelId);
    if (scores.empty()) {
        Log::Warning("No scores loaded for leaderboard {}", board);
        return;
    }
    Log::Info("Loaded {} scores for leaderboard {}", scores.size(), board);
    const std::string player = Application::Social().LocalUserId();
    std::optional<Score>& highest = tmpFriendScore.at(levelId);
    highest.reset();
    // Starting from -1 lets a score of 0 count, and the strict comparison keeps the first of equal
    // scores. If the player has 40 and two others have 30, the first 30 is kept.
    for (const Score& score : scores)
        if (score.userId != player && score.value > (highest ? highest->value : -1))
            highest = score;
}

void Leaderboards::RequestUpdateFriends() {
    Application::Social().LoadFriends([this](const std::optional<Friends>& friends) {
        if (!friends) {
            Log::Warning("Failed to load friends");
            return;
        }
        Log::Info("Loaded {} friends!", friends->size());
        for (const int levelId : Levels::AllLevelIds)
            UpdateFriend(levelId, *friends);
        loadingLeaderboards = false;
    });
}

// The friends list has numeric ids and the scores have text ones, hence the conversion. Without a
// score or a matching friend, `best` stays as it was.
void Leaderboards::UpdateFriend(int levelId, const Friends& friends) {
    const std::optional<Score>& score = tmpFriendScore.at(levelId);
    if (!score)
        return;
    for (const auto& [name, uid] : friends) {
        const std::string id = std::to_string(uid);
        Log::Info("Inspecting friend {} ({})", name, id);
        if (id == score->userId) {
            Log::Info("Found friend {} with id {}", name, id);
            best.at(levelId) = {name, score->value};
            return;
        }
    }
}

} // namespace fangrove
