/*
 * Checks how the cookie jar reads, stores and hands out cookies, and how a synchronous request
 * follows redirects, reports errors and builds its headers. The jar and the request options are
 * static, so a fixture member puts them back after each test. The request tests script replies on
 * a loopback server, start a request and then read what the server was sent. A redirect followed
 * once leaves two entries there: the last is the final request, the one before it the request that
 * was redirected.
 */
#include "online/http/cookie_jar.h"
#include "online/http/url_request.h"
#include "online/online_state.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

namespace fangrove::Base {

// GoogleTest finds this by argument-dependent lookup, which does not search an unnamed namespace,
// so it has to stand before the one below opens.
static void PrintTo(const Cookie& cookie, std::ostream* out) {
    *out << '<' << cookie.name << ">=<" << cookie.value << '>';
    for (const auto& [name, value] : cookie.attributes)
        *out << " <" << name << ">=<" << value << '>';
}

namespace {

using namespace testing;
using Client = URLRequest::Client;

Url At(std::string_view url) {
    return Url::Parse(url).value();
}

class CookieJarTest : public Test {
    // Never used by name: its destructor clears the jar, so no cookie reaches the next test.
    OnlineState fresh;
};

TEST_F(CookieJarTest, ReadsDatesAndValuesWhole) {
    const std::string date = "Wed, 09-Jun-2021 10:18:14 GMT";
    const std::string longDate = "Sunday, 06-Nov-94 08:49:37 GMT";
    // A comma ends a cookie, except inside quotes or a date: "expires=never, b=2" gives two
    // cookies, while the comma after "Wed" stays in the value. The first pair is the cookie even
    // if it is called path, and a repeated attribute keeps its last value, so /y replaces /x. A
    // value runs on past later equals signs, as in "dG8=k==".
    const std::pair<std::string, std::vector<Cookie>> cases[] = {
        {"a=1; path=/, b=2; expires=" + date + "; HttpOnly",
         {{"a", "1", {{"path", "/"}}}, {"b", "2", {{"expires", date}, {"HttpOnly", ""}}}}},
        {"a=1; expires=" + date, {{"a", "1", {{"expires", date}}}}},
        {"a=1; Expires=" + longDate + ",b=2", {{"a", "1", {{"Expires", longDate}}}, {"b", "2"}}},
        {"a=1; expires=never, b=2", {{"a", "1", {{"expires", "never"}}}, {"b", "2"}}},
        {"a=dG8=k==; path=/", {{"a", "dG8=k==", {{"path", "/"}}}}},
        {"a=\"x=1;y,z\", b=\"2\"", {{"a", "x=1;y,z"}, {"b", "2"}}},
        {" a = ; secure, b=, c", {{"a", "", {{"secure", ""}}}, {"b", ""}, {"c", ""}}},
        {"path=1; path=/x; v=2; path=/y;", {{"path", "1", {{"path", "/y"}, {"v", "2"}}}}},
        {" ,;, ", {}},
    };
    for (const auto& [text, cookies] : cases)
        EXPECT_EQ(CookieJar::ParseSetCookie(text), cookies) << text;
}

// The new c keeps the old one's place between a and m_ts, the value "deleted" takes x out, and the
// cookie without a name is not listed. Passing true also leaves out m_ts. The string ends in "; ",
// unlike the header form that GetAsCookieContainer gives.
TEST_F(CookieJarTest, ReplacesInPlaceAndLeavesDeletedCookiesOutOfTheString) {
    const Url site = At("http://example.org/");
    CookieJar::Receive("a=1, c=old, m_ts=2, x=3, =nameless; y=4", site);
    CookieJar::Receive("c=new, x=deleted; path=/", site);

    EXPECT_EQ(CookieJar::GetAsCookieString(site, false), "a=1; c=new; m_ts=2; ");
    EXPECT_EQ(CookieJar::GetAsCookieString(site, true), "a=1; c=new; ");
}

TEST_F(CookieJarTest, GivesACookieOnlyToItsOwnDomain) {
    // Cookies without a Domain that come from a host under this domain are shared across it, which
    // is why wide, received from m.example.org, also goes to example.org. The fixture puts the old
    // value back.
    CookieJar::defaultDomain = ".example.org";
    CookieJar::Receive("wide=1, own=2; Domain=M.example.org, deep=3; path=/a, tls=4; Secure",
                       At("https://m.example.org/"));
    // The host other.test may set a cookie for itself but not for example.org, so wide must still
    // be 1 below.
    CookieJar::Receive("alien=5, wide=forged; domain=example.org", At("https://other.test/"));

    // Path /a covers /a and /a/b but not /ab, and tls needs https. The last two hosts merely
    // contain the text example.org, at the end or at the start, and must get nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"https://m.example.org/a/b", "wide=1; own=2; deep=3; tls=4"},
        {"http://m.example.org/ab", "wide=1; own=2"},
        {"http://example.org/a", "wide=1; deep=3"},
        {"https://other.test/", "alien=5"},
        {"https://notexample.org/", ""},
        {"https://example.org.evil.test/", ""},
    };
    for (const auto& [url, header] : cases)
        EXPECT_EQ(CookieJar::GetAsCookieContainer(At(url)), header) << url;
}

class URLRequestTest : public Test {
protected:
    URLRequestTest() { server.Answer("/end", Ok("the end", {{"Set-Cookie", "last=2"}})); }

