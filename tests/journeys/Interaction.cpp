// Choosing things in the world: the pointer lights what it is over, a click or tap opens the ring of what can be
// done with it, and an entry of the ring does it.
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

/// The nearest tile around the player that holds a natural object, within a few tiles.
std::optional<Point2> NearestNatural(Point2 around, int reach = 5) {
    std::optional<Point2> best;
    int bestDistance = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const Point2 tile = around + Point2(dx, dy);
            const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
            if (!object || !object->NaturalObject || !object->NaturalObject->GetNode()->IsActive()) continue;
            const int distance = dx * dx + dy * dy;
            if (distance < 2 || (best && distance >= bestDistance)) continue;
            best = tile;
            bestDistance = distance;
        }
    }
    return best;
}

NaturalObject* NaturalAt(Point2 tile) {
    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
    return object ? object->NaturalObject.Get() : nullptr;
}

InteractionMenuListWidgetBase& Ring() {
    return *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
}

/// The interactions that the ring shows, in its order.
std::vector<Interaction> RingEntries() {
    std::vector<const InteractionMenuWidgetBase*> shown;
    for (const auto& menu : Ring().Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive()) shown.push_back(menu.Get());
    }
    std::ranges::sort(shown, {}, &InteractionMenuWidgetBase::Index);
    std::vector<Interaction> codes;
    for (const auto* menu : shown) codes.push_back(menu->Data.Action);
    return codes;
}

std::string Names(const std::vector<Interaction>& codes) {
    std::string names;
    for (const Interaction code : codes) names += Concat(names.empty() ? "" : ", ", EnumName(code));
    return names;
}

Vector2 OnScreen(const Node& object) {
    return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(&object)));
}

InteractionMenuWidgetBase& EntryOf(Player& player, Interaction code) {
    for (const auto& menu : Ring().Menus) {
        if (menu && menu->Valid && menu->Data.Action == code) return *menu;
    }
    player.Expect(false, Concat("an entry ", EnumName(code), " in the ring"));
    throw std::logic_error("unreachable");
}

/// Clicks or taps the object, and waits for the ring to offer what the server said.
void Choose(Player& player, const Node& object, const std::vector<Interaction>& expected) {
    if (!player.IsMobile()) {
        player.Point(OnScreen(object), false);
        player.Wait(0.2);
    }
    player.ClickAt(OnScreen(object));
    player.WaitUntil(Concat("the ring to offer ", Names(expected)), [&] { return RingEntries() == expected; });
    const InteractionObject* target = InteractionSystem::Instance()->Target();
    player.Expect(target && target->Target() == &object, "the clicked object to be the target");
    player.Wait(0.6);
}

} // namespace

JOURNEY(interaction) {
    Road::ReachIsland(player);
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();

    player.Step("choosing a tree");
    const std::optional<Point2> treeTile = NearestNatural(here);
    player.Expect(treeTile.has_value(), "a tree near the landing place");
    NaturalObject& tree = *NaturalAt(*treeTile);
    Choose(player, *tree.GetNode(), {Interaction::RemoveNatural});
    const InteractionMenuWidgetBase& removal = EntryOf(player, Interaction::RemoveNatural);
    player.Expect(removal.Data.Color() == Color(1, 0, 0, 1), "the removal in red");
    player.Look("tree_ring");

    player.Step("removing the tree");
    player.ClickAt(Player::CenterOf(*removal.GetNode()));
    player.WaitUntil("the tree to be gone", [&] { return NaturalAt(*treeTile) == nullptr; });
    player.WaitUntil("the ring to close", [&] { return !InteractionMenuListWidgetBase::IsShow; });
    player.Look("tree_removed");

    // TODO(structures): choose a well for its wash and removal, and a shelter for its rest, once structures carry
    // the colliders that a pointer's ray can meet.

    player.Step("choosing a second tree, and clicking the empty ground to close the ring");
    const std::optional<Point2> secondTile = NearestNatural(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(secondTile.has_value(), "another tree nearby");
    Choose(player, *NaturalAt(*secondTile)->GetNode(), {Interaction::RemoveNatural});
    // Beside the player, away from the tree.
    const Vector2 ground = OnScreen(*PlayerBehavior::LocalPlayer()->GetNode()) + Vector2(180, 40);
    player.ClickAt(ground);
    player.WaitUntil("the ring to close", [&] { return !InteractionMenuListWidgetBase::IsShow; });

    player.Step("coming back");
    player.Restart();
    Road::ReachIsland(player);
    player.Wait(1);
    player.Expect(NaturalAt(*treeTile) == nullptr, "the tree to stay gone");
}

} // namespace Tarvish::Testing
