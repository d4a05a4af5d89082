#include "logic/inventory/InventorySystem.h"

#include "net/Connections.h"
#include "net/messages/Appearance.h"

namespace Tarvish {

DEFINE_COMPONENT(InventorySystem);

void InventorySystem::ChangeDisplay(const Messages::ChangePlayerDisplay& change, Callback<void(bool)> onResult) {
    Connections::Frontend().Send(change).All(
        this, [onResult](const Network::Packet& reply) { onResult(Network::Packet::IsSuccess(reply)); });
}

} // namespace Tarvish
