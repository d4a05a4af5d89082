// Stands in for the game server, which the prologue does not have: it swallows all that the game's systems send.
#pragma once

#include "engine/scene/Component.h"
#include "net/Connection.h"

namespace Tarvish {

/// Where a system needs an answer, the prologue puts one into the connection's queue with PushPacket.
class PrologueConnectionHook : public Component, public Network::IConnectionHook {
    COMPONENT(PrologueConnectionHook, Component)

public:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool noReply,
                            uint32_t replyOf) override;

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Tarvish
