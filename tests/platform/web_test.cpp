#include "platform/web/curl_web_client.h"
#include "platform/web/url.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace {
constexpr std::string_view unanswerableHost = "unanswerable.invalid";
std::atomic<bool> lookupIsStuck = false;
} // namespace

// Plays a name server that never answers for one host.
extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints,
                           addrinfo** found) {
    while (host && host == unanswerableHost) {
        lookupIsStuck = true;
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
    const auto real = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(host, service, hints, found);
}

namespace fangrove {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace testing;

std::string FailureOf(const HttpRequest& request, const HttpOptions& options = {}) {
    try {
        SendHttp(request, options);
    } catch (const HttpError& error) {
        return error.what();
    }
    return "no failure";
}

bool Await(WebClient& client, const WebRequest& request) {
    return AwaitNetwork([&] { client.Poll(); }, [&] { return request.IsDone(); });
}

bool IsCurlMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/libcurl") != std::string::npos)
            return true;
    return false;
}

/// Taken before any test runs, to tell a build that links libcurl from a test that loaded it.
const bool curlMappedAtStart = IsCurlMapped();

TEST(CurlWebClient, LoadsLibcurlOnlyWhenItFirstGoesOnline) {
    ASSERT_FALSE(curlMappedAtStart) << "libcurl is linked, and so mapped from the start";
    if (IsCurlMapped())
        GTEST_SKIP() << "Another test in this process went online first";
    const CurlWebClient client;
    EXPECT_FALSE(IsCurlMapped());
    EXPECT_EQ(EscapeUrl("a b"), "a%20b");
    EXPECT_FALSE(IsCurlMapped()) << "escaping needs no library";
    EXPECT_TRUE(Url::Parse("http://example.org/"));
    EXPECT_TRUE(IsCurlMapped());
}

TEST(Url, FindsTheHostThatWouldBeContacted) {
    const std::pair<std::string, std::string> cases[] = {
        {"HTTPS://M.Example.org/a?b#c", "https://m.example.org:443"},
        {"http://example.org:81", "http://example.org:81"},
        {"https://example.org@evil.test/", "https://evil.test:443"},
        {"https://evil.test#@example.org/", "https://evil.test:443"},
        {"fbconnect://success#a=1", "fbconnect://success"},
        {"/relative", "none"},
        {"example.org/path", "none"},
        {"http://example.org/\r\nX: y", "none"},
        {"http://example.org\0.evil.test/"s, "none"},
    };
    for (const auto& [text, origin] : cases) {
        const auto url = Url::Parse(text);
        EXPECT_EQ(url ? url->Origin() : "none", origin) << text;
    }
}

TEST(Url, EscapesEverythingThatCouldChangeAQuery) {
    const std::string text = "a-._~ +&=%/?#\n\0é"s;
    EXPECT_EQ(EscapeUrl(text), "a-._~%20%2B%26%3D%25%2F%3F%23%0A%00%C3%A9");
    EXPECT_EQ(UnescapeUrl(EscapeUrl(text)), text);
    EXPECT_EQ(UnescapeUrl("%4a%4A+%2B%%2%zz%"), "JJ +%%2%zz%");
    EXPECT_EQ(FindQueryValue("xa=0&%61=1+%3D=&a=2", "a"), "1 ==");
    EXPECT_EQ(FindQueryValue("a&b=1", "a"), std::nullopt);
}

TEST(Http, AcceptsOnlyATrustedCertificateForTheRightHost) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    server.Answer("/", Ok("secure"));
    const HttpOptions trusting{.trustedCertificates = LoopbackServer::Certificates()};

    EXPECT_THAT(FailureOf({.url = server.Address()}), HasSubstr("certificate"));
    EXPECT_THAT(FailureOf({.url = server.Address("localhost")}, trusting),
                HasSubstr("certificate"));
    EXPECT_THAT(server.Targets(), IsEmpty());
    EXPECT_EQ(SendHttp({.url = server.Address()}, trusting).body, "secure");
}

TEST(Http, RefusesOtherProtocolsAndLineBreaks) {
    const LoopbackServer server;
    const std::string url = server.Address();
    const HttpRequest requests[] = {
        {.url = "file:///dev/null"},
        {.url = "gopher" + url.substr(url.find(':'))},
        {.url = url + "/secret\r\nX: y"},
        {.method = "GET / HTTP/1.1\r\nX:", .url = url},
        {.url = url, .headers = {{"Cookie", "secret\rX: y"}}},
        {.url = url, .headers = {{"Referer", "secret\nX: y"}}},
    };
    for (const HttpRequest& request : requests)
        EXPECT_THAT(FailureOf(request), AllOf(AnyOf(HasSubstr("line break"), HasSubstr("http or")),
                                              Not(HasSubstr("secret"))));
    EXPECT_THAT(server.Targets(), IsEmpty());
}

