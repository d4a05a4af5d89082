// Runs an HTTP server of the tests on loopback, from a thread of its own, with a queue of waiting connections deep
// enough for a client that asks for all its tables at once.
#pragma once

#include <cstdint>
#include <thread>

namespace httplib {
class Server;
}

namespace Tarvish::Testing {

class LoopbackListener {
public:
    /// On a free port when `port` is 0. Throws when it cannot listen there.
    explicit LoopbackListener(httplib::Server& server, std::uint16_t port = 0);
    LoopbackListener(const LoopbackListener&) = delete;
    /// Stops the server and waits for its thread.
    ~LoopbackListener();

    int Port() const { return _port; }

private:
    httplib::Server& _server;
    int _port = -1;
    std::thread _thread;
};

} // namespace Tarvish::Testing
