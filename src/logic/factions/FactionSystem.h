// The factions' requests: what a faction camp's storage takes, and the items put into it for the faction's missions.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "core/shared/Faction.h"
#include "engine/base/Callback.h"

#include <string>
#include <vector>

namespace Tarvish::Messages {
struct FactionDeliveryCondition;
}

namespace Tarvish {

class FactionSystem : public GameSystem<FactionSystem> {
    COMPONENT(FactionSystem, GameSystem)

public:
    static void GetFactionDeliveryConditions(const std::string& entityId, Point2 tile,
                                             Shared::Faction::FactionType faction,
                                             Callback<void(const Messages::FactionDeliveryCondition&)> onResult);
    /// Nothing answers it.
    static void DeliveryItems(const std::string& entityId, Point2 tile, Shared::Faction::FactionType faction,
                              const std::vector<std::string>& itemIds);
};

} // namespace Tarvish