TEST(Http, GivesUpAtItsLimitsWithoutQuotingTheRequest) {
    LoopbackServer server;
    const std::string large(3000, 'x');
    server.Ignore("/silent");
    server.Answer("/body", Ok(large));
    server.Answer("/header", Ok("", {{"X-Padding", large}}));
    const std::string site = server.Address();

    EXPECT_EQ(FailureOf({.url = site + "/silent?secret"}, {.timeLimit = 50ms}),
              site + ": Timeout was reached");
    for (const char* path : {"/body?secret", "/header?secret"})
        EXPECT_EQ(FailureOf({.url = site + path}, {.sizeLimit = 2000}),
                  site + ": The reply is too large");
    EXPECT_EQ(FailureOf({.url = "http://me:secret@127.0.0.1:1/?secret"}),
              "http://127.0.0.1:1: Couldn't connect to server");
}

TEST(CurlWebClient, FollowsARedirectOverTlsAndKeepsTheTextAsItCame) {
    LoopbackServer plain;
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    plain.Answer("/old", Redirect(302, secure.Address() + "/new"));
    secure.Answer("/new", Ok(" text\r\n"));
    CurlWebClient client({.trustedCertificates = LoopbackServer::Certificates()});

    const auto request = client.Get(plain.Address() + "/old");
    ASSERT_TRUE(Await(client, *request));
    EXPECT_EQ(request->Error(), std::nullopt);
    EXPECT_EQ(request->Text(), " text\r\n");
}

TEST(CurlWebClient, ReportsEachFailureAndNoText) {
    LoopbackServer server;
    const LoopbackServer untrusted(LoopbackServer::Scheme::Https);
    server.Answer("/broken", {.status = 500, .body = "error page"});
    server.Answer("/nowhere", {.status = 302, .body = "moved"});
    server.Answer("/loop", Redirect(302, server.Address() + "/loop"));
    server.Answer("/ftp", Redirect(302, "ftp://127.0.0.1:1/"));
    const std::pair<std::string, std::string> cases[] = {
        {server.Address() + "/broken", "HTTP status 500"},
        {server.Address() + "/nowhere", "HTTP status 302"},
        {server.Address() + "/loop", "redirects"},
        {server.Address() + "/ftp", "Unsupported protocol"},
        {untrusted.Address(), "certificate"},
        {LoopbackServer::DeadAddress(), "connect"},
        {"/no/host", "absolute"},
    };
    CurlWebClient client;
    for (const auto& [url, error] : cases) {
        const auto request = client.Get(url);
        ASSERT_TRUE(Await(client, *request)) << url;
        EXPECT_THAT(request->Error(), Optional(HasSubstr(error))) << url;
        EXPECT_EQ(request->Text(), "") << url;
    }
}

TEST(CurlWebClient, QueuesOnlyBehindTheSameResourceAndNotBehindAnAbandonedRequest) {
    LoopbackServer server;
    server.Ignore("/silent");
    server.Answer("/other", Ok("fine"));
    CurlWebClient client({.timeLimit = 1h});
    const auto awaitRequests = [&](std::size_t count) {
        return AwaitNetwork([&] { client.Poll(); },
                            [&] { return server.Requests().size() >= count; });
    };

    auto first = client.Get(server.Address() + "/silent?1");
    ASSERT_TRUE(awaitRequests(1));
    const auto second = client.Get(server.Address() + "/silent?2");
    ASSERT_TRUE(Await(client, *client.Get(server.Address() + "/other")));
    EXPECT_THAT(server.Targets(), ElementsAre("/silent?1", "/other"));

    first.reset();
    ASSERT_TRUE(awaitRequests(3));
    EXPECT_FALSE(second->IsDone());
}

// The lookup never ends, so anything that waited for it would hang this test.
TEST(CurlWebClient, NeverWaitsForANameLookup) {
    const std::string url = "http://" + std::string(unanswerableHost);
    std::unique_ptr<WebRequest> request;
    {
        CurlWebClient client({.timeLimit = 1h});
        request = client.Get(url);
        ASSERT_TRUE(AwaitNetwork([&] { client.Poll(); }, [] { return lookupIsStuck.load(); }));
    }
    EXPECT_FALSE(request->IsDone());

    CurlWebClient impatient({.timeLimit = 50ms});
    request = impatient.Get(url);
    ASSERT_TRUE(Await(impatient, *request));
    EXPECT_THAT(request->Error(), Optional(HasSubstr("Timeout")));
}

} // namespace
} // namespace fangrove
