#include "logic/pvp/PvpIslandSystem.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpRush.h"

namespace Tarvish {

DEFINE_COMPONENT(PvpIslandSystem);

void PvpIslandSystem::OnAwake() {
    auto& server = Connections::Frontend();
    server.On<Messages::S02PVPStart>(this, [this](const auto&, const auto&) { GameStarted.Raise(); });
    server.On<Messages::S02PVPKill>(this, [this](const Messages::S02PVPKill& kill, const auto&) { Kill.Raise(kill); });
    server.On<Messages::S02PVPDead>(this, [this](const Messages::S02PVPDead& death, const auto&) {
        // The record names the victim only as the players see it.
        if (PlayerController::HasInstance() && death.VictimName == PlayerController::Player().GetName())
            PlayerDied.Raise();
    });
    server.On<Messages::S02PVPFinish>(this, [this](const auto&, const auto&) { Win.Raise(); });
}

} // namespace Tarvish
