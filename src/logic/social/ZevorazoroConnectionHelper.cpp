/*
 * Brings up the chat connection and its login as a small state machine that moves on whenever
 * Process is called. None starts an attempt, Connecting waits for the connection, Authenticating
 * waits for the login's reply, and Ready means both are done. Endpoints have to be set first, and
 * successive attempts take them in turn. The attempts are limited by MaxAttempts, and a successful
 * login or TryConnect starts the counting anew. On a local island the state goes straight to
 * Ready, without a connection or a Ready event.
 */
#include "logic/social/ZevorazoroConnectionHelper.h"

#include "app/GameManager.h"
#include "engine/base/Random.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"
#include "net/messages/social/Chat.h"

namespace Tarvish {

void ZevorazoroConnectionHelper::SetEndpoints(const std::vector<Endpoint>& endpoints) {
    _endpoints = endpoints;
    _endpointIndex = _endpoints.empty() ? 0 : Random::Range(0, static_cast<int>(_endpoints.size()));
}

void ZevorazoroConnectionHelper::TryConnect() {
    _connectAttempted = 0;
    State = ConnectState::None;
}

void ZevorazoroConnectionHelper::Process() {
    if (!GameManager::IsReady) return;
    if (GameManager::ClusterMode != ClusterMode::Online) {
        State = ConnectState::Ready;
        return;
    }
    if (State != ConnectState::None) return UpdateState();
    if (_connectAttempted < MaxAttempts) {
        ++_connectAttempted;
        Connect();
    }
}

void ZevorazoroConnectionHelper::TryReconnect() {
    if (_connectAttempted >= MaxAttempts) return;
    ++_connectAttempted;
    Connect();
}

void ZevorazoroConnectionHelper::Connect() {
    if (_endpoints.empty()) return;
    // The index may have run past the end or stem from a longer list; with three endpoints, 3
    // wraps to 0.
    _endpointIndex %= static_cast<int>(_endpoints.size());
    const auto& [host, port] = _endpoints[_endpointIndex];
    ++_endpointIndex;
    State = ConnectState::Connecting;
    Connections::Zevorazoro().ConnectAsync(host, port);
}

void ZevorazoroConnectionHelper::UpdateState() {
    auto& connection = Connections::Zevorazoro();
    if (State == ConnectState::Connecting && connection.IsAttemptingToConnect()) return;
    // This also catches a connection lost after the login: Ready falls back to None, and the next
    // Process starts a new attempt.
    if (!connection.Connected()) {
        State = ConnectState::None;
        return;
    }
    if (State == ConnectState::Connecting) {
        RequestAuth();
        State = ConnectState::Authenticating;
    }
}

void ZevorazoroConnectionHelper::RequestAuth() {
    Connections::Zevorazoro()
        .Send(Messages::Tune{
            .EntityId = GameManager::PlayerId, .SessionToken = GameManager::SessionToken, .SyncedAt = 0.0})
        .On<Messages::Conversations>(this,
                                     [this](const Messages::Conversations& reply) {
                                         // Should this connection be lost later, the full number
                                         // of attempts is available again.
                                         _connectAttempted = 0;
                                         State = ConnectState::Ready;
                                         Ready.Raise(reply._Conversations);
                                     })
        // A refused login counts as a failed attempt: the connection goes, and the next frame tries the next
        // endpoint while attempts remain, rather than waiting on a login that will never come.
        .Rest(this, [this] {
            // A failure that comes in after the state has moved on must not close a newer
            // connection.
            if (State != ConnectState::Authenticating) return;
            State = ConnectState::None;
            Connections::Zevorazoro().Close();
        });
}

} // namespace Tarvish
