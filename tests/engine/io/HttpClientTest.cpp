/*
 * Runs HTTP requests against a small local server and checks the answer, the cache, the limits and
 * the tie between a callback and its owner. Send returns at once with a transfer that completes
 * while frames run, so each test has to keep frames going until IsDone. Misuse by the caller
 * throws from Send itself, while trouble on the way ends up in the transfer's State.
 */
#include "engine/io/HttpClient.h"
#include "engine/scene/Node.h"
#include "support/engine/Sandbox.h"
#include "support/engine/WebServer.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

// Returns a copy of the finished transfer. A wait that runs out is recorded with EXPECT, since
// ASSERT cannot be used in a function that returns a value, and the unfinished transfer is
// returned all the same.
HttpClient::Transfer Fetch(HttpClient::Request request) {
    const auto transfer = HttpClient::Send(std::move(request));
    EXPECT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
    return *transfer;
}

TEST(HttpClient, PostsAFormAndUnpacksTheAnswer) {
    WebServer server;
    server.Answer("/players", std::string(5000, 'x'), 201);
    const auto transfer = Fetch(
        {.Url = server.Url("/players"), .Method = "POST", .Headers = {{"Token", "t"}}, .Form = {{"name", "섬 &=+"}}});
    EXPECT_TRUE(transfer.Response.IsSuccess());
    EXPECT_EQ(transfer.Response.Body, std::string(5000, 'x'));
    // Space, &, = and + all have a meaning in an encoded form, so the value arrives whole only if
    // each was escaped.
    EXPECT_EQ(server.Requests().at(0).Fields.at("name"), "섬 &=+");
    EXPECT_EQ(server.Requests().at(0).Headers.at("Token"), "t");
}

TEST(HttpClient, TheCacheIsNeverStale) {
    WebServer server;
    const HttpClient::Request request{.Url = server.Url("/chunk"), .UseCache = true};
    server.Answer("/chunk", "first", 200, "1");
    EXPECT_FALSE(Fetch(request).Response.IsFromCache);
    const auto again = Fetch(request).Response;
    EXPECT_TRUE(again.IsFromCache && again.Body == "first");
    // Body and last argument change together, and the stored "first" must no longer be served.
    server.Answer("/chunk", "second", 200, "2");
    EXPECT_EQ(Fetch(request).Response.Body, "second");
}

TEST(HttpClient, FailsCleanlyAndLapsesWithItsOwner) {
    EXPECT_THROW(HttpClient::Send({.Url = "file:///etc/passwd"}), std::invalid_argument);
    // The line break inside the value would otherwise start a second header, C.
    EXPECT_THROW(HttpClient::Send({.Url = "http://127.0.0.1/", .Headers = {{"A", "b\r\nC: d"}}}),
                 std::invalid_argument);
    EXPECT_EQ(Fetch({.Url = "http://127.0.0.1:1/"}).State, HttpClient::State::Failed);

    WebServer server;
    server.Answer("/big", std::string(5000, 'x'));
    EXPECT_EQ(Fetch({.Url = server.Url("/big"), .MaxResponseBytes = 100}).State, HttpClient::State::TooLarge);
    // Body and headers have limits of their own: the same answer breaks the first at 100 bytes and
    // this one at 10.
    EXPECT_EQ(Fetch({.Url = server.Url("/big"), .MaxHeaderBytes = 10}).State, HttpClient::State::TooLarge);

    Node* asker = Node::Create("asker");
    const auto transfer = HttpClient::Send({.Url = server.Url("/big")}, {asker, [](const auto&) { ADD_FAILURE(); }});
    // At once: a plain Destroy waits for the frame's end, and a quick answer may come before it.
    asker->DestroyNow();
    // The transfer still finishes without its owner; only the callback is dropped, and it would
    // fail the test if called.
    EXPECT_TRUE(RunUntil([&] { return transfer->IsDone(); }));
}

TEST(HttpClient, AnOwnerMayDestroyItselfInItsOwnAnswer) {
    WebServer server;
    server.Answer("/slot", std::string(64, 'x'));
    Node* asker = Node::Create("asker");
    // Empties once the node is gone, which the raw pointer cannot show.
    const Ref<Node> watched = asker;
    std::string heard;
    const auto transfer = HttpClient::Send({.Url = server.Url("/slot")}, {asker, [asker, &heard](const auto& done) {
                                                                              asker->DestroyNow();
                                                                              // What the callback captured outlives its
                                                                              // owner until it returns.
                                                                              heard = done.Response.Body;
                                                                          }});
    EXPECT_TRUE(RunUntil([&] { return transfer->IsDone() && !watched; }));
    EXPECT_EQ(heard, std::string(64, 'x'));
}

} // namespace
} // namespace Tarvish
