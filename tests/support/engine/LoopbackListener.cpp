#include "support/engine/LoopbackListener.h"

#include "engine/base/Strings.h"

#include <httplib.h>
#include <stdexcept>
#include <sys/socket.h>

namespace Tarvish::Testing {

LoopbackListener::LoopbackListener(httplib::Server& server, std::uint16_t port) : _server(server) {
    int listening = -1;
    _server.set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    _port = port == 0 ? _server.bind_to_any_port("127.0.0.1") : (_server.bind_to_port("127.0.0.1", port) ? port : -1);
    _server.set_socket_options(httplib::default_socket_options);
    if (_port < 0) throw std::runtime_error(Concat("Cannot listen on port ", port));
    // The library listens with a queue of five, and a client that asks for all its tables at once opens dozens of
    // connections together. On a busy machine the accepting thread falls behind, the kernel drops the connections
    // that overflow the queue, and they come back only after its retransmission back-off of up to half a minute.
    if (listening < 0 || ::listen(listening, SOMAXCONN) != 0) throw std::runtime_error("Cannot listen on loopback");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
}

LoopbackListener::~LoopbackListener() {
    _server.stop();
    _thread.join();
}

} // namespace Tarvish::Testing
