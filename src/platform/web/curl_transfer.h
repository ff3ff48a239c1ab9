#pragma once

#include "platform/web/http.h"

#include "platform/web/curl_library.h"

#include <memory>

namespace fangrove {

/// One request set up for libcurl with all of its safeguards, and the reply as it comes in.
class CurlTransfer {
public:
    enum class Redirects { Return, Follow };

    /// Throws HttpError for a request that must not be sent.
    CurlTransfer(const HttpRequest& request, const HttpOptions& options, Redirects redirects);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Easy() const { return easy.get(); }
    /// The reply, given libcurl's verdict. Throws HttpError when there is none.
    HttpReply Finish(CURLcode result);

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetSafeguards(const HttpOptions& options, Redirects redirects);
    void SetMethodAndBody(const HttpRequest& request);
    void SetHeaders(const std::vector<HttpHeader>& headers);
    void AddHeaderLine(const std::string& line);

    /// Stops the transfer once too much has come in.
    static std::size_t Count(char* data, std::size_t size, std::size_t count, void* transfer);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* transfer);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr,
                                                                            Curl().slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, Curl().easy_cleanup};
    std::string origin;
    std::string body;
    std::size_t received = 0;
    std::size_t sizeLimit;
};

} // namespace fangrove
