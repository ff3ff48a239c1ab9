#pragma once

#include "platform/services/web_client.h"
#include "platform/web/http.h"

namespace fangrove {

/// Web requests through libcurl, on a thread of their own: even without waiting for the network,
/// loading the trusted certificates takes longer than a frame. Nothing is started before the first
/// request, and deleting the client abandons whatever is in flight.
///
/// Requests that differ only in their query go one at a time, so that the server gets them in the
/// order in which they were made.
class CurlWebClient final : public WebClient {
public:
    explicit CurlWebClient(HttpOptions options = {});
    ~CurlWebClient() override;

    std::unique_ptr<WebRequest> Get(const std::string& url) override;
    void Poll() override;

private:
    class Worker;

    HttpOptions options;
    std::unique_ptr<Worker> worker;
};

} // namespace fangrove
