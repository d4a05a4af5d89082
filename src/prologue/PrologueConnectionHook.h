// Stands in for the game server, which the prologue does not have: it swallows all that the game's systems send, and
// answers the player's attacks with the damage that the server would have dealt.
#pragma once

#include "engine/scene/Component.h"
#include "net/Connection.h"

namespace Tarvish {

namespace Messages {
struct UseBattleAction;
}

/// Where a system needs an answer, the prologue puts one into the connection's queue with PushPacket.
class PrologueConnectionHook : public Component, public Network::IConnectionHook {
    COMPONENT(PrologueConnectionHook, Component)

public:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool noReply,
                            uint32_t replyOf) override;

    /// The damage of a player's attack on its target, as the server would report it.
    static void MakePlayerDamage(const Messages::UseBattleAction& action);
    /// The player starts with the dodge alone.
    static void SendActiveActions();

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Tarvish
