#include "online/facebook/facebook.h"
#include "online/facebook/page_requests.h"
#include "online/facebook/site.h"
#include "online/http/cookie_jar.h"
#include "online/online_state.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

namespace fangrove::FB {
namespace {

using namespace testing;

// Every secret in these tests holds this word, and nothing that is logged or thrown may.
constexpr const char* secret = "hush";

HttpReply LandingPage(const std::string& action, const std::string& moreInputs = "") {
    return Ok("<form id='login_form' action='" + action + "'><input name='lsd' value='a&amp;b'>" +
                  "<div>Email<input name='email'></div><div>Password<input name='pass'></div>" +
                  moreInputs + "</form>",
              {{"Set-Cookie", "m_ts=hush1"}});
}

HttpReply PermissionPage(const std::string& action) {
    return Ok(R"(<strong class="permissions_app_name">Fangrove</strong>
                 <span class="mfsxs fcg">Logged in as Player</span>
                 <img class="-cx-PRIVATE-mPlatformDialogOauth__app-logo l img" src="logo.png">
                 <form id="platformDialogForm" action=")" +
              action + R"(">
                   <input type="hidden" name="key" value="k">
                   <input type="submit" name="__CANCEL__" value="No">
                   <input type="submit" name="__CONFIRM__" value="OK">
                   <input type="SUBMIT" name="__SKIP__" value="Later">
                 </form>)");
}

HttpReply ScriptPage(const std::string& address) {
    return Ok(R"(<script type="text/javascript">window.location.href=")" + address +
              R"(";</script>)");
}

class FacebookTest : public Test {
protected:
    FacebookTest() {
        Site::origin = site.Address();
        Site::graphBaseUrl = graph.Address() + "/";
        Base::CookieJar::defaultDomain = "127.0.0.1";
        Base::URLRequest::options.trustedCertificates = LoopbackServer::Certificates();
        ServeTheLogin();
    }

    ~FacebookTest() override { EXPECT_EQ(log.Count(secret), 0); }

    void ServeTheLogin() {
        site.Answer("/dialog/oauth", LandingPage(site.Address() + "/login.php?a=1&amp;b=2"));
        site.Answer("/login.php", Redirect(302, site.Address() + "/permissions",
                                           {{"Set-Cookie", "xs=hush2==; secure"}}));
        site.Answer("/permissions", PermissionPage("/grant/read"));
        site.Answer("/grant/read", PermissionPage("/grant/write"));
        site.Answer("/grant/write",
                    ScriptPage(R"(fbconnect:\/\/success#access_token=hush%26%7C&expires_in=3600)"));
    }

    static bool LogIn() { return Facebook::autoAuthorize("42", "p@example.org", "hush & 1"); }

    template <class Error>
    static auto FailsWith(const std::string& text) {
        return ThrowsMessage<Error>(AllOf(HasSubstr(text), Not(HasSubstr(secret))));
    }

    OnlineState fresh;
    LogCapture log;
    LoopbackServer site{LoopbackServer::Scheme::Https};
    LoopbackServer graph{LoopbackServer::Scheme::Https};
};

TEST_F(FacebookTest, WalksTwoPermissionPagesToAToken) {
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Facebook::accessToken, "hush&|");
    EXPECT_EQ(Facebook::accessExpires, "3600");
    EXPECT_EQ(Facebook::app, "42");
    EXPECT_THAT(Base::CookieJar::Content(), IsEmpty());
    EXPECT_EQ(log.Count("Way we succeeded to login to facebook"), 1);

