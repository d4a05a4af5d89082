// The HTTP face of a running local server: the steps of the login, the creation of the character, and the terrain.
#pragma once

#include "offline/server/DiscoveryResponder.h"
#include "offline/server/WebServer.h"

namespace Tarvish::Offline {

class GameServer;

class Gateway {
public:
    static constexpr uint16_t DefaultPort = 8190;

    /// Discovery listens on the UDP port after the HTTP one. Throws std::system_error when either is taken.
    explicit Gateway(GameServer& gameServer, const Endpoint& local = {"0.0.0.0", DefaultPort});
    Gateway(const Gateway&) = delete;

    uint16_t Port() const { return _webServer.Port(); }
    void Process();

    HttpResponse Route(const HttpRequest& request) const { return _webServer.Route(request); }

private:
    static HttpResponse Knock(const HttpRequest& request);
    HttpResponse OpenSession(const HttpRequest& request, const FormFields& form);
    HttpResponse Entry() const;
    HttpResponse CreatePlayer(const HttpRequest& request, const FormFields& form);
    HttpResponse TerrainChunk(const HttpRequest& request) const;

    GameServer& _gameServer;
    WebServer _webServer;
    DiscoveryResponder _discovery;
};

} // namespace Tarvish::Offline
