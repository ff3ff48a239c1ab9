#include "online/facebook/graph_records.h"

#include "online/facebook/site.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace fangrove::FB {

using Json = nlohmann::json;

namespace {

template <class Field>
void Read(const Json& record, const char* key, Field& field) {
    const auto& members = record.get_ref<const Json::object_t&>();
    if (const auto member = members.find(key); member != members.end() && !member->second.is_null())
        member->second.get_to(field);
}

template <class Result>
Result ReadReply(std::string_view reply) {
    try {
        return Json::parse(reply).get<Result>();
    } catch (const Json::exception&) {
        // The parser's own message quotes the reply, whose paging links hold the access token.
        throw FacebookError("The Graph API's reply is not JSON of the expected shape");
    }
}

} // namespace

// The JSON library finds these by their name.

static void from_json(const Json& json, PictureData& picture) {
    Read(json, "url", picture.url);
    Read(json, "is_silhouette", picture.is_silhouette);
}

static void from_json(const Json& json, Picture& picture) {
    Read(json, "data", picture.data);
}

static void from_json(const Json& json, FriendData& person) {
    Read(json, "id", person.id);
    Read(json, "name", person.name);
    Read(json, "picture", person.picture);
}

static void from_json(const Json& json, ScoreUser& user) {
    Read(json, "name", user.name);
    Read(json, "id", user.id);
}

static void from_json(const Json& json, ScoreApplication& application) {
    Read(json, "name", application.name);
    Read(json, "namespace", application._namespace);
    Read(json, "id", application.id);
}

static void from_json(const Json& json, ScoresData& entry) {
    Read(json, "user", entry.user);
    Read(json, "application", entry.application);
    // Read straight into an int, a number that does not fit would wrap without a word.
    double score = 0;
    Read(json, "score", score);
    using Limits = std::numeric_limits<int>;
    if (score != std::trunc(score) || score < Limits::min() || score > Limits::max())
        throw FacebookError("The Graph API's reply has a score that is not a 32-bit integer");
    entry.score = static_cast<int>(score);
}

static void from_json(const Json& json, Paging& paging) {
    Read(json, "next", paging.next);
}

template <class Record>
static void from_json(const Json& json, GraphResult<Record>& result) {
    json.at("data").get_to(result.data);
    Read(json, "paging", result.paging);
}

GraphResultFriendList ReadFriendList(std::string_view reply) {
    return ReadReply<GraphResultFriendList>(reply);
}

GraphResultScores ReadScores(std::string_view reply) {
    return ReadReply<GraphResultScores>(reply);
}

bool ReadBoolean(std::string_view reply) {
    return ReadReply<bool>(reply);
}

} // namespace fangrove::FB
