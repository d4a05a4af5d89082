// What the structure journeys share: a finished structure pushed beside the player, and choosing one of its
// interactions in the ring by pointer (and, on the PC, its key).
#pragma once

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "engine/window/Screen.h"
#include "journeys/StructureSteps.h"
#include "logic/interaction/InteractionObject.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Player.h"
#include "support/client/journey/Ring.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

#include <cstdlib>
#include <functional>

#include <string>

namespace Tarvish::Testing::StructureRing {

/// The ring's entry of that code, while the ring shows it.
inline const InteractionMenuWidgetBase* Entry(InteractionData::Interaction code) {
    const auto* group = UIManager::FindScript<InteractionGroup>();
    if (!group || !InteractionMenuListWidgetBase::IsShow) return nullptr;
    for (const auto& menu : group->InteractionMenu()->Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive() && menu->Data.Action == code) return menu.Get();
    }
    return nullptr;
}

/// The ring's first entry on show; null without a ring.
inline const InteractionMenuWidgetBase* FirstEntry() {
    const auto* group = UIManager::FindScript<InteractionGroup>();
    if (!group || !InteractionMenuListWidgetBase::IsShow) return nullptr;
    for (const auto& menu : group->InteractionMenu()->Menus)
        if (menu && menu->Valid && menu->GetNode()->IsActive()) return menu.Get();
    return nullptr;
}

inline Vector2 OnScreen(const Node& object) {
    return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(&object)));
}

/// The record of a completed structure of that blueprint, in its default look, so many tiles from the player.
inline Messages::AppearArtifact Completed(const std::string& id, uint16_t entityType, const std::string& blueprint,
                                          Point2 size, Point2 fromPlayer) {
    Messages::AppearArtifact record{.EntityId = id,
                                    .EntityType = entityType,
                                    .IsAlive = true,
                                    .Tile = PlayerBehavior::LocalPlayer()->CurrentTile() + fromPlayer,
                                    .Size = size};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay(blueprint);
    record.Display.EntityId = id;
    record.States.EntityId = id;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    record.States.Durability = Gauge::Constant(300, 0, 280);
    return record;
}

/// Such a structure, pushed and waited for.
inline Artifact& PushAt(Player& player, Online::OnlineWorld& world, const std::string& id, uint16_t entityType,
                        const std::string& blueprint, Point2 size, Point2 fromPlayer) {
    world.Push(Completed(id, entityType, blueprint, size, fromPlayer));
    player.WaitUntil(Concat("the ", blueprint), [id] { return ArtifactManager::Instance()->Find(id) != nullptr; });
    player.Wait(1);
    return *ArtifactManager::Instance()->Find(id);
}

/// A tile near the given one with nothing on it or beside it, so that a click or tap there finds what is put there
/// alone.
inline Point2 ClearTileNear(Point2 around) {
    const auto clear = [](Point2 tile) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (TerrainBase::Instance()->GetTileObject(tile + Point2(dx, dy))) return false;
        return true;
    };
    for (int reach = 2; reach <= 5; ++reach)
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if ((std::abs(dx) == reach || std::abs(dy) == reach) && clear(around + Point2(dx, dy)))
                    return around + Point2(dx, dy);
    return around + Point2(2, 0);
}

/// Two tiles right and one up of the player.
inline Artifact& PushBeside(Player& player, Online::OnlineWorld& world, const std::string& id, uint16_t entityType,
                            const std::string& blueprint, Point2 size) {
    return PushAt(player, world, id, entityType, blueprint, size, {2, 1});
}

/// Where a structure that lies low, such as a campfire, is picked: the middle of its tiles, where its stones are.
inline Vector2 LowOnScreen(const Artifact& artifact) {
    const Vector3 middle =
        artifact.GetNode()->Position() + Vector3(artifact.Size.x * 100.0f, 20, artifact.Size.y * 100.0f);
    return Vector2(MainCamera::WorldToScreenPos(middle));
}

/// Chooses the structure, then that entry of its ring; with a name, the ring is photographed first. A low structure is
/// picked by its tiles.
inline void Choose(Player& player, const Artifact& artifact, InteractionData::Interaction code,
                   std::string_view look = {}, bool low = false, const std::function<void()>& whileOffered = {}) {
    // Past the edge of a phone held upright, the player turns to see it first. One on the screen is picked where it
    // shows, as a walk towards it could put the player in front of it.
    const Vector2 seen = low ? LowOnScreen(artifact) : OnScreen(*artifact.GetNode());
    if (!glm::all(glm::greaterThan(seen, Vector2(0))) ||
        !glm::all(glm::lessThan(seen, Vector2(Screen::Width(), Screen::Height()))))
        StructureSteps::BringIntoView(player, artifact.Center());
    const Vector2 at =
        Ring::PointOn(player, *artifact.GetNode(), low ? LowOnScreen(artifact) : OnScreen(*artifact.GetNode()));
    if (!player.IsMobile()) {
        player.Point(at, false);
        player.Wait(0.2);
    }
    player.ClickAt(at);
    player.WaitUntil("the ring to offer it", [code] { return Entry(code) != nullptr; });
    player.Wait(0.5);
    if (!look.empty()) player.Look(look);
    if (whileOffered) whileOffered();
    // The PC's first entry answers F1; any other is clicked.
    if (!player.IsMobile() && Entry(code) == FirstEntry())
        player.Press(KeyCode::F1);
    else
        player.ClickAt(Player::CenterOf(*Entry(code)->GetNode()));
}

/// Picks the first item of the item selector that an entry opened, and confirms it; with a name, the choice is
/// photographed first.
inline void PickFirst(Player& player, std::string_view look = {}) {
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Wait(0.5);
    player.Click("PopupItemSelector/Grid/View/Item");
    player.Wait(0.3);
    if (!look.empty()) player.Look(look);
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntilGone("PopupItemSelector/Footer/Confirm");
}

} // namespace Tarvish::Testing::StructureRing
