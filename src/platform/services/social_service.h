#pragma once

#include "platform/services/friend.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fangrove {

/// Leaderboards, friends and achievements. Answers come in a later frame, on the main thread: an
/// implementation hands them to Application::Post.
class SocialService {
public:
    struct Score {
        std::string userId;
        int value = 0;
    };

    using Done = std::function<void(bool success)>;
    /// Receives nothing when the load failed.
    template <class T>
    using Loaded = std::function<void(std::optional<std::vector<T>>)>;

    virtual ~SocialService() = default;

    virtual std::string Description() const = 0;
    /// True when no real service stands behind it.
    virtual bool IsLocalOnly() const = 0;
    virtual std::string LocalUserId() const = 0;

    virtual void Authenticate(Done done) = 0;
    /// The all-time scores of the player and the player's friends.
    virtual void LoadFriendScores(const std::string& leaderboard, Loaded<Score> loaded) = 0;
    virtual void LoadFriends(Loaded<Friend> loaded) = 0;
    virtual void ReportScore(int score, const std::string& leaderboard, Done done) = 0;
    virtual void ReportProgress(const std::string& achievement, double percent, Done done) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace fangrove
