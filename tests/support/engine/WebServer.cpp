#include "support/engine/WebServer.h"

#include "engine/base/Strings.h"

#include <httplib.h>
#include <stdexcept>
#include <sys/socket.h>

namespace Tarvish::Testing {

struct WebServer::State {
    struct Reply {
        std::string Body;
        int Status = 404;
        std::string ETag;
    };

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(Lock);
        Requests.push_back({request.method,
                            request.path,
                            {request.headers.begin(), request.headers.end()},
                            {request.params.begin(), request.params.end()},
                            request.body});
        const Reply& reply = Replies[request.path];
        const bool isUnchanged = !reply.ETag.empty() && request.get_header_value("If-None-Match") == reply.ETag;
        response.status = isUnchanged ? 304 : reply.Status;
        if (!isUnchanged) response.set_content(reply.Body, "text/plain");
        if (!reply.ETag.empty()) response.set_header("ETag", reply.ETag);
    }

    httplib::Server Server;
    int Port = 0;
    std::thread Listener;
    std::mutex Lock;
    std::map<std::string, Reply> Replies;
    std::vector<Request> Requests;
};

WebServer::WebServer() : _state(std::make_unique<State>()) {
    const httplib::Server::Handler handle = std::bind_front(&State::Handle, _state.get());
    _state->Server.Get(".*", handle).Post(".*", handle).Delete(".*", handle).set_keep_alive_max_count(1);
    int listening = -1;
    _state->Server.set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    _state->Port = _state->Server.bind_to_any_port("127.0.0.1");
    _state->Server.set_socket_options(httplib::default_socket_options);
    // The library listens with a queue of five, and a client that asks for all its tables at once opens dozens of
    // connections together. On a busy machine the accepting thread falls behind, the kernel drops the connections
    // that overflow the queue, and they come back only after its retransmission back-off of up to half a minute.
    if (listening < 0 || ::listen(listening, SOMAXCONN) != 0) throw std::runtime_error("Cannot listen on loopback");
    _state->Listener = std::thread([this] { _state->Server.listen_after_bind(); });
    while (!_state->Server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    _state->Server.stop();
    _state->Listener.join();
}

std::string WebServer::Url(std::string_view path) const {
    return Concat("http://127.0.0.1:", _state->Port, path);
}

void WebServer::Answer(const std::string& path, std::string body, int status, std::string etag) {
    const std::scoped_lock lock(_state->Lock);
    _state->Replies[path] = {std::move(body), status, std::move(etag)};
}

std::vector<WebServer::Request> WebServer::Requests() const {
    const std::scoped_lock lock(_state->Lock);
    return _state->Requests;
}

} // namespace Tarvish::Testing
