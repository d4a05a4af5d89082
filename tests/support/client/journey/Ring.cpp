/*
 * Helps journeys work with the interaction ring and the things in the world that open it. Entry
 * and Shown read the ring's live widgets, NearestNatural searches the terrain for something to
 * touch, and PointOn and FindPointOn turn a thing into a screen point where a click lands on it.
 * Structure builds the message that makes a building appear.
 */
#include "support/client/journey/Ring.h"

#include "actors/naturals/NaturalObject.h"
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
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

#include <algorithm>
#include <cstdlib>

namespace Tarvish::Testing::Ring {

const InteractionMenuWidgetBase* Entry(InteractionData::Interaction code) {
    const auto* group = UIManager::FindScript<InteractionGroup>();
    if (!group || !InteractionMenuListWidgetBase::IsShow) return nullptr;
    // The list may hold empty places and entries that are not in use; only valid ones on active
    // nodes count as shown.
    for (const auto& menu : group->InteractionMenu()->Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive() && menu->Data.Action == code) return menu.Get();
    }
    return nullptr;
}

// The interaction group must exist by now. Unlike Entry, this does not ask whether the ring is
// open. Entries of equal index keep the order of the list.
std::vector<InteractionData::Interaction> Shown() {
    std::vector<const InteractionMenuWidgetBase*> shown;
    for (const auto& menu : UIManager::FindScript<InteractionGroup>()->InteractionMenu()->Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive()) shown.push_back(menu.Get());
    }
    std::ranges::stable_sort(shown, {}, &InteractionMenuWidgetBase::Index);
    std::vector<InteractionData::Interaction> codes;
    for (const auto* menu : shown) codes.push_back(menu->Data.Action);
    return codes;
}

std::optional<Point2> NearestNatural(Point2 around, int reach) {
    std::optional<Point2> best;
    int bestDistance = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const Point2 tile = around + Point2(dx, dy);
            const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
            if (!object || !object->NaturalObject || !object->NaturalObject->GetNode()->IsActive()) continue;
            const int distance = dx * dx + dy * dy;
            // Squared distances: 0 is the tile itself and 1 a neighbour across an edge, while a
            // diagonal neighbour has 2 and is allowed. Of equally near tiles the first scanned
            // stays, so (-1, -1) wins over (1, 1).
            if (distance < 2 || (best && distance >= bestDistance)) continue;
            best = tile;
            bestDistance = distance;
        }
    }
    return best;
}

Vector2 PointOn(const Player& player, const Node& thing, Vector2 around) {
    const std::optional<Vector2> point = FindPointOn(thing, around);
    player.Expect(point.has_value(), Concat("a place on the screen where ", thing.Name, " is in front"));
    return point.value_or(around);
}

// Tries points in growing squares about `around`, 8 pixels apart and up to 128 pixels away on each
// axis, and returns the first that hits the thing. Ring 0 is the point itself.
std::optional<Vector2> FindPointOn(const Node& thing, Vector2 around) {
    constexpr float Step = 8;
    constexpr int Rings = 16;
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                // Leaves only the border of this square; its inside was tried with the smaller
                // rings.
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Vector2 point = around + Step * Vector2(dx, dy);
                // The interface takes a click before the world does, so a point with a widget on
                // it is no use.
                if (EventCamera::Raycast(point)) continue;
                bool passed = false;
                const Ray ray = MainCamera::Instance()->ScreenPointToRay(point);
                if (InteractionUtil::PickingObject(nullptr, ray, point, passed) == &thing) return point;
            }
        }
    }
    return std::nullopt;
}

// The message, its display and its states each carry the id, and all three are given the same one.
Messages::AppearArtifact Structure(std::string id, uint16_t entityType, std::string blueprint, Point2 tile) {
    Messages::AppearArtifact structure{.EntityId = id, .EntityType = entityType, .IsAlive = true, .Tile = tile};
    structure.Display.EntityId = id;
    structure.Display.Parts = {{"common", std::move(blueprint)}};
    structure.States.EntityId = id;
    structure.States.BuildingState = Shared::Building::BuildingState::Completed;
    return structure;
}

} // namespace Tarvish::Testing::Ring
