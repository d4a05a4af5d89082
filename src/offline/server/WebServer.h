// The small HTTP server under the gateway. It is open to the whole local network, so it never waits for a peer, and it
// bounds how many requests a device may have open, how large they are and how long they take.
#pragma once

#include "engine/io/sockets/Tcp.h"
#include "offline/server/HttpRequest.h"
#include "offline/server/HttpResponse.h"

#include <functional>
#include <list>

namespace Tarvish::Offline {

class WebServer {
public:
    using RouteFunction = std::function<HttpResponse(const HttpRequest&, const FormFields&)>;

    static constexpr double RequestTimeLimit = 15;

    /// Throws std::system_error when the port cannot be bound.
    explicit WebServer(const Endpoint& local);

    std::map<std::string, RouteFunction, std::less<>> GetRoute;
    std::map<std::string, RouteFunction, std::less<>> PostRoute;
    /// Answers whatever the two tables do not; without it that is 404.
    RouteFunction UnhandledUrl;

    uint16_t Port() const { return _listener.Port(); }

    /// Once a frame: accepts, reads, routes and writes as far as that goes without waiting.
    void Process();

    HttpResponse Route(const HttpRequest& request) const;

private:
    struct Exchange {
        TcpSocket Socket;
        double Deadline;
        HttpRequestParser Parser;
        std::optional<HttpRequest> Request; // complete, and waiting to be routed
        std::string Answer;
        size_t Sent = 0;
    };

    void AcceptWaiting();
    static void Read(Exchange& exchange);
    bool TakeTurn(const HttpRequest& request);

    TcpListener _listener;
    std::list<Exchange> _exchanges;
    double _nextVisitorPost = 0;
};

} // namespace Tarvish::Offline
