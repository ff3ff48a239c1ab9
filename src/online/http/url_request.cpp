/*
 * Sends one HTTP request and follows its redirects in a loop, rewriting the object's own address,
 * method, form and headers on the way. StartSynchronous runs Request on this thread or another;
 * each round composes a request for the chosen client, sends it and hands the reply to TryFollow,
 * which either prepares the next round or lets the body be returned. Both clients read the shared
 * cookie jar, but only the main one adds to it.
 */
#include "online/http/url_request.h"

#include "online/http/cookie_jar.h"
#include "platform/core/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <future>

namespace fangrove::Base {
namespace {

constexpr const char* formContentType = "application/x-www-form-urlencoded";

constexpr int multipleChoices = 300;
constexpr int movedPermanently = 301;
constexpr int found = 302;
constexpr int seeOther = 303;
constexpr int temporaryRedirect = 307;

// Request parses the address anew in each round, so a redirect to something that does not parse
// ends in this error too.
Url ParseOrThrow(std::string_view text) {
    const auto url = Url::Parse(text);
    if (!url)
        throw HttpError("The address is not an absolute URL");
    return *url;
}

void AddCookies(HttpRequest& request, std::string cookies) {
    if (!cookies.empty())
        request.headers.push_back({"Cookie", std::move(cookies)});
}

} // namespace

bool MayCarryForm(const Url& meantFor, const Url& target) {
    // Going from http to https changes the origin, so an upgrade is judged by the host alone. The
    // way down from https to http is no upgrade and fails the origin comparison.
    const bool upgrade = !meantFor.IsHttps() && target.IsHttps();
    return upgrade ? target.host == meantFor.host : target.Origin() == meantFor.Origin();
}

URLRequest::URLRequest(std::string url) {
    Retarget(std::move(url));
}

void URLRequest::addOrSetHeaderField(std::string_view field, std::string_view value) {
    if (field == "Referer" || field == "Accept" || field == "Content-Type") {
        Header(field) = value;
    } else if (field == "Accept-Language" || field == "Accept-Encoding") {
        // Repeated calls build a list: "de" and then "en" give "de,en". The fields above are
        // replaced instead.
        std::string& list = Header(field);
        list.append(list.empty() ? "" : ",").append(value);
    } else if (field == "Connection") {
        Header(field) = value == "keep-alive" ? "Keep-Alive" : value == "close" ? "Close" : value;
    }
}

URLRequest& URLRequest::SetFormData(FormFields params) {
    _params = std::move(params);
    simpleFormRequest = true;
    RequestType = "POST";
    return *this;
}

std::string URLRequest::createPostDataAsString() const {
    std::string body;
    // Fields a=1 and b=2 give "a=1&b=2". Only the values are escaped; the names go in as they are.
    for (const FormField& field : _params)
        body += (body.empty() ? "" : "&") + field.name + "=" + EscapeUrl(field.value);
    return body;
}

std::vector<unsigned char> URLRequest::createPostData() const {
    const std::string body = createPostDataAsString();
    return {body.begin(), body.end()};
}

HTTPResponse URLRequest::StartSynchronous(Client client) {
    // The caller waits in get() while the other thread works, so the two do not use the cookie jar
    // at once. get() also rethrows here whatever Request threw there.
    const std::string body =
        client == Client::Main
            ? Request(client)
            : std::async(std::launch::async, &URLRequest::Request, this, client).get();
    // The readers of pages and replies may rely on well-formed UTF-8.
    return {.textData = EncodeUtf8(DecodeUtf8(body))};
}

std::string URLRequest::Request(Client client) {
    // The first send is not a redirect, so a limit of 5 allows six sends. If the sixth reply
    // redirects as well, the loop ends in the error below.
    for (int redirects = 0; redirects <= options.redirectLimit; ++redirects) {
        const Url target = ParseOrThrow(url);
        // Set in every round, because Retarget drops the headers while a permanent redirect keeps
        // the form.
        if (simpleFormRequest)
            Header("Content-Type") = formContentType;
        const bool main = client == Client::Main;
        HttpReply reply =
            SendHttp(main ? ComposeForMainClient(target) : ComposeForSecondClient(target), options);
        // Comes before the cookies are taken, so an error reply leaves the jar and resultUrl as
        // they were.
        if (reply.IsError())
            throw HttpError(fmt::format("{}: HTTP status {}", target.Origin(), reply.status));
        // Must precede TryFollow, which changes url. The next round's Cookie header can then
        // already hold the cookies of this reply.
        if (main) {
            for (const std::string& setCookie : reply.Values("Set-Cookie"))
                CookieJar::Receive(setCookie, target);
            resultUrl = url;
        }
        if (!TryFollow(reply, target))
            return std::move(reply.body);
    }
    throw HttpError("Too many redirects");
}

HttpRequest URLRequest::ComposeForMainClient(const Url& target) const {
    // Works on a copy of the headers, so User-Agent and Cookie do not pile up in the member from
    // round to round.
    HttpRequest request{RequestType, url, headers, createPostDataAsString()};
    request.headers.push_back({"User-Agent", userAgent});
    AddCookies(request, CookieJar::GetAsCookieContainer(target));
    return request;
}

HttpRequest URLRequest::ComposeForSecondClient(const Url& target) const {
    HttpRequest request{.method = RequestType,
                        .url = url,
                        .headers = {{"User-Agent", userAgent},
                                    {"Accept-Language", "en"},
                                    {"Accept-Charset", "ISO-8859-1,utf-8;q=0.7,*;q=0.7"},
                                    {"Connection", "keep-alive"}},
                        .body = createPostDataAsString()};
    if (simpleFormRequest)
        request.headers.push_back({"Content-Type", formContentType});
    // The last argument leaves out the cookie named "m_ts".
    AddCookies(request, CookieJar::GetAsCookieString(target, true));
    return request;
}

bool URLRequest::TryFollow(const HttpReply& reply, const Url& sender) {
    const std::string location = reply.Value("Location");
    switch (reply.status) {
    case movedPermanently:
        // Keeps the method and the form. Without a Location the same address is asked again, until
        // the redirect limit stops it.
        FollowPermanentRedirect(location.empty() ? url : location, sender);
        return true;
    case multipleChoices:
    case found:
    case seeOther:
    case temporaryRedirect:
        // The form is dropped before the address changes, so nothing of it reaches the new address
        // and MayCarryForm need not be asked.
        _params.clear();
        simpleFormRequest = false;
        RequestType = "GET";
        Retarget(location);
        return true;
    default:
        return false;
    }
}

void URLRequest::FollowPermanentRedirect(const std::string& location, const Url& sender) {
    const Url target = ParseOrThrow(location);
    const bool sameSite = MayCarryForm(sender, target);
    if (simpleFormRequest && !sameSite)
        throw HttpError(fmt::format("Refusing to post a form on to {}", target.Origin()));
    // A query can hold the access token, so another site learns only the origin.
    std::string referrer = sameSite ? url : sender.Origin() + "/";
    // Retarget replaces both url and headers. The referrer therefore has to be worked out before
    // it, and the Referer header set after it.
    Retarget(location);
    Header("Referer") = std::move(referrer);
}

void URLRequest::Retarget(std::string newUrl) {
    url = std::move(newUrl);
    headers = {{"Connection", "Keep-Alive"}};
}

// Finds the field by its exact spelling or appends it empty. The reference holds only until
// headers next grows or is replaced, so use it at once.
std::string& URLRequest::Header(std::string_view field) {
    const auto header = std::ranges::find(headers, field, &HttpHeader::name);
    if (header != headers.end())
        return header->value;
    headers.push_back({.name = std::string(field)});
    return headers.back().value;
}

} // namespace fangrove::Base
