#include "support/client/journey/Ring.h"

#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

namespace Tarvish::Testing::Ring {

const InteractionMenuWidgetBase* Entry(InteractionData::Interaction code) {
    const auto* group = UIManager::FindScript<InteractionGroup>();
    if (!group || !InteractionMenuListWidgetBase::IsShow) return nullptr;
    for (const auto& menu : group->InteractionMenu()->Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive() && menu->Data.Action == code) return menu.Get();
    }
    return nullptr;
}

Messages::AppearArtifact Structure(std::string id, uint16_t entityType, std::string blueprint, Point2 tile) {
    Messages::AppearArtifact structure{.EntityId = id, .EntityType = entityType, .IsAlive = true, .Tile = tile};
    structure.Display.EntityId = id;
    structure.Display.Parts = {{"common", std::move(blueprint)}};
    structure.States.EntityId = id;
    structure.States.BuildingState = Shared::Building::BuildingState::Completed;
    return structure;
}

} // namespace Tarvish::Testing::Ring