    const std::string landing =
        "/dialog/oauth?type=user_agent&display=touch&redirect_uri=fbconnect%3A%2F%2Fsuccess"
        "&sdk=ios&scope=publish_actions,user_games_activity&client_id=42";
    ASSERT_THAT(site.Targets(), ElementsAre(landing, "/login.php?a=1&b=2", "/permissions",
                                            "/grant/read", "/grant/write"));
    const auto served = site.Requests();
    EXPECT_EQ(served[1].body, "lsd=a%26b&email=p%40example.org&pass=hush%20%26%201");
    EXPECT_THAT(served[1].Header("Referer"), StartsWith(site.Address() + "/dialog/oauth?"));
    EXPECT_EQ(served[2].Header("Cookie"), "m_ts=hush1; xs=hush2==");
    // A redirect is followed by a request of its own, which does not take these.
    for (const ServedRequest& page : {served[0], served[1]}) {
        SCOPED_TRACE(page.target);
        EXPECT_EQ(page.Header("Accept"),
                  "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_EQ(page.Header("Accept-Language"), "en");
        EXPECT_EQ(page.Header("Connection"), "Keep-Alive");
    }
    for (const ServedRequest& grant : {served[3], served[4]}) {
        EXPECT_EQ(grant.method + " " + grant.body, "POST key=k&__CONFIRM__=OK");
        EXPECT_EQ(grant.Header("Cookie"), "xs=hush2==;");
        EXPECT_EQ(grant.Header("Referer"), "");
        EXPECT_THAT(grant.Header("User-Agent"), HasSubstr("Firefox"));
        EXPECT_EQ(grant.Header("Accept-Language"), "en");
        EXPECT_EQ(grant.Header("Connection"), "keep-alive");
    }
}

TEST_F(FacebookTest, ReadsTheTextsOfThePages) {
    const auto landing = FBLandingPageRequest().get("42", "scope");
    EXPECT_EQ(landing.statusMessage, "?");
    EXPECT_EQ(landing.emailText, "Email");
    EXPECT_EQ(landing.passwText, "Password");

    const auto login = FBLoginRequest().get(landing.url, landing.form, "p", "hush");
    EXPECT_EQ(login.loggedInAsText, "Logged in as Player");
    EXPECT_EQ(login.appImageUrl, "logo.png");
}

TEST_F(FacebookTest, SaysWhyTheSiteRefused) {
    const struct {
        std::string path;
        HttpReply reply;
        std::string status;
    } cases[] = {
        {"/login.php", Ok("<div class=c>Other</div><span class=mfss>Wrong password</span>"),
         "Wrong password"},
        {"/login.php", Ok("<div class=c>Locked</div>"), "Locked"},
        {"/grant/write", ScriptPage("fbconnect://success#access_token=hush"),
         "No access token available"},
        {"/grant/write", ScriptPage("fbconnect://cancel#access_token=hush&expires_in=1"),
         "Missing fbconnect parameters"},
        {"/grant/write", Ok("\xff<<hush"), "Unexpected data returned from server"},
    };
    for (const auto& [path, reply, status] : cases) {
        SCOPED_TRACE(status);
        ServeTheLogin();
        site.Answer(path, reply);
        EXPECT_FALSE(LogIn());
        EXPECT_THAT(log.infos.back(), EndsWith("StatusMessage : " + status));
        EXPECT_EQ(Facebook::accessToken, "");
        EXPECT_THAT(Base::CookieJar::Content(), IsEmpty());
    }
    EXPECT_EQ(log.Count("Error logging in : Wrong password"), 1);
    EXPECT_EQ(log.Count("We failedto log in to facebook"), 3);
}

TEST_F(FacebookTest, RaisesAnErrorForABadPageAndKeepsTheOldToken) {
    const LoopbackServer thief(LoopbackServer::Scheme::Https);
    const std::string thiefHost = thief.Address().substr(std::string("https://").size());
    const std::string plainSite = "http" + site.Address().substr(std::string("https").size());
    const struct {
        std::string path;
        HttpReply reply;
        std::string error;
    } cases[] = {
        {"/dialog/oauth", Ok(""), "Error getting action"},
        {"/dialog/oauth", LandingPage(site.Address(), "<input name=lsd>"), "two inputs"},
        {"/dialog/oauth", LandingPage(site.Address(), "<input><input>"), "two inputs"},
        {"/dialog/oauth", LandingPage(thief.Address() + "/login.php"), "Refusing"},
        {"/dialog/oauth", LandingPage(plainSite + "/login.php"), "Refusing"},
        {"/login.php", Redirect(301, thief.Address() + "/login.php"), "Refusing"},
        {"/login.php", {.status = 500, .body = secret}, "HTTP status 500"},
        {"/permissions", PermissionPage("@" + thiefHost + "/grant"), "Refusing"},
        {"/grant/read", Redirect(301, thief.Address() + "/grant"), "Refusing"},
        {"/grant/write", PermissionPage("/grant/write"), "Too many permission pages"},
        {"/grant/write", ScriptPage("no address: hush"), "not a URI"},
    };
    Facebook::accessToken = "old";
    for (const auto& [path, reply, error] : cases) {
        ServeTheLogin();
        site.Answer(path, reply);
        EXPECT_THAT(LogIn, FailsWith<std::runtime_error>(error)) << path;
        EXPECT_EQ(Facebook::accessToken, "old");
    }
    EXPECT_THAT(thief.Targets(), IsEmpty());
}

TEST_F(FacebookTest, NeverPostsFromAnHttpsPageDownToAnHttpSite) {
    LoopbackServer plain;
    Site::origin = plain.Address();
    plain.Answer("/dialog/oauth", Redirect(302, site.Address() + "/dialog/oauth"));
    site.Answer("/dialog/oauth", LandingPage(plain.Address() + "/login.php"));

    EXPECT_THAT(LogIn, FailsWith<FacebookError>("down to http"));
    EXPECT_THAT(plain.Targets(), SizeIs(1));
}

TEST_F(FacebookTest, ReadsFriendsAndScoresAndPostsAScoreAfterTheLogin) {
    graph.Answer("/me/friends", Ok(R"({"data": [
        {"id": "1", "name": "Zoë", "installed": true,
         "picture": {"data": {"url": "face.png", "is_silhouette": true}}},
        {"id": "2", "picture": null}], "paging": {"next": "unread"}})",
                                   {{"Set-Cookie", "tracker=1"}}));
    graph.Answer("/a%2F..%3Fb/scores", Ok(R"({"data": [
        {"user": {"name": "namespace", "id": "1"}, "score": 900,
         "application": {"name": "Fangrove", "namespace": "fang", "id": "42"}}]})"));
    graph.Answer("/me/scores", Ok("true"));
    ASSERT_TRUE(LogIn());

    EXPECT_EQ((Friend{"Zoë", 1}).picture_url(), graph.Address() + "/1/picture");
    EXPECT_THAT(Facebook::GetFriendList("me", true),
                Optional(ElementsAre(FieldsAre("1", "Zoë", FieldsAre(FieldsAre("face.png", true))),
                                     FieldsAre("2", "", FieldsAre(FieldsAre("", false))))));
    Facebook::GetFriendList("me", false);
    EXPECT_THAT(Facebook::GetScores("unused", "a/..?b"),
                Optional(ElementsAre(FieldsAre(FieldsAre("namespace", "1"), 900,
                                               FieldsAre("Fangrove", "fang", "42")))));
    EXPECT_TRUE(Facebook::PostScore(2));
    graph.Answer("/me/scores", Ok("false"));
    EXPECT_FALSE(Facebook::PostScore(0));

    std::vector<std::string> lines;
    for (const ServedRequest& request : graph.Requests()) {
        lines.push_back(request.method + " " + request.target);
        EXPECT_EQ(request.Header("Cookie") + request.body, "");
    }
    EXPECT_THAT(
        lines,
        ElementsAre("GET /me/friends?access_token=hush%26%7C&fields=installed,id,name,picture",
                    "GET /me/friends?access_token=hush%26%7C&fields=id,name,picture",
                    "GET /a%2F..%3Fb/scores?access_token=hush%26%7C",
                    "POST /me/scores?access_token=hush%26%7C&score=2",
                    "POST /me/scores?access_token=hush%26%7C&score=1"));
}

