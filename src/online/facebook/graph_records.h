#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Graph API's replies. A key that is absent or null leaves its field empty.
namespace fangrove::FB {

struct PictureData {
    std::string url;
    bool is_silhouette = false;
};

struct Picture {
    PictureData data;
};

struct FriendData {
    std::string id;
    std::string name;
    Picture picture;
};

struct ScoreUser {
    std::string name;
    std::string id;
};

struct ScoreApplication {
    std::string name;
    /// The reply's "namespace".
    std::string _namespace;
    std::string id;
};

struct ScoresData {
    ScoreUser user;
    int score = 0;
    ScoreApplication application;
};

struct Paging {
    /// The URL of the next page of results.
    std::string next;
};

template <class Record>
struct GraphResult {
    std::vector<Record> data;
    Paging paging;
};

using GraphResultFriendList = GraphResult<FriendData>;
using GraphResultScores = GraphResult<ScoresData>;

/// Each throws FacebookError when the reply is not JSON of its shape.
GraphResultFriendList ReadFriendList(std::string_view reply);
GraphResultScores ReadScores(std::string_view reply);
bool ReadBoolean(std::string_view reply);

} // namespace fangrove::FB