    URLRequest Post(const std::string& path) const {
        return URLRequest::MakeRequest(server.Address() + path)
            .SetFormData({{"b[]", "x y&z"}, {"a", "é"}});
    }

    // The pairs keep the order in which they were given, brackets stay as they are, a space
    // becomes %20 rather than a plus, and é is escaped as its two UTF-8 bytes.
    static constexpr const char* formBody = "b[]=x%20y%26z&a=%C3%A9";
    OnlineState fresh;
    LoopbackServer server;
};

TEST_F(URLRequestTest, EndsARedirectedPostAsAGetAndKeepsEveryCookie) {
    for (const int status : {300, 302, 303, 307}) {
        SCOPED_TRACE(status);
        // The round before left last=2 in the jar, which would otherwise be sent along and spoil
        // the Cookie header expected below.
        CookieJar::Clear();
        // The two header lines differ in case and the first value has an unclosed quote; both
        // cookies must still arrive, as a=1 and b=1.
        server.Answer("/form", Redirect(status, server.Address() + "/end",
                                        {{"set-cookie", "a=\"1"}, {"Set-Cookie", "b=1"}}));
        auto request = Post("/form");
        EXPECT_EQ(request.StartSynchronous().textData, "the end");
        EXPECT_EQ(request.resultUrl, server.Address() + "/end");
        EXPECT_EQ(CookieJar::GetAsCookieString(At(server.Address()), false), "a=1; b=1; last=2; ");

        const auto served = server.Requests();
        const ServedRequest& post = served[served.size() - 2];
        EXPECT_EQ(post.method + " " + post.body, std::string("POST ") + formBody);
        EXPECT_EQ(post.Header("Content-Type"), "application/x-www-form-urlencoded");
        // Joining method and body shows in one comparison that the form was dropped as well.
        EXPECT_EQ(served.back().method + served.back().body, "GET");
        EXPECT_EQ(served.back().Header("Cookie"), "a=1; b=1");
    }
}

// A 301 repeats the POST with its form, unlike the statuses in the test above. The step from http
// to https is taken; the step back is refused before anything is sent, so the plain server sees
// /form and nothing else.
TEST_F(URLRequestTest, CarriesTheFormThroughA301UpToHttpsButNeverBackDown) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    URLRequest::options.trustedCertificates = LoopbackServer::Certificates();
    server.Answer("/form", Redirect(301, secure.Address() + "/up"));
    secure.Answer("/up", Redirect(301, server.Address() + "/end"));

