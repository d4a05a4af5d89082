#include "support/client/journey/Ring.h"

#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionUtil.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Player.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/toolkit/events/EventCamera.h"

#include <algorithm>
#include <cstdlib>

namespace Tarvish::Testing::Ring {

const InteractionMenuWidgetBase* Entry(InteractionData::Interaction code) {
    const auto* group = UIManager::FindScript<InteractionGroup>();
    if (!group || !InteractionMenuListWidgetBase::IsShow) return nullptr;
    for (const auto& menu : group->InteractionMenu()->Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive() && menu->Data.Action == code) return menu.Get();
    }
    return nullptr;
}

Vector2 PointOn(const Player& player, const Node& thing, Vector2 around) {
    constexpr float Step = 8;
    constexpr int Rings = 16;
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Vector2 point = around + Step * Vector2(dx, dy);
                if (EventCamera::Raycast(point)) continue;
                bool passed = false;
                const Ray ray = MainCamera::Instance()->ScreenPointToRay(point);
                if (InteractionUtil::PickingObject(nullptr, ray, point, passed) == &thing) return point;
            }
        }
    }
    player.Expect(false, Concat("a place on the screen where ", thing.Name, " is in front"));
    return around;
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
