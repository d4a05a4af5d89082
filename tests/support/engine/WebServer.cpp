/*
 * An HTTP server whose answers a test sets by path, and which remembers what it was asked.
 * Requests arrive on the server's threads and go through State::Handle, while the test's thread
 * calls Answer, Hold, Release and Requests; one mutex guards what they share. A held path keeps
 * its request waiting on a condition variable until it is released or the server goes away.
 */
#include "support/engine/WebServer.h"

#include "support/engine/LoopbackListener.h"

#include "engine/base/Strings.h"

#include <condition_variable>
#include <httplib.h>
#include <optional>
#include <set>

namespace Tarvish::Testing {

struct WebServer::State {
    struct Reply {
        std::string Body;
        int Status = 404;
        std::string ETag;
    };

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Lock);
        // Recorded before the wait, so a test can see that a held request has arrived.
        Requests.push_back({request.method,
                            request.path,
                            {request.headers.begin(), request.headers.end()},
                            {request.params.begin(), request.params.end()},
                            request.body});
        // Gives up the lock while waiting, so other requests and the test can go on.
        Released.wait(lock, [&] { return IsStopping || !Held.contains(request.path); });
        // Looked up after the wait, so an answer set during the hold is the one sent. A path
        // without an answer gets a default entry, and with it a 404.
        const Reply& reply = Replies[request.path];
        // With the tag "a1" set, a request that sends "a1" in If-None-Match gets 304 and no body;
        // another gets the full reply.
        const bool isUnchanged = !reply.ETag.empty() && request.get_header_value("If-None-Match") == reply.ETag;
        response.status = isUnchanged ? 304 : reply.Status;
        if (!isUnchanged) response.set_content(reply.Body, "text/plain");
        if (!reply.ETag.empty()) response.set_header("ETag", reply.ETag);
    }

    httplib::Server Server;
    std::mutex Lock;
    std::map<std::string, Reply> Replies;
    std::vector<Request> Requests;
    std::set<std::string> Held;
    std::condition_variable Released;
    bool IsStopping = false;
    /// Last, so that it stops answering before anything that its answers use goes.
    std::optional<LoopbackListener> Listener;
};

WebServer::WebServer() : _state(std::make_unique<State>()) {
    const httplib::Server::Handler handle = std::bind_front(&State::Handle, _state.get());
    // One request per connection, so no idle connection occupies a server thread.
    _state->Server.Get(".*", handle).Post(".*", handle).Delete(".*", handle).set_keep_alive_max_count(1);
    // Comes after the handlers are registered, since requests can arrive from here on.
    _state->Listener.emplace(_state->Server);
}

WebServer::~WebServer() {
    {
        const std::scoped_lock lock(_state->Lock);
        // Held requests must be let go before the listener's destructor waits for the server's
        // thread, or it could wait forever. Setting the flag under the lock keeps a handler from
        // missing the wake-up between its check and its sleep.
        _state->IsStopping = true;
    }
    _state->Released.notify_all();
}

std::string WebServer::Url(std::string_view path) const {
    return Concat("http://127.0.0.1:", _state->Listener->Port(), path);
}

void WebServer::Answer(const std::string& path, std::string body, int status, std::string etag) {
    const std::scoped_lock lock(_state->Lock);
    _state->Replies[path] = {std::move(body), status, std::move(etag)};
}

void WebServer::Hold(const std::string& path) {
    const std::scoped_lock lock(_state->Lock);
    _state->Held.insert(path);
}

void WebServer::Release(const std::string& path) {
    {
        const std::scoped_lock lock(_state->Lock);
        _state->Held.erase(path);
    }
    _state->Released.notify_all();
}

std::vector<WebServer::Request> WebServer::Requests() const {
    const std::scoped_lock lock(_state->Lock);
    // A copy made under the lock, which later requests do not change.
    return _state->Requests;
}

} // namespace Tarvish::Testing