    EXPECT_THAT([&] { Post("/form").StartSynchronous(); },
                ThrowsMessage<HttpError>(HasSubstr("Refusing")));
    EXPECT_THAT(server.Targets(), ElementsAre("/form"));
    const ServedRequest moved = secure.Requests().at(0);
    EXPECT_EQ(moved.method + " " + moved.body, std::string("POST ") + formBody);
    EXPECT_EQ(moved.Header("Referer"), server.Address() + "/form");
}

TEST_F(URLRequestTest, TellsAnotherHostNeitherTheCookiesNorTheQuery) {
    CookieJar::Receive("session=secret", At(server.Address()));
    // The same server under another host name, so both requests land in one list although the
    // client sees a change of host.
    server.Answer("/away", Redirect(301, server.Address("localhost") + "/end"));
    for (const Client client : {Client::Second, Client::Main}) {
        auto request = URLRequest::MakeRequest(server.Address() + "/away?token=secret");
        request.StartSynchronous(client);

        const auto served = server.Requests();
        EXPECT_THAT(served[served.size() - 2].Header("Cookie"), HasSubstr("session=secret"));
        EXPECT_EQ(served.back().target, "/end");
        // Looking through all the headers also catches a Referer that still carries the token.
        EXPECT_THAT(served.back().headers,
                    Each(Field(&HttpHeader::value, Not(HasSubstr("secret")))));
    }
}

TEST_F(URLRequestTest, FailsOnErrorStatusesAndBadRedirectsInBothClients) {
    // The word "secret" stands in the reply body, the redirect targets and the posted address, so
    // an error message that quotes a body or a query fails. A 301 without a target ends as too
    // many redirects, and a form is not carried to another host.
    const std::pair<HttpReply, std::string> cases[] = {
        {{.status = 403, .body = "secret"}, "HTTP status 403"},
        {Redirect(302, server.Address() + "/form?secret"), "Too many redirects"},
        {{.status = 301}, "Too many redirects"},
        {Redirect(302, "/end?secret"), "not an absolute URL"},
        {Redirect(302, "file:///dev/null"), "http or https"},
        {Redirect(301, server.Address("localhost") + "/end?secret"), "Refusing"},
    };
    for (const auto& [reply, error] : cases) {
        server.Answer("/form", reply);
        for (const Client client : {Client::Main, Client::Second})
            EXPECT_THAT(
                [&] { Post("/form?secret").StartSynchronous(client); },
                ThrowsMessage<HttpError>(AllOf(HasSubstr(error), Not(HasSubstr("secret")))));
    }
    // No refused redirect may have led to a request: /end must not appear.
    EXPECT_THAT(server.Targets(), Each(StartsWith("/form")));
}

// A second Accept replaces the first, a second Accept-Language is appended after a comma, and a
// header outside the known set is dropped. Content-Type is absent because no form was set.
TEST_F(URLRequestTest, SendsOnlyTheHeadersItKnows) {
    auto request = URLRequest::MakeRequest(server.Address() + "/end");
    request.addOrSetHeaderField("Accept", "replaced");
    request.addOrSetHeaderField("Accept", "text/html");
    request.addOrSetHeaderField("Accept-Language", "en");
    request.addOrSetHeaderField("Accept-Language", "zh");
    request.addOrSetHeaderField("Connection", "close");
    request.addOrSetHeaderField("X-Other", "ignored");
    request.StartSynchronous();

    const ServedRequest served = server.Requests().at(0);
    EXPECT_EQ(served.Header("Accept"), "text/html");
    EXPECT_EQ(served.Header("Accept-Language"), "en,zh");
    EXPECT_EQ(served.Header("Connection"), "Close");
    EXPECT_THAT(served.Header("User-Agent"), HasSubstr("iPhone"));
    EXPECT_EQ(served.Header("X-Other") + served.Header("Content-Type"), "");
}

} // namespace
} // namespace fangrove::Base
