// Who may log in to the local game server: the host's own character and those that other devices brought, each with a
// secret token that the gateway hands to its owner alone.
#pragma once

#include "engine/io/sockets/Endpoint.h"
#include "offline/saves/PlayerContext.h"

#include <functional>
#include <list>

namespace Tarvish::Offline {

struct Session {
    std::shared_ptr<PlayerContext> Character;
    std::string Token;
    /// Where a visitor asked from.
    std::string Address;
};

class Sessions {
public:
    /// `isConnected` tells whether a connection has authenticated as that entity id.
    Sessions(std::shared_ptr<PlayerContext> host, std::function<bool(const std::string&)> isConnected);

    /// Null for any peer but the host's own device.
    const Session* HostSessionFor(const Endpoint& peer) const { return peer.IsLoopback() ? &_host : nullptr; }

    /// Completes the character and keeps it in place of an earlier one with its id. Null for one that is unsound or too
    /// large, claims the host's id, or claims that of a character that another device brought.
    const Session* Register(PlayerContext visitor, const Endpoint& peer);

    /// Null unless the token is the one issued for that id.
    const Session* Authenticate(const std::string& entityId, const std::string& token) const;

    /// The character kept for that visitor, connected or not; null for the host and for one no longer kept.
    PlayerContext* KeptVisitor(const std::string& entityId) const;

private:
    void MakeRoomFor(const std::string& address);

    Session _host;
    std::list<Session> _visitors; // the oldest first
    std::function<bool(const std::string&)> _isConnected;
};

} // namespace Tarvish::Offline
