/*
 * Takes each connection through one request and one answer, a little further on every call of
 * Process. Read fills in the request, TakeTurn may hold it back, Route produces the answer, and
 * the answer goes out in as many parts as the socket needs. All of that state sits in the
 * Exchange, which is dropped once it is answered, late or no longer open.
 */
#include "offline/server/WebServer.h"

#include "engine/base/Bytes.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "offline/net/PeerLimit.h"

#include <array>
#include <ranges>

namespace Tarvish::Offline {
namespace {

constexpr int Backlog = 64;
constexpr int AcceptsPerFrame = 32;
// A client fetches nine chunks at once, and more after a teleport.
constexpr PeerLimit Limit{.ForHost = 128, .ForEachVisitor = 32, .ForAllVisitors = Limits::VisitorWebRequests};

// A posted character is costly to read, so other devices share a small part of the host's time for that.
constexpr double SecondsBetweenVisitorPosts = 0.1;
constexpr double VisitorBytesPerSecond = 1024 * 1024;

} // namespace

WebServer::WebServer(const Endpoint& local) : _listener(local, Backlog) {}

void WebServer::Process() {
    AcceptWaiting();

    for (auto& exchange : _exchanges) {
        // Reading stops at a complete request or a refusal, so a connection gets only one answer.
        if (!exchange.Request && exchange.Answer.empty()) Read(exchange);
        // A request that is held back stays in place and is tried again on the next call, while
        // its deadline runs on.
        if (exchange.Request && TakeTurn(*exchange.Request))
            exchange.Answer = Route(*std::exchange(exchange.Request, std::nullopt)).Serialize();
        if (exchange.Sent < exchange.Answer.size())
            exchange.Sent += exchange.Socket.Send(AsBytes(exchange.Answer).subspan(exchange.Sent));
    }

    // The deadline was set on accepting and covers the sending as well, so a peer that takes its
    // answer too slowly is cut off.
    std::erase_if(_exchanges, [now = Time::Real()](const Exchange& exchange) {
        const bool isAnswered = !exchange.Answer.empty() && exchange.Sent == exchange.Answer.size();
        return isAnswered || now > exchange.Deadline || exchange.Socket.GetState() != TcpSocket::State::Open;
    });
}

bool WebServer::TakeTurn(const HttpRequest& request) {
    if (request.Method != "POST" || request.Peer.IsLoopback()) return true;
    if (Time::Real() < _nextVisitorPost) return false;
    // One time is shared by all visitors. A body of 512 KiB holds back the next post for 0.1 + 0.5
    // = 0.6 seconds.
    _nextVisitorPost = Time::Real() + SecondsBetweenVisitorPosts + request.Body.size() / VisitorBytesPerSecond;
    return true;
}

void WebServer::AcceptWaiting() {
    const auto remoteOf = [](const Exchange& exchange) -> const Endpoint& { return exchange.Socket.Remote(); };
    for (int i = 0; i < AcceptsPerFrame; ++i) {
        auto socket = _listener.Accept();
        if (!socket) return;
        // Counts the exchanges still open, so finished ones make room. A peer over the limit gets
        // no answer.
        if (Limit.Admits(socket->Remote(), std::views::transform(_exchanges, remoteOf)))
            _exchanges.push_back({std::move(*socket), Time::Real() + RequestTimeLimit});
    }
}

void WebServer::Read(Exchange& exchange) {
    std::array<uint8_t, 64 * 1024> buffer;
    const size_t received = exchange.Socket.Receive(buffer);
    if (received == 0) return;

    try {
        exchange.Request = exchange.Parser.Append(AsText(buffer).substr(0, received));
    } catch (const HttpRequestParser::Refusal& refusal) {
        // With an answer set, Process reads no more from this peer and just sends it.
        exchange.Answer = HttpResponse::Failure(refusal.Status, refusal.what()).Serialize();
        return;
    }
    // The parser knows nothing of the socket, so the peer is filled in here, before TakeTurn asks
    // for it.
    if (exchange.Request) {
        exchange.Request->Peer = exchange.Socket.Remote();
    } else if (exchange.Parser.TakeExpectation()) {
        exchange.Socket.Send(AsBytes("HTTP/1.1 100 Continue\r\n\r\n"));
    }
}

HttpResponse WebServer::Route(const HttpRequest& request) const {
    const bool isPost = request.Method == "POST";
    // A post without any Content-Type is let through and read as a form.
    if (isPost && request.ContentType &&
        request.ContentType->find("application/x-www-form-urlencoded") == std::string::npos)
        return HttpResponse::BadRequest();

    const RouteFunction* route = &UnhandledUrl;
    if (isPost || request.Method == "GET") {
        const auto& table = isPost ? PostRoute : GetRoute;
        if (const auto found = table.find(request.Path); found != table.end()) route = &found->second;
    }
    // Calling an empty function would throw and end as a 500 below, so it is caught here as a 404.
    if (!*route) return HttpResponse::NotFound();

    try {
        return (*route)(request, isPost ? ParseForm(request.Body) : FormFields());
    } catch (const std::exception& error) {
        Log::Exception(error);
        return HttpResponse::ServerError();
    }
}

} // namespace Tarvish::Offline
