/*
 * Answers each request that takes a callback with success or an empty list, but through
 * Application::Post, so the callback runs later and not inside the request.
 */
#include "platform/services/local_social_service.h"

#include "platform/services/application.h"

namespace fangrove {

namespace {

template <class Callback, class Result>
void Answer(Callback callback, const Result& result) {
    // The result is copied in, because the caller's temporary is gone by the time this runs.
    Application::Post([callback = std::move(callback), result] { callback(result); });
}

} // namespace

void LocalSocialService::Authenticate(Done done) {
    Answer(std::move(done), true);
}

void LocalSocialService::LoadFriendScores(const std::string& /*leaderboard*/,
                                          Loaded<Score> loaded) {
    // An empty list says that there are no scores; an empty optional would say that the load
    // failed.
    Answer(std::move(loaded), std::vector<Score>());
}

void LocalSocialService::LoadFriends(Loaded<Friend> loaded) {
    Answer(std::move(loaded), std::vector<Friend>());
}

void LocalSocialService::ReportScore(int /*score*/, const std::string& /*leaderboard*/, Done done) {
    Answer(std::move(done), true);
}

void LocalSocialService::ReportProgress(const std::string& /*achievement*/, double /*percent*/,
                                        Done done) {
    Answer(std::move(done), true);
}

} // namespace fangrove