TEST_F(FacebookTest, SendsNothingWithoutAToken) {
    EXPECT_FALSE(Facebook::GetFriendList("me", true));
    EXPECT_FALSE(Facebook::GetScores("42", "me"));
    EXPECT_FALSE(Facebook::PostScore(5));
    EXPECT_THAT(graph.Targets(), IsEmpty());
}

TEST_F(FacebookTest, RefusesGraphRepliesOfTheWrongShape) {
    Facebook::accessToken = secret;
    const std::string replies[] = {
        "",
        R"({"paging": {"next": "?access_token=hush)",
        R"({"error": {"message": "hush has expired"}})",
        R"({"data": {}})",
        R"({"data": [7]})",
        R"({"data": [{"user": {"id": 1}}]})",
        R"({"data": [{"score": "1"}]})",
        R"({"data": [{"score": 1.5}]})",
        R"({"data": [{"score": 2147483648}]})",
        std::string(200'000, '[') + std::string(200'000, ']'),
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply.substr(0, 50));
        graph.Answer("/me/scores", Ok(reply));
        EXPECT_THAT([] { Facebook::GetScores("42", "me"); }, FailsWith<FacebookError>("reply"));
        EXPECT_THAT([] { Facebook::PostScore(5); }, FailsWith<FacebookError>("reply"));
    }
    EXPECT_THAT([] { Facebook::GetFriendList("me", true); }, FailsWith<HttpError>("status 404"));
}

} // namespace
} // namespace fangrove::FB
