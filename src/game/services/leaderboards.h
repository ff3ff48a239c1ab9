#pragma once

#include "game/levels.h"
#include "game/release/build_setup.h"
#include "platform/services/social_service.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fangrove {

/// The best score among the player's friends on one level.
struct FriendScore {
    std::string name;
    int value = 0;
};

/// The game's dealings with the social service: scores and progress out, friends' scores in. The
/// service's answers call back into it, so it lives as long as the controller.
class Leaderboards {
public:
    explicit Leaderboards(BuildSetup setup) : setup(std::move(setup)) {}

    void ProcessAuthentication(bool success);

    /// Loads the friends' scores again, unless a load is under way or they cannot be had.
    void TryUpdate();
    const std::optional<FriendScore>& BestFriend(int levelId) const { return best.at(levelId); }

    void TryReportScore(int score, int levelId) const;
    void TryReportProgress(const std::string& achievementId, float ratio) const;

private:
    using Score = SocialService::Score;
    using Friends = std::vector<Friend>;

    void TryLoadFriendScore(int levelId);
    void ProcessFriendScores(int levelId, const std::vector<Score>& scores);
    void RequestUpdateFriends();
    void UpdateFriend(int levelId, const Friends& friends);

    BuildSetup setup;
    /// Until the service turns out to be missing or refuses the player.
    bool isSocialEnabled = true;
    /// Also set while loads are barred.
    bool loadingLeaderboards = true;
    /// Scores whose owners' names are still to be looked up.
    std::array<std::optional<Score>, Levels::NUM_LEVEL_ID> tmpFriendScore;
    std::array<std::optional<FriendScore>, Levels::NUM_LEVEL_ID> best;
};

} // namespace fangrove
