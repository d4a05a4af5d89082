/*
 * Sends requests to a test web server and checks what arrives there, what the callbacks receive
 * and which failures are told through the two static events. The fixture is both the Host that
 * supplies the session token and the Owner passed with the callbacks. Requests finish while the
 * sandbox runs, so a test waits for a handle before it looks at the results.
 */
#include "core/web/Http.h"
#include "core/session/Host.h"
#include "core/text/LocalizeSystem.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using testing::Pair;

class WebRequests : public testing::Test, public Host, public Owner {
protected:
    void SetUp() override { Install(this); }
    void TearDown() override {
        Install(nullptr);
        LocalizeSystem::Unload();
        unsetenv("LC_ALL");
    }
    bool IsSceneClosing() const override { return Closing; }
    std::string SessionToken() const override { return "token"; }

    // The assertion returns from this helper alone, so a request that times out fails the test
    // while its remaining lines still run.
    static void Finish(const Http::Handle& request) {
        ASSERT_TRUE(Testing::RunUntil([&] { return request->IsDone(); }));
    }

    Testing::WebServer Server;
    // Makes IsSceneClosing answer true once a test sets it; each test starts with a new fixture
    // and so with false.
    bool Closing = false;
};

TEST_F(WebRequests, CarryTheLocaleAndTheSessionOnlyWhenAsked) {
    // The device's language and the chosen locale differ, so the two language headers cannot be
    // mistaken for each other.
    setenv("LC_ALL", "ja_JP", 1);
    LocalizeSystem::SetLocale("ko_KR");
    Server.Answer("/sessions", "refused", 403);
    int status = 0;
    const auto onAnswer = [&](const std::string* body, const HttpClient::Response& response) {
        // A refusal comes without a body. The -1 would show that one was passed, so the 403 below
        // proves both the status and the null.
        status = body ? -1 : response.Status;
    };
    Finish(Http::Request(Server.Url("/sessions"), {this, onAnswer},
                         {.AddSession = true, .Fields = {{"a", "1&2"}, {"b", ""}}, .Method = "POST"}));
    // Sent after the first has finished, so that the server's list holds the two in this order.
    Finish(Http::Request(Server.Url("/knock")));

    EXPECT_EQ(status, 403);
    const auto requests = Server.Requests();
    EXPECT_THAT(requests.at(0).Headers,
                testing::IsSupersetOf({Pair("Accept-Language", "ko_KR"), Pair("Authorization", "token")}));
    // The "&" arrives inside its value, and a field with an empty value is still sent.
    EXPECT_THAT(requests.at(0).Fields, testing::ElementsAre(Pair("a", "1&2"), Pair("b", "")));
    EXPECT_THAT(requests.at(1).Headers, testing::Contains(Pair("X-Q4-System-Language", "ja")));
    EXPECT_FALSE(requests.at(1).Headers.contains("Authorization"));
}

TEST_F(WebRequests, ReadDocumentsAndFallSilentOnTheWayToTheTitle) {
    Server.Answer("/good", "[1, 2]");
    Server.Answer("/bad", "<html>");
    std::vector<std::optional<std::vector<int>>> answers;
    const auto get = [&](const char* path) {
        // The document is an optional: an unreadable answer and a missing page both reach the
        // callback as empty.
        return Http::RequestYml<std::vector<int>>(Server.Url(path),
                                                  {this, [&](auto document) { answers.push_back(document); }});
    };
    for (const char* path : {"/good", "/bad", "/missing"}) Finish(get(path));

    get("/good");
    // Drops the request just started: its callback never runs, so answers stays at three.
    Http::Shutdown();
    // Running another request to its end gives the dropped one time to answer, and shows that
    // requests still work after Shutdown.
    Finish(Http::Request(Server.Url("/good")));
    Closing = true;
    // While the scene is closing no request is made, and the handle is null.
    EXPECT_FALSE(get("/good"));
    EXPECT_THAT(answers, testing::ElementsAre(std::vector{1, 2}, std::nullopt, std::nullopt));
}

// What the caller gave up on or could not read is told with the request, so that a test world can name it; a refusal,
// a missing page or a readable answer is the caller's own to handle and tells nothing.
TEST_F(WebRequests, TellWhatTheyGaveUpOnAndWhatTheyCouldNotRead) {
    Server.Answer("/good", "[1, 2]");
    Server.Answer("/bad", "<html>");
    Server.Answer("/refused", R"({"error": "no"})", 400);
    // The server keeps this answer back until Release, so the 0.3 second limit below is what ends
    // the request.
    Server.Hold("/slow");
    std::vector<std::string> told;
    Http::GaveUpWaiting.Add(this, [&](const std::string& method, const std::string& url) {
        told.push_back("gave up " + method + " " + url);
    });
    Http::CouldNotReadAnswer.Add(this, [&](const std::string& method, const std::string& url) {
        told.push_back("unread " + method + " " + url);
    });
    // DELETE instead of the default GET shows that the events name the method really used.
    for (const char* path : {"/good", "/bad", "/refused", "/missing"})
        Finish(Http::RequestYml<std::vector<int>>(Server.Url(path), {}, Http::Options{.Method = "DELETE"}));
    Finish(Http::Request(Server.Url("/slow?x=1"), {}, {.TotalSeconds = 0.3}));
    Server.Release("/slow");

    const auto done = Http::Request(Server.Url("/good"));
    Finish(done);
    // The caller can report an answer itself: "/good" was received without trouble and is told as
    // unread because of this call.
    Http::CouldNotRead(*done);
    EXPECT_THAT(told,
                testing::ElementsAre("unread DELETE " + Server.Url("/bad"), "gave up GET " + Server.Url("/slow?x=1"),
                                     "unread GET " + Server.Url("/good")));
    // The events are static and outlive the test, while the handlers hold references to its local
    // list.
    Http::GaveUpWaiting.RemoveAll(this);
    Http::CouldNotReadAnswer.RemoveAll(this);
}

} // namespace
} // namespace Tarvish
