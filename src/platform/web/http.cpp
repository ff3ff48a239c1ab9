/*
 * Finds reply headers by name, and sends a single request by running a CurlTransfer to its end on
 * the calling thread.
 */
#include "platform/web/http.h"

#include "platform/web/ascii.h"
#include "platform/web/curl_transfer.h"

namespace fangrove {

std::vector<std::string> HttpReply::Values(std::string_view name) const {
    std::vector<std::string> values;
    // Repeated headers stay separate and in the order of the reply: two Set-Cookie lines give two
    // values.
    for (const HttpHeader& header : headers)
        if (ToLowerAscii(header.name) == ToLowerAscii(name))
            values.push_back(header.value);
    return values;
}

std::string HttpReply::Value(std::string_view name) const {
    const auto values = Values(name);
    return values.empty() ? "" : values.front();
}

HttpReply SendHttp(const HttpRequest& request, const HttpOptions& options) {
    CurlTransfer transfer(request, options, CurlTransfer::Redirects::Return);
    return transfer.Finish(Curl().easy_perform(transfer.Easy()));
}

} // namespace fangrove
