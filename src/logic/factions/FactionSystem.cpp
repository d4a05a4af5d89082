#include "logic/factions/FactionSystem.h"

#include "net/Connections.h"
#include "net/messages/clan/Factions.h"

namespace Tarvish {

DEFINE_COMPONENT(FactionSystem);

void FactionSystem::GetFactionDeliveryConditions(const std::string& entityId, Point2 tile,
                                                 Shared::Faction::FactionType faction,
                                                 Callback<void(const Messages::FactionDeliveryCondition&)> onResult) {
    Connections::Frontend()
        .Send(Messages::GetFactionDeliveryCondition{.Target = {entityId, tile}, .FactionType = faction})
        .On<Messages::FactionDeliveryCondition>(Instance().Get(),
                                                [onResult](const Messages::FactionDeliveryCondition& condition) {
                                                    if (onResult) onResult(condition);
                                                });
}

void FactionSystem::DeliveryItems(const std::string& entityId, Point2 tile, Shared::Faction::FactionType faction,
                                  const std::vector<std::string>& itemIds) {
    Connections::Frontend().Send(
        Messages::DeliverItems{.EntityId = entityId, .Tile = tile, .FactionType = faction, .ItemIds = itemIds}, true);
}

} // namespace Tarvish
