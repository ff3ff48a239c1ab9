/*
 * Stands in for a social service: it records the calls that tests ask about and posts each answer
 * to the application instead of giving it at once. A test sets the public fields, lets the code
 * under test call, runs a frame and then reads the records.
 */
#pragma once

#include "platform/services/application.h"

#include <map>

namespace fangrove {

/// A social service whose friends and scores a test chooses. It answers in the next frame.
class FakeSocialService : public SocialService {
public:
    bool acceptsPlayer = true;
    /// As the desktop's own service answers.
    bool localOnly = false;
    /// A board that is not here fails to load.
    std::map<std::string, std::vector<Score>> boards;
    // An empty list is a successful answer with no friends; nullopt stands for a failed load.
    std::optional<std::vector<Friend>> friends = std::vector<Friend>();

    int boardLoads = 0;
    std::vector<std::pair<std::string, int>> scoresReported;
    std::vector<std::pair<std::string, double>> progressReported;

    std::string Description() const override { return "fake"; }
    bool IsLocalOnly() const override { return localOnly; }
    std::string LocalUserId() const override { return "me"; }

    void Authenticate(Done done) override {
        // The field is read when the answer is given, not at the call, so a test may still change
        // it in between. The service must live until then.
        Application::Post([this, done] { done(acceptsPlayer); });
    }

    void LoadFriendScores(const std::string& leaderboard, Loaded<Score> loaded) override {
        // Counted at the call, so a load still waiting for its answer is included.
        ++boardLoads;
        // The name is captured by value, as the caller's string may be gone when this runs.
        Application::Post([this, leaderboard, loaded] {
            loaded(boards.contains(leaderboard) ? std::optional(boards.at(leaderboard))
                                                : std::nullopt);
        });
    }

    void LoadFriends(Loaded<Friend> loaded) override {
        Application::Post([this, loaded] { loaded(friends); });
    }

    void ReportScore(int score, const std::string& leaderboard, Done done) override {
        scoresReported.emplace_back(leaderboard, score);
        Application::Post([done] { done(true); });
    }

    void ReportProgress(const std::string& achievement, double percent, Done done) override {
        progressReported.emplace_back(achievement, percent);
        Application::Post([done] { done(true); });
    }

    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
};

} // namespace fangrove
