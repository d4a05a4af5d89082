// Connects the chat server, logs in with the session token, and reconnects it after a drop, trying each of its
// endpoints in turn. On a local server there is no chat server: chat then goes to the game server.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "engine/reflect/Enum.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish::Messages {
struct Conversation;
}

namespace Tarvish {

class ZevorazoroConnectionHelper : public Owner {
public:
    NESTED_ENUM(ConnectState, None, Connecting, Authenticating, Ready);
    using Endpoint = std::pair<std::string, int>;

    /// Six attempts in a row, then nothing until TryConnect.
    static constexpr int MaxAttempts = 6;

    /// After every successful login, with the player's rooms.
    Event<const std::vector<Messages::Conversation>&> Ready;

    ConnectState State = ConnectState::None;

    /// Starts at a random one of them.
    void SetEndpoints(const std::vector<Endpoint>& endpoints);
    void TryConnect();
    /// Once a frame.
    void Process();
    void TryReconnect();

    int Attempts() const { return _connectAttempted; }
    int NextEndpointIndex() const { return _endpointIndex; }

private:
    void UpdateState();
    void RequestAuth();
    void Connect();

    int _connectAttempted = 0;
    std::vector<Endpoint> _endpoints;
    int _endpointIndex = 0;
};

} // namespace Tarvish
