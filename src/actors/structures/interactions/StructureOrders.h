// Sends the orders that the server carries out on one structure without a reply of its own: what came of one is told
// by the structure's notices.
#pragma once

#include "engine/base/Owner.h"
#include "net/Connections.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/messages/structures/Artifacts.h"

#include <string>

namespace Tarvish::StructureOrders {

/// Waits for the first notice of `Notices` about the structure `entityId`: by default its new state or look, or the
/// whole structure appearing anew. A refusal, or no notice in time, tells the player, who may give the order again.
template <Messages::TopLevelRecord... Notices, Messages::TopLevelRecord Order>
void Send(const Order& order, const std::string& entityId) {
    const auto sent = Connections::Frontend().Send(order);
    const auto isAbout = [entityId](const auto& notice) { return notice.EntityId == entityId; };
    if constexpr (sizeof...(Notices) == 0)
        sent.template AwaitedAs<Messages::ArtifactState, Messages::ArtifactDisplay, Messages::AppearArtifact>(Forever(),
                                                                                                              isAbout);
    else
        sent.template AwaitedAs<Notices...>(Forever(), isAbout);
}

} // namespace Tarvish::StructureOrders
