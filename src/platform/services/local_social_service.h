#pragma once

#include "platform/services/social_service.h"

namespace fangrove {

/// The desktop's social service: a player with no friends, and nowhere to report to.
class LocalSocialService : public SocialService {
public:
    std::string Description() const override { return "local"; }
    bool IsLocalOnly() const override { return true; }
    std::string LocalUserId() const override { return "local"; }

    void Authenticate(Done done) override;
    void LoadFriendScores(const std::string& leaderboard, Loaded<Score> loaded) override;
    void LoadFriends(Loaded<Friend> loaded) override;
    void ReportScore(int score, const std::string& leaderboard, Done done) override;
    void ReportProgress(const std::string& achievement, double percent, Done done) override;
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
};

} // namespace fangrove
