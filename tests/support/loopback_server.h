#pragma once

#include "platform/web/http.h"

#include <functional>
#include <memory>

namespace fangrove {

/// A request as the server got it.
struct ServedRequest {
    std::string method;
    /// The path and the query, still escaped.
    std::string target;
    std::vector<HttpHeader> headers;
    std::string body;

    /// The empty text when it was not sent.
    std::string Header(std::string_view name) const;
};

/// A real HTTP server on a free port of this machine. A path with no route answers 404.
class LoopbackServer {
public:
    enum class Scheme { Http, Https };
    /// Runs on one of the server's threads.
    using Handler = std::function<HttpReply(const ServedRequest&)>;

    /// With https it has a new self-signed certificate for 127.0.0.1.
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123". To a client, "localhost" is another host.
    std::string Address(std::string_view host = "127.0.0.1") const;
    /// A PEM file with the certificates of this and every earlier https server of the process.
    static std::filesystem::path Certificates();
    /// An address that refuses connections.
    static std::string DeadAddress();

    void Route(std::string path, Handler handler);
    void Answer(std::string path, HttpReply reply);
    /// Requests for the path get no answer while the server lives.
    void Ignore(std::string path);

    /// In the order of arrival.
    std::vector<ServedRequest> Requests() const;
    std::vector<std::string> Targets() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

inline HttpReply Ok(std::string body, std::vector<HttpHeader> headers = {}) {
    return {.status = 200, .headers = std::move(headers), .body = std::move(body)};
}

inline HttpReply Redirect(int status, std::string location, std::vector<HttpHeader> headers = {}) {
    headers.push_back({"Location", std::move(location)});
    return {.status = status, .headers = std::move(headers)};
}

/// Calls `step`, which would usually run a frame, until the condition holds. It goes by real time,
/// as servers do, and gives up after a generous while.
bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& condition);

} // namespace fangrove
