/*
 * Turns an HttpRequest into a configured libcurl easy handle, and libcurl's result into an
 * HttpReply or an HttpError. The constructor checks the URL, sets limits, method, body and
 * headers, then registers callbacks that gather the body and count what arrives. Somebody else
 * must run the handle, either alone or in a multi handle, and then pass the result to Finish().
 */
#include "platform/web/curl_transfer.h"

#include "platform/web/ascii.h"
#include "platform/web/url.h"

#include <fmt/core.h>

#include <algorithm>

namespace fangrove {
namespace {

constexpr const char* webProtocols = "http,https";

// A line break inside a value would begin another header, and a zero byte would cut the text short
// where it is passed on as a C string.
void RequireOneLine(std::string_view text) {
    if (std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; }))
        throw HttpError("A request header holds a line break");
}

} // namespace

// easy_setopt takes variadic arguments, so Value must be exactly the type that libcurl reads for
// the option. Numbers therefore go in as long, as in 1L, and never as int or bool.
template <class Value>
void CurlTransfer::Set(CURLoption option, Value value) {
    if (const CURLcode result = Curl().easy_setopt(easy.get(), option, value); result != CURLE_OK)
        throw HttpError(fmt::format("Cannot set up a request: {}", Curl().easy_strerror(result)));
}

CurlTransfer::CurlTransfer(const HttpRequest& request, const HttpOptions& options,
                           Redirects redirects)
    : sizeLimit(options.sizeLimit) {
    const auto url = Url::Parse(request.url);
    if (!url || !url->IsHttpOrHttps())
        throw HttpError("The address is not an absolute http or https URL");
    // Kept for the messages of Finish(), which name the server but not the path or query.
    origin = url->Origin();

    easy.reset(Curl().easy_init());
    Set(CURLOPT_URL, request.url.c_str());
    SetSafeguards(options, redirects);
    SetMethodAndBody(request);
    SetHeaders(request.headers);
    // Header lines go to Count and body data to OnBody, so both use up the same sizeLimit. The
    // callbacks get this object's address, so it must stay in place while the handle runs.
    Set(CURLOPT_HEADERFUNCTION, &Count);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
}

void CurlTransfer::SetSafeguards(const HttpOptions& options, Redirects redirects) {
    Set(CURLOPT_PROTOCOLS_STR, webProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
    Set(CURLOPT_FOLLOWLOCATION, redirects == Redirects::Follow ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, static_cast<long>(options.redirectLimit));
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.trustedCertificates.empty())
        Set(CURLOPT_CAINFO, options.trustedCertificates.c_str());
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count()));
    // Keeps libcurl from using signals for its timeouts, which would be unsound in a program with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name lookup, however long that takes.
    Set(CURLOPT_QUICK_EXIT, 1L);
}

void CurlTransfer::SetMethodAndBody(const HttpRequest& request) {
    RequireOneLine(request.method);
    if (request.method == "POST" || !request.body.empty()) {
        // The size must come first, because COPYPOSTFIELDS copies at once and would otherwise
        // measure the body up to its first zero byte.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    Set(CURLOPT_NOBODY, request.method == "HEAD" ? 1L : 0L);
    // Changes only the word that is sent. A PUT with a body is set up above as a POST and becomes
    // "PUT" here, while HEAD also needs NOBODY, or libcurl would wait for a body.
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

void CurlTransfer::SetHeaders(const std::vector<HttpHeader>& headers) {
    // A name with no value keeps libcurl from adding that header of its own accord.
    AddHeaderLine("Expect:");
    if (std::ranges::none_of(headers, [](const HttpHeader& header) {
            return ToLowerAscii(header.name) == "content-type";
        }))
        AddHeaderLine("Content-Type:");
    for (const HttpHeader& header : headers)
        AddHeaderLine(header.name + ": " + header.value);
    // libcurl keeps the pointer and does not copy the list. headerLines is declared before easy,
    // so it is destroyed after the handle that uses it.
    Set(CURLOPT_HTTPHEADER, headerLines.get());
}

void CurlTransfer::AddHeaderLine(const std::string& line) {
    RequireOneLine(line);
    curl_slist* head = Curl().slist_append(headerLines.get(), line.c_str());
    if (!head)
        throw std::bad_alloc();
    // Appending to an existing list returns the same head, and resetting to that pointer would
    // free the list in use. On failure the old list still belongs to headerLines.
    if (!headerLines)
        headerLines.reset(head);
}

// Returning anything but the size offered makes libcurl abort. With a limit of 4194304 bytes, a
// total of exactly 4194304 passes and one byte more stops the transfer.
std::size_t CurlTransfer::Count(char* /*data*/, std::size_t size, std::size_t count,
                                void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    self.received += size * count;
    return self.received > self.sizeLimit ? CURL_WRITEFUNC_ERROR : size * count;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    static_cast<CurlTransfer*>(transfer)->body.append(data, size * count);
    return Count(data, size, count, transfer);
}

// Call it once, after the transfer has ended, since it moves the body out. An abort by Count
// reaches it as a plain write error, so received is compared with the limit again to give the real
// cause.
HttpReply CurlTransfer::Finish(CURLcode result) {
    // libcurl's detailed messages can quote the request, so only its fixed ones are used.
    if (result != CURLE_OK)
        throw HttpError(fmt::format("{}: {}", origin,
                                    received > sizeLimit ? "The reply is too large"
                                                         : Curl().easy_strerror(result)));

    long status = 0;
    Curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpReply reply{.status = static_cast<int>(status), .body = std::move(body)};
    // Minus one selects the last request of a redirect chain, so the headers of earlier hops are
    // left out. Passing the previous header moves on to the next, and null starts the walk.
    constexpr int lastReply = -1;
    curl_header* header = nullptr;
    while ((header = Curl().easy_nextheader(easy.get(), CURLH_HEADER, lastReply, header)))
        reply.headers.push_back({header->name, header->value});
    return reply;
}

} // namespace fangrove
