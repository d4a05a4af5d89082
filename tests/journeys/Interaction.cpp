// Choosing things in the world: the pointer lights what it is over, a click or tap opens the ring of what can be
// done with it, and an entry of the ring does it.
#include "actors/ImmovableBase.h"
#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/economy/WalletExtension.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "journeys/UnansweredSteps.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/InteractionUtil.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemIcon.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/players/Revival.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/Building.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/ActionTooltipBase.h"
#include "ui/screens/hud/cursor/GameCursorManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainWater.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

// Gives null both for a tile that holds no object and for one whose object is not a natural. The
// journeys read that null as "the tree is gone", so anyone who dereferences the result must first
// have had the tile from a search that found a natural there.
NaturalObject* NaturalAt(Point2 tile) {
    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
    return object ? object->NaturalObject.Get() : nullptr;
}

// Dereferences the group without a test, so the InteractionGroup script has to exist by the time
// this is called. Its menus may still include null or invalid slots, which callers skip.
InteractionMenuListWidgetBase& RingShown() {
    return *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
}

// Text for failure messages. The separator is left out while the result is still empty, so one
// code gives "A", two give "A, B", and an empty list gives an empty string.
std::string Names(const std::vector<Interaction>& codes) {
    std::string names;
    for (const Interaction code : codes) names += Concat(names.empty() ? "" : ", ", EnumName(code));
    return names;
}

// Projects the object's interaction position rather than its node's origin, and drops the depth.
// The result holds for the present camera alone, so it is worked out anew whenever the camera may
// have moved.
Vector2 OnScreen(const Node& object) {
    return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(&object)));
}

// Finds the entry by its action, whatever slot it sits in, and fails the journey when the ring
// lacks it. The reference is to the ring's own widget and not a copy, so use it while that ring is
// still open. To test that an entry is absent, use Ring::Entry, which gives null instead.
InteractionMenuWidgetBase& EntryOf(Player& player, Interaction code) {
    for (const auto& menu : RingShown().Menus) {
        if (menu && menu->Valid && menu->Data.Action == code) return *menu;
    }
    // There is no widget to return on this path, so the function has to leave by an exception. The
    // failed expectation carries the message that tells which entry was wanted.
    player.Expect(false, Concat("an entry ", EnumName(code), " in the ring"));
    throw std::logic_error("unreachable");
}

/// Clicks or taps the object, and waits for the ring to offer what the server said.
/// On the PC the pointer lights it up and shows the hand that gathers; a click or tap outlines it, turns the camera to
/// it, and opens the ring.
void Choose(Player& player, const Node& object, const std::vector<Interaction>& expected) {
    // The object must carry an ImmovableBase: its pulsing is what tells that the pointer lit it,
    // and later that the choice outlined it.
    const auto* immovable = object.Get<ImmovableBase>();
    // One point serves both the hover and the click, so the click lands on the very spot that lit
    // the object up.
    const Vector2 point = Ring::PointOn(player, object, OnScreen(object));
    if (!player.IsMobile()) {
        player.Point(point, false);
        player.WaitUntil("the pointer to light it up, with the gathering hand", [&] {
            return immovable->IsPulsing() && GameCursorUtil::Manager() &&
                   GameCursorUtil::Manager()->CurrentType() == GameCursorType::Gathering;
        });
    }
    player.ClickAt(point);
    // The lists are compared whole, so order, extra entries and duplicates count. A ring with Wash
    // before Rest does not satisfy an expected Rest, Wash, DestructArtifact, and the wait runs
    // out.
    player.WaitUntil(Concat("the ring to offer ", Names(expected)), [&] { return Ring::Shown() == expected; });
    // The entries alone don't prove which object was hit, since two trees offer the same ring.
    // Comparing the target's node by address does.
    const InteractionObject* target = InteractionSystem::Instance()->Target();
    player.Expect(target && target->Target() == &object, "the clicked object to be the target");
    // The object is projected again on each poll because the camera is moving. On a 1280 by 720
    // screen the centre is (640, 360): an object at (660, 380) is about 28 px off and passes, one
    // at (680, 360) is exactly 40 px off and does not.
    player.WaitUntil("the camera to turn to it", [&] {
        return glm::distance(OnScreen(object), Vector2(Screen::Width(), Screen::Height()) / 2.0f) < 40;
    });
    player.Expect(immovable->IsPulsing(), "the chosen object to be outlined");
    player.Wait(0.6);
}

/// A point of the screen inside a natural's picture box where nothing of the picture is drawn for some way around, and
/// no other thing that can be chosen lies under it; nothing when no natural near the player has one.
std::optional<std::pair<Vector2, const Node*>> BesideANatural() {
    constexpr float Clear = 24;
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const Vector2 screen(Screen::Width(), Screen::Height());
    // Searches outward in square rings, so a natural on a nearer ring is tried before one farther
    // out. The player's own tile, at reach 0, is not tried.
    for (int reach = 1; reach <= 10; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // Keeps just the rim of the square, as the inside was covered by smaller reaches.
                // At reach 2 the loops visit 25 tiles and 16 of them go on.
                if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
                const NaturalObject* natural = NaturalAt(here + Point2(dx, dy));
                if (!natural || !natural->GetNode()->IsActive()) continue;
                const Node& node = *natural->GetNode();
                const Sprite* sprite = node.Get<Sprite>();
                const auto* box = node.Get<BoxCollider>();
                // The natural has to resolve to itself as the thing to be chosen; if its node
                // stood for some other object, the caller's check against this node would mean
                // nothing. The const_cast is there for the function's signature.
                if (!sprite || !box || InteractionUtil::GetInteractionObject(const_cast<Node*>(&node)) != &node)
                    continue;
                const Vector2 centre = OnScreen(node);
                // Tries a grid of points 12 px apart around the natural, 31 rows of 51, so up to
                // 1581 for each natural. Screen y grows upward here, so the rows run from 240 px
                // below the centre to 120 px above it.
                for (float y = -240; y <= 120; y += 12) {
                    for (float x = -300; x <= 300; x += 12) {
                        const Vector2 point = centre + Vector2(x, y);
                        // Points within 40 px of a screen edge are passed over, and so, just
                        // below, are those where the interface's event raycast hits something: the
                        // click is meant for the world.
                        if (point.x < 40 || point.y < 40 || point.x > screen.x - 40 || point.y > screen.y - 40)
                            continue;
                        if (EventCamera::Raycast(point)) continue;
                        const Ray ray = MainCamera::Instance()->ScreenPointToRay(point);
                        // Looks at every hit along the ray and not just the first. The natural's
                        // own box must be among them, and any other collider that leads to
                        // something choosable rules the point out. Colliders that lead to nothing
                        // choosable are ignored.
                        bool onBox = false, other = false;
                        for (const PhysicsHit& hit :
                             Collisions::RayCast(ray, Physics::Unlimited, LayerHelper::InteractionMask())) {
                            const Node* candidate = InteractionUtil::GetInteractionObject(hit.Collider->GetNode());
                            if (hit.Collider == box)
                                onBox = true;
                            else if (candidate)
                                other = true;
                        }
                        if (!onBox || other) continue;
                        bool drawnNear = false;
                        // Samples the picture at the point and 24 px to the right, left, above and
                        // below. One drawn sample is enough to reject the point, which leaves a
                        // margin around the spot that is clicked.
                        for (const Vector2& around : {Vector2(0), Vector2(Clear, 0), Vector2(-Clear, 0),
                                                      Vector2(0, Clear), Vector2(0, -Clear)}) {
                            const Ray near = MainCamera::Instance()->ScreenPointToRay(point + around);
                            drawnNear = drawnNear || !sprite->IsTransparentAt(near.Origin, near.Direction);
                        }
                        // The point is in screen pixels and holds as long as the camera stays put.
                        // The node belongs to the world, and the caller uses it to check that this
                        // natural did not become the target.
                        if (!drawnNear) return std::pair{point, &node};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

using Road::AwaitContextButton;
using Road::ClickContextButton;
using Road::ContextBar;
using Road::ContextButton;
using Road::ExpectContextBarClear;

/// Has the server put up a house of two storeys there, and waits until it stands so.
Artifact& BuildTwoStoreys(Player& player, Point2 tile) {
    // Nothing stands where something grows, whoever builds.
    StructureSteps::ClearAround(player, tile);
    // The tile becomes the house's position: for tile (10, 12) the command reads "position:10,12".
    // Sending gives no result to look at, so the house is awaited in the list of artifacts
    // instead.
    Connections::Frontend().Send(Messages::Cheat{
        Concat("prop 6001 position:", tile.x, ",", tile.y, " size:3,2 tile:plank pillar:wood wall:wood roof:leaf")});
    // Both the blueprint and the tile must match, so a modular house standing elsewhere is not
    // taken for the new one.
    Artifact* house = nullptr;
    player.WaitUntil(Concat("a house at ", tile.ToString()), [&] {
        for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
            if (artifact->BlueprintId == "house_modular" && artifact->WorldTile == tile) house = artifact;
        }
        return house != nullptr;
    });
    // The id is copied before the second request. From here on the artifact is looked up by id, so
    // the code does not depend on the first pointer while the house is being extended.
    const std::string id = house->EntityId;
    Connections::Frontend().Send(Messages::ExtendFloor{.EntityId = id, .Tile = tile, .WithRoof = true});
    player.WaitUntil("the house to have two storeys", [&] {
        // A lookup that finds nothing counts as "not yet", so the wait goes on if the house is
        // absent from the list for a moment.
        const Artifact* built = ArtifactManager::Instance()->Find(id);
        return built && built->Stories.Value() == 2;
    });
    return *ArtifactManager::Instance()->Find(id);
}

/// Chooses an entry of the ring as each interface does: its slot's key on the PC, a tap on the phone.
void ChooseEntry(Player& player, Interaction code) {
    // The slot gives the key by its remainder of 6, counted from F1: index 2 gives F3, and index 7
    // gives 7 % 6 = 1, so F2. This relies on the function keys following one another in KeyCode.
    const InteractionMenuWidgetBase& entry = EntryOf(player, code);
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(*entry.GetNode()));
    else
        player.Press(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + entry.Index % 6));
}

/// The nearest corner to `near` of so many tiles of empty dry ground.
Point2 DryGround(Point2 near, Point2 size) {
    const TerrainBase& terrain = *TerrainBase::Instance();
    // The corner is the lowest x and y of the plot. With corner (10, 8) and size 2 by 2 the tiles
    // tested are (10, 8), (11, 8), (10, 9) and (11, 9). An object of whatever kind on one of them
    // rules the plot out, as water does.
    const auto free = [&](Point2 corner) {
        for (int dy = 0; dy < size.y; ++dy)
            for (int dx = 0; dx < size.x; ++dx) {
                const Point2 tile = corner + Point2(dx, dy);
                if (terrain.GetTileObject(tile) || Terrain::Util::IsWater(terrain.TilePositionToBiome(tile)))
                    return false;
            }
        return true;
    };
    // Reach 0 tests the starting tile itself, and the last round goes five tiles out. Each round
    // walks its whole square again, which costs time but changes nothing, since the inner corners
    // have already failed. Within a round the lowest y wins, then the lowest x.
    for (int reach = 0; reach < 6; ++reach)
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (free(near + Point2(dx, dy))) return near + Point2(dx, dy);
    // With no fitting corner in range the caller gets the starting tile back and cannot tell, so
    // the result is no promise of free ground. Both builders clear around the tile before they
    // build on it.
    return near;
}

/// Has the server put up a bath hut there, and waits until it stands.
Artifact& BuildBathHut(Player& player, Point2 tile) {
    StructureSteps::ClearAround(player, tile);
    Connections::Frontend().Send(Messages::Cheat{Concat("prop 6320 position:", tile.x, ",", tile.y)});
    // As with the house, the blueprint and the tile together pick out the new hut. No second
    // request follows, so the artifact found here can be returned without another lookup by id.
    Artifact* hut = nullptr;
    player.WaitUntil(Concat("a bath hut at ", tile.ToString()), [&] {
        for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
            if (artifact->BlueprintId == "bathhouse" && artifact->WorldTile == tile) hut = artifact;
        }
        return hut != nullptr;
    });
    return *hut;
}

} // namespace

// The steps build on each other in one session: the ring of one step must be closed before the
// next choice, the house serves the stairs, the tooltip and its own ring, and the last step looks
// again at the tile emptied by the second.
JOURNEY(interaction) {
    Road::ReachIsland(player);
    // Tested first, so that landing in the wrong kind of world is reported as such, and not as a
    // ring that never matches the entries expected further down.
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();

    player.Step("choosing a tree");
    // The tile is kept rather than only the object: it still names the place after the tree is
    // gone, and again after the restart.
    const std::optional<Point2> treeTile = Ring::NearestNatural(here);
    player.Expect(treeTile.has_value(), "a tree near the landing place");
    NaturalObject& tree = *NaturalAt(*treeTile);
    Choose(player, *tree.GetNode(), {Interaction::RemoveNatural});
    // Looked up while the ring is open, because the phone's tap below needs the widget's place on
    // the screen.
    const InteractionMenuWidgetBase& removal = EntryOf(player, Interaction::RemoveNatural);
    player.Expect(removal.Data.Color() == Color(1, 0, 0, 1), "the removal in red");
    player.Look("tree_ring");
    if (player.IsMobile()) {
        // With the ring's lower half empty the name stands just under the tree, not on the ground far below it.
        const Vector2 ring = Player::CenterOf(player.WaitFor("InteractionGroup/Ring"));
        const Vector2 name = Player::CenterOf(player.WaitFor("InteractionGroup/Ring/Name"));
        // Screen y grows upward, so a name under the ring's centre gives a positive number. A
        // centre at 400 and a name at 340 give 60 and pass; a name at 280 gives 120 and fails, as
        // does one above the centre.
        const float drop = ring.y - name.y;
        player.Expect(drop > 0 && drop < 100, Concat("the tree's name just under it, not ", drop, " px below"));
    }

    player.Step("removing the tree");
    // Choose has already established that the removal is the ring's single entry, so it sits in
    // the first slot.
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(*removal.GetNode()));
    else
        player.Press(KeyCode::F1); // The key of the ring's first slot.
    player.WaitUntil("the tree to be gone", [&] { return NaturalAt(*treeTile) == nullptr; });
    // The old ring must be gone before the next choice. The second tree offers the same single
    // entry, so a ring left open would satisfy the wait in Choose at once.
    player.WaitUntil("the ring to close", [&] { return !InteractionMenuListWidgetBase::IsShow; });
    player.Look("tree_removed");

    // Other structures are chosen from the ring in `structure_uses`.

    player.Step("choosing a second tree, and leaving it by Escape or by the empty ground");
    // Searched from where the player stands now, which need not be the landing tile any more.
    const std::optional<Point2> secondTile = Ring::NearestNatural(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(secondTile.has_value(), "another tree nearby");
    Choose(player, *NaturalAt(*secondTile)->GetNode(), {Interaction::RemoveNatural});
    if (player.IsMobile()) {
        // Beside the player, away from the tree: the tap walks there too.
        const Vector3 before = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        player.ClickAt(OnScreen(*PlayerBehavior::LocalPlayer()->GetNode()) + Vector2(180, 40));
        // Standing still is not enough, since it is also true before the walk begins. The distance
        // from the starting place shows that a walk took place, and the stop shows that it is
        // over.
        player.WaitUntil("the player to walk there and stop", [&] {
            const PlayerBehavior& me = *PlayerBehavior::LocalPlayer();
            return !me.IsMoving.Value() && glm::distance(me.GetNode()->Position(), before) > 50;
        });
    } else {
        player.Press(KeyCode::Escape);
    }
    player.WaitUntil("the ring to close", [&] { return !InteractionMenuListWidgetBase::IsShow; });

    player.Step("a click inside a tree's picture box, where nothing of it is drawn, walks there and opens no ring");
    {
        player.Wait(1.5); // The camera back on the player.
        // The search works in screen pixels, so the camera must have settled before it and nothing
        // may move the view between finding the point and clicking it.
        const auto beside = BesideANatural();
        player.Expect(beside.has_value(), "a natural near the player with open ground in its picture box");
        const Vector3 before = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        player.Look("beside_tree_before");
        player.ClickAt(beside->first);
        // The next check is that something did not happen, and right after the click that would
        // hold in any case. The pause gives a wrongly opened ring time to show.
        player.Wait(0.5);
        player.Look("beside_tree_clicked");
        const InteractionObject* target = InteractionSystem::Instance()->Target();
        player.Expect(!InteractionMenuListWidgetBase::IsShow && !(target && target->Target() == beside->second),
                      "no ring for a natural that is not drawn under the pointer");
        // A shorter walk counts here, 20 units against 50 above, because the point is wherever the
        // search found one and may be close to the player.
        player.WaitUntil("the player to walk there and stop", [&] {
            const PlayerBehavior& me = *PlayerBehavior::LocalPlayer();
            return !me.IsMoving.Value() && glm::distance(me.GetNode()->Position(), before) > 20;
        });
    }

    player.Step("choosing a bath hut, which shelters and washes");
    const Artifact& hut =
        BuildBathHut(player, DryGround(PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, -2), {2, 2}));
    // Beside the player it may stand past the edge of a phone held upright, and the player turns to see it.
    StructureSteps::BringIntoView(player, hut.Center());
    // The expected order is that of the ring's slots. Choose also leaves the hut as the target,
    // with its ring open for the icon checks and the washing.
    Choose(player, *hut.GetNode(), {Interaction::Rest, Interaction::Wash, Interaction::DestructArtifact});
    for (const auto& menu : RingShown().Menus) {
        if (!menu || !menu->Valid) continue;
        const Node* shown = menu->GetNode()->Find("Icon");
        const UISprite* sprite = shown ? shown->Get<UISprite>() : nullptr;
        const std::string icon = sprite ? sprite->GetSpriteName() : "none";
        player.Expect(icon != ItemIcon::Unknown && sprite->GetAtlasSprite(),
                      Concat("a real icon on ", EnumName(menu->Data.Action), ", not ", icon));
    }
    player.Expect(EntryOf(player, Interaction::DestructArtifact).Data.Color() == Color(1, 0, 0, 1),
                  "the removal in red");
    player.Look("bath_hut_ring");

    player.Step("washing in the bath hut");
    ChooseEntry(player, Interaction::Wash);
    // Looks the gauge up afresh on each call and gives null when the group or the gauge is absent,
    // so the same function can tell both that it has come and that it has gone.
    const auto gauge = [] {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        return group ? group->GetNode()->GetInChildren<IconProgressGauge>() : nullptr;
    };
    player.WaitUntil("the wash gauge", [&] { return gauge() && gauge()->IsTimerAlive(); }, 20);
    // The clock starts when the gauge is first seen running, not at the click, so the time the
    // request takes to be answered does not count towards the washing.
    const double replied = Time::Now();
    player.WaitUntil("two seconds of washing", [&] { return Time::Now() - replied >= 2; });
    const auto* timer = gauge() ? gauge()->GetTimer().get() : nullptr;
    // The filled share is the time gone by: with 3 of 5 seconds remaining, 1 - 3 / 5 = 0.4. The
    // tolerance of 0.08 allows 0.4 s either way. Without a timer the share is 0 and the check
    // fails with that number.
    const float filled = timer ? 1 - timer->Remain() / timer->Duration() : 0;
    player.Expect(std::abs(filled - 0.4f) < 0.08f, Concat("the gauge 40 % full after 2 of 5 s, not ", filled * 100));
    player.Look("bath_hut_washing");
    // Two seconds are already gone, so 4.2 more reach 6.2. The check after it measures from the
    // same start, which also counts the time spent on the screenshot.
    player.WaitUntil("the gauge gone by six seconds", [&] { return !gauge(); }, 4.2);
    player.Expect(Time::Now() - replied <= 6.2, "the gauge gone by six seconds");

    player.Step("going upstairs in a house of two storeys by the context bar");
    // The plot asked for is 3 by 2 tiles, the same size the building command names, so a change to
    // one has to be made to the other.
    const Point2 houseTile = DryGround(PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, 2), {3, 2});
    const std::string houseId = BuildTwoStoreys(player, houseTile).EntityId;
    // One tile in from the corner. For a house at (10, 12), which covers x 10 to 12 and y 12 to
    // 13, this is (11, 12).
    const Point2 inside = houseTile + Point2(1, 0);
    // Taken before the first move into the house, as the place to return to when the player has to
    // leave it.
    const Point2 outside = PlayerBehavior::LocalPlayer()->CurrentTile();
    // A move freezes the picture under a curtain until the land there is in: it holds the place left, taken before
    // the move, and once it lifts the bar shows what the new place offers.
    const auto goTo = [&](Point2 tile, std::string_view where) {
        Connections::Frontend().Send(Messages::Cheat{Concat("m ", tile.x, " ", tile.y)});
        player.WaitUntil(where, [&] {
            const Node* curtain = UIManager::FindTransform("LoadingCurtainGroup/TeleportCurtain");
            return PlayerBehavior::LocalPlayer()->CurrentTile() == tile && !(curtain && curtain->IsActive());
        });
    };
    goTo(inside, "the player to stand in the house");
    player.WaitUntil("the context bar to offer the stairs up", [&] { return ContextButton(Interaction::ToUpstair); });
    player.Expect(!ContextButton(Interaction::ToDownstair), "no stairs down on the ground floor");
    AwaitContextButton(player, Interaction::ToUpstair);
    player.Wait(0.5);
    player.Look("stairs_up");
    ClickContextButton(player, Interaction::ToUpstair);
    player.Wait(1);
    player.WaitUntil("the player upstairs", [&] { return PlayerBehavior::LocalPlayer()->Floor.Value() == 1; });
    // Both halves are needed: for a moment after the climb the bar may still hold the button of
    // the floor below, and a house of two storeys has nothing above the upper one.
    player.WaitUntil("the context bar to offer the stairs down",
                     [&] { return ContextButton(Interaction::ToDownstair) && !ContextButton(Interaction::ToUpstair); });
    player.Look("stairs_down");
    ClickContextButton(player, Interaction::ToDownstair);
    player.WaitUntil("the player downstairs", [&] { return PlayerBehavior::LocalPlayer()->Floor.Value() == 0; });

    player.Step("leaving the house with the pointer on its button");
    // A tooltip that has been made but is not in its Show state counts as hidden, and so does one
    // that was not made yet.
    const auto tooltipShown = [] {
        const auto* tooltip = UIManager::Popup()->FindMadeTooltip<ActionTooltipBase>();
        return tooltip && tooltip->State() == TooltipBase::VisibleState::Show;
    };
    AwaitContextButton(player, Interaction::InteractionArtifact);
    // The mouse rests on it; a finger holds it.
    const Vector2 onButton = Player::CenterOf(*ContextButton(Interaction::InteractionArtifact));
    // The point was stored beforehand because the button goes away when the player leaves the
    // house, while the finger still has to be lifted at that place.
    player.Point(onButton, player.IsMobile());
    player.WaitUntil("the button's tooltip", tooltipShown);
    player.Look("house_tooltip");
    // The pointer stays where it is during the move. The tooltip then has to close because its
    // button went, and not because the pointer left it.
    goTo(outside, "the player to stand outside");
    player.WaitUntil("the house's button to go", [] { return !ContextButton(Interaction::InteractionArtifact); });
    player.Wait(0.5);
    player.Look("left_the_house");
    player.Expect(!tooltipShown(), "the tooltip of the house's button to go with it");
    if (player.IsMobile()) player.Point(onButton, false);
    // Takes the pointer off the button's place, so that going back in does not bring the tooltip
    // up under it again.
    player.Point({640, 200}, false);
    goTo(inside, "the player to stand in the house again");

    player.Step("the house's own ring from the context bar, standing in it");
    AwaitContextButton(player, Interaction::InteractionArtifact);
    ClickContextButton(player, Interaction::InteractionArtifact);
    // Checks the target by the house's id and asks for exactly one removal entry. The rest of the
    // list is left open, unlike in Choose, which compares all of it.
    player.WaitUntil("the house's ring", [&] {
        const InteractionObject* target = InteractionSystem::Instance()->Target();
        return InteractionMenuListWidgetBase::IsShow && target && target->EntityId() == houseId &&
               std::ranges::count(Ring::Shown(), Interaction::DestructArtifact) == 1;
    });
    player.Wait(0.6);
    player.Look("house_ring_from_bar");
    // On the PC it is left by Escape; a tap on a phone would meet the trees and bushes around the house, and the
    // restart that follows leaves it anyway.
    if (!player.IsMobile()) {
        player.Press(KeyCode::Escape);
        player.WaitUntil("the ring to close", [&] { return !InteractionMenuListWidgetBase::IsShow; });
    }

    player.Step("coming back");
    // Nodes, artifacts and widgets found before this point must not be used after it. The tile is
    // a plain value and still names the place where the tree stood.
    player.Restart();
    Road::ReachIsland(player);
    player.Wait(1);
    player.Expect(NaturalAt(*treeTile) == nullptr, "the tree to stay gone");
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {

// The player stays dead from step to step while each way back is declined or left unanswered, so a
// step can rely on the ring of the dead. The counts of requests run over the whole journey, which
// makes the order of the steps matter.
JOURNEY(interaction_revive) {
    Online::OnlineWorld world(Online::Fixture::Named("revive"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("dying, and tapping the world for the ways back");
    // Nothing in the journey brings this first death about; it is awaited from the world. The
    // second one, further down, is pushed by the journey.
    player.WaitUntil("the player to die", [] { return !PlayerBehavior::LocalPlayer()->IsAlive(); });
    player.Wait(1);
    // The tap is set off from the player, so it falls on the world beside the body. The same
    // offset is used whenever the ring has to be opened again.
    player.ClickAt(OnScreen(*PlayerBehavior::LocalPlayer()->GetNode()) + Vector2(200, 120));
    player.WaitUntil("the revive ring", [] {
        const auto entries = Ring::Shown();
        return std::ranges::find(entries, Interaction::Revive) != entries.end() &&
               std::ranges::find(entries, Interaction::ReviveImmediately) != entries.end();
    });
    player.Wait(2);
    player.Expect(InteractionMenuListWidgetBase::IsShow, "the revive ring to stay open");
    player.Look("revive_ring");
    // The price of reviving at once shows what it is paid in: a warp gem before the amount.
    const InteractionMenuWidgetBase* now = Ring::Entry(Interaction::ReviveImmediately);
    const Node* name = now ? now->GetNode()->Find("Texts/Label") : nullptr;
    const UISpriteLabel* priced = name ? name->Get<UISpriteLabel>() : nullptr;
    const UIWidget* gem = priced ? priced->GetChildWidget("warpgem_icon") : nullptr;
    player.Expect(gem && gem->GetNode()->IsActive(), "a warp gem before the price of reviving at once");
    // The price stays whole: when the name takes two lines, the amount goes with its gem, never alone onto a line
    // (nor after the space that holds it to the gem).
    const std::string laidOut = priced ? priced->ProcessedTokens().ToRawText() : std::string();
    // A break directly before the amount, or before its no-break space, means that the amount has
    // left its gem. The check after it also wants a "10" somewhere in the text; otherwise an empty
    // label, which has no such break, would pass.
    const bool amountAlone = laidOut.find("\n10") != std::string::npos || laidOut.find("\n\u00A0") != std::string::npos;
    player.Expect(!amountAlone && laidOut.find("10") != std::string::npos,
                  "the price of reviving at once kept on one line with its gem, not \"" + laidOut + "\"");

    player.Step("offering a rescuer a reward from the bag");
    player.ClickAt(Player::CenterOf(*EntryOf(player, Interaction::SetReviveReward).GetNode()));
    player.WaitFor("InventoryGroup/Content/Bag/Grid");
    const std::string ok = Concat("MessageBox/", Player::Label("확인"));
    player.WaitFor(ok);
    player.Click(ok);
    // Fetched after the wait for the bag's grid, because the container and its list are
    // dereferenced without a test.
    const ItemList& grid = *UIManager::Inventory()->Container()->GetItemList();
    player.WaitUntil("the plank in the bag", [&] { return grid.FindIcon("reward-plank") != nullptr; });
    player.Wait(0.4);
    player.ClickAt(Player::CenterOf(*grid.FindIcon("reward-plank")->GetNode()));
    player.WaitFor("InventoryGroup/Content/Info/Buttons/Use");
    player.Look("revive_reward");
    player.Click("InventoryGroup/Content/Info/Buttons/Use");
    // The offer shows nothing until someone comes to the rescue; the world refuses any other item, and says so.
    Road::ExpectNotRefused(player, world, "SetResurrectionRewards");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
    // The ring has to be opened afresh after the bag. Only the plain revive is looked for, since
    // it is the entry that shows the ring of the dead is back.
    player.ClickAt(OnScreen(*PlayerBehavior::LocalPlayer()->GetNode()) + Vector2(200, 120));
    player.WaitUntil("the revive ring again", [] {
        const auto entries = Ring::Shown();
        return std::ranges::find(entries, Interaction::Revive) != entries.end();
    });
    player.Wait(0.5);

    player.Step("asking the price of reviving on the spot, and declining");
    player.ClickAt(Player::CenterOf(*EntryOf(player, Interaction::ReviveImmediately).GetNode()));
    const std::string cancel = Concat("MessageBox/", Player::Label("취소"));
    player.WaitFor(cancel);
    player.Look("revive_immediately");
    // On the PC its OK bears the key that presses it, though it carries a price, as every other box's OK does.
    if (!player.IsMobile()) {
        const std::string okButton = player.Read("MessageBox/Box/Content/Button");
        player.Expect(okButton.find("Space") != std::string::npos,
                      Concat("the key on the OK of reviving at once, not ", okButton));
    }
    player.Click(cancel);
    player.WaitUntilGone(cancel);
    // Looks through all the messages heard so far, so this also covers the earlier steps. The last
    // step counts on it when it expects a single grant.
    player.Expect(std::ranges::find(world.FrontendHeard(), "ReviveImmediately") == world.FrontendHeard().end(),
                  "no revive to be asked for");
    player.ClickAt(OnScreen(*PlayerBehavior::LocalPlayer()->GetNode()) + Vector2(200, 120));
    player.WaitUntil("the revive ring once more", [] {
        const auto entries = Ring::Shown();
        return std::ranges::find(entries, Interaction::Revive) != entries.end();
    });
    player.Wait(0.5);

    player.Step("a rescuer's offer to help the player up, declined");
    // The offer ends at a moment in time, not after a length of time. Twenty seconds ahead leaves
    // room to read it, photograph it and decline it before it could close by itself.
    world.Push(Messages::ResurrectionReady{.HelperEntityId = "online-wren", .ValidUntil = Times::UnixTimeNow() + 20});
    player.WaitFor(cancel);
    const std::string offer = player.Read("MessageBox/Box");
    const std::string named = L10N::T::_("{0}님이 당신을 일으켜 세웁니다.\n부활하시겠습니까?", "Wren");
    // The text has two sentences with a line break between them, and just the part before the
    // break is looked for. Should a translation have no break, find gives npos and substr takes
    // the whole text.
    player.Expect(offer.find(named.substr(0, named.find('\n'))) != std::string::npos,
                  Concat("the rescuer named in the offer, not ", offer));
    player.Wait(0.5);
    player.Look("resurrection_offer");
    player.Click(cancel);
    player.WaitUntilGone(cancel);
    player.Expect(world.TimesHeard("ConfirmResurrection") == 0, "a declined offer to send nothing");

    player.Step("an offer left alone closes itself when it runs out");
    // With 3 seconds to live, the offer must still be there after 2 and be gone within 3 more. One
    // that closes too soon fails the first check, one that stays open fails the second.
    world.Push(Messages::ResurrectionReady{.HelperEntityId = "online-wren", .ValidUntil = Times::UnixTimeNow() + 3});
    player.WaitFor(cancel);
    player.Wait(2);
    player.Expect(player.Find(cancel) != nullptr, "the offer to stay while it lasts");
    player.WaitUntilGone(cancel, 3);
    // The count covers both offers, the declined one and this one, as it is not reset between
    // steps.
    player.Expect(world.TimesHeard("ConfirmResurrection") == 0, "an offer that ran out to send nothing");

    player.Step("reviving at the return point, which the server leaves unanswered");
    // No tap opens the ring here: it is the one opened before the two offers, which must have
    // outlasted them.
    player.ClickAt(Player::CenterOf(*EntryOf(player, Interaction::Revive).GetNode()));
    player.WaitFor(ok);
    player.Look("revive_question");
    player.Click(ok);
    ExpectGivenUp(player, world, "Revive", 1, "revive_unanswered");
    // The next step tries the same revive again, so an unanswered request must leave the player as
    // dead as before.
    player.Expect(!PlayerBehavior::LocalPlayer()->IsAlive(), "the player still dead");
    AwaitNoticeGone(player);

    player.Step("reviving at the return point again");
    player.ClickAt(OnScreen(*PlayerBehavior::LocalPlayer()->GetNode()) + Vector2(200, 120));
    player.ClickAt(Player::CenterOf(*EntryOf(player, Interaction::Revive).GetNode()));
    player.WaitFor(ok);
    player.Click(ok);
    player.WaitUntil("the player to live again", [] { return PlayerBehavior::LocalPlayer()->IsAlive(); });

    player.Step("dying as a newcomer, who has no reward to offer and is only asked to go back");
    // The level goes out before the death, so that the player is already a newcomer when the ring
    // for this death is made.
    world.Push(Messages::Statistics{.Level = 3});
    world.Push(Messages::EntityDied{.EntityId = GameManager::PlayerId, .At = 0});
    player.WaitUntil("the player to die again", [] { return !PlayerBehavior::LocalPlayer()->IsAlive(); });
    player.Wait(1);
    player.ClickAt(OnScreen(*PlayerBehavior::LocalPlayer()->GetNode()) + Vector2(200, 120));
    player.WaitUntil("the newcomer's revive ring", [] {
        const auto entries = Ring::Shown();
        return std::ranges::find(entries, Interaction::Revive) != entries.end();
    });
    player.Wait(0.5);
    // Ring::Entry is used because a missing entry is the wanted result here; EntryOf would fail
    // the journey.
    player.Expect(!Ring::Entry(Interaction::SetReviveReward), "no reward to offer a rescuer");
    player.ClickAt(Player::CenterOf(*EntryOf(player, Interaction::Revive).GetNode()));
    player.WaitFor(cancel);
    player.Expect(player.Read("MessageBox/Box").find(L10N::T::_("<em>귀환</em> 하시겠습니까?")) != std::string::npos,
                  Concat("the short question, not ", player.Read("MessageBox/Box")));
    player.Look("revive_newcomer_question");
    player.Click(cancel);
    player.WaitUntilGone(cancel);

    player.Step("holding a bought revive and a pass's free daily one: reviving at once takes the free one");
    world.Push(Messages::WalletUpdated{
        .EntityId = GameManager::PlayerId,
        .Wallet = {.Vouchers = {{.VoucherId = "revive", .Count = 1}, {.VoucherId = "revive_daily", .Count = 1}}}});
    // The ring's price depends on what the wallet holds, so both vouchers must have arrived before
    // the tap that opens it.
    player.WaitUntil("both in the wallet", [] {
        return WalletExtension::GetVoucherCount(InventorySystem::Wallet(), "revive_daily") == 1 &&
               WalletExtension::GetVoucherCount(InventorySystem::Wallet(), "revive") == 1;
    });
    player.ClickAt(OnScreen(*PlayerBehavior::LocalPlayer()->GetNode()) + Vector2(200, 120));
    player.WaitUntil("the ring with the free revive", [] {
        const InteractionMenuWidgetBase* entry = Ring::Entry(Interaction::ReviveImmediately);
        const Node* label = entry ? entry->GetNode()->Find("Texts/Label") : nullptr;
        return label && label->Get<UISpriteLabel>()->GetText().find(L10N::T::_("무료")) != std::string::npos;
    });
    player.Wait(0.5);
    player.Look("revive_free_ring");
    player.ClickAt(Player::CenterOf(*EntryOf(player, Interaction::ReviveImmediately).GetNode()));
    player.WaitFor(cancel);
    player.Look("revive_free_question");
    // The PC answers with the key instead of a click, which puts to use the Space that an earlier
    // step read on the button.
    if (player.IsMobile())
        player.Click("MessageBox/Box/Content/Button");
    else
        player.Press(KeyCode::Space);
    player.WaitUntil("the player to live again for free", [] { return PlayerBehavior::LocalPlayer()->IsAlive(); });
    // One grant in the whole journey: the earlier question about reviving at once was declined and
    // sent nothing, so the grant counted here belongs to this step.
    player.Expect(world.TimesGranted("ReviveImmediately") == 1, "the free daily revive to be the one spent");
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {
namespace {

/// The nearest tile around the player of fresh water that one can stand in, no deeper than the waist: a river or a
/// lake, not the sea where the river runs into it.
std::optional<Point2> NearestWadingWater(Point2 around, int reach = 14) {
    const TerrainBase& terrain = *TerrainBase::Instance();
    std::optional<Point2> best;
    int bestDistance = 0;
    // Scans the whole square, 29 by 29 tiles at the default reach, and compares squared distances,
    // so nearness is measured in a straight line. An offset of (3, 4) gives 25 and beats (0, 6)
    // with 36. DryGround instead takes the first fit on growing squares.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const Point2 tile = around + Point2(dx, dy);
            if (!Terrain::Util::IsDrinkable(terrain.TilePositionToBiome(tile))) continue;
            const Vector3 middle = Terrain::Util::TilePositionToWorldPosition(tile, true);
            const auto depth = TerrainWater::GetWaterDepthLevel(terrain.GetWaterDepth(middle));
            // Relies on the depth levels being declared from shallow to deep: whatever comes after
            // Foot is too deep.
            if (depth > TerrainWater::WaterDepthLevel::Foot) continue;
            const int distance = dx * dx + dy * dy;
            // The test of best comes first because bestDistance means nothing until a tile is
            // found; its starting 0 would otherwise turn every tile away. On equal distance the
            // tile found earlier stays.
            if (best && distance >= bestDistance) continue;
            best = tile;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

/// Washing and searching at the river, against the online world.
/// Asked again, the player chooses to eat: with nothing edible in the bag the popup says so and picks nothing; a
/// berry that arrives is listed at once, and may be picked.
void EatInstead(Player& player, Online::OnlineWorld& world) {
    player.Step("choosing to eat instead, with nothing to eat");
    ClickContextButton(player, Interaction::DrinkWater);
    player.Click(Concat("ConfirmPopup/", Player::Label("음식 먹기")));
    // Declining is also sent as a Confirm. The first was the answer to go on in the step before,
    // so the total must be 2, and this function has to run after that step.
    player.WaitUntil("the answer not to go on", [&] { return world.TimesHeard("Confirm") == 2; });
    player.WaitFor(Concat("PopupItemSelector/'", L10N::T::_("가방에 먹거나 마실 수 있는 것이 없습니다."), "'"));
    // Looks the button up on each call, so its state is read from the popup as it stands then,
    // before and after the berry arrives.
    const auto confirm = [&] { return player.WaitFor("PopupItemSelector/Footer/Confirm").Get<SelectableButton>(); };
    player.Expect(confirm()->IsDisabled(), "no picking from an empty list");
    // Its words, wrapped to the popup's width, stand whole above its buttons.
    const float wordsBottom = Player::PointOn(player.WaitFor("PopupItemSelector/Helper/Text"), {0.5f, 0}).y;
    // Compares the bottom edge of the words with the top edge of the button, y growing upward.
    // Words that end at 300 over a button that reaches 280 pass; words that end at 260 run down
    // beside it and fail.
    const float buttonsTop = Player::PointOn(player.WaitFor("PopupItemSelector/Footer/Cancel"), {0.5f, 1}).y;
    player.Expect(wordsBottom >= buttonsTop, Concat("the words above the buttons, not down to ", wordsBottom,
                                                    " beside buttons up to ", buttonsTop));
    // Over the bag's food the player rummages in the bag, and drinks no more.
    player.WaitUntil("the player to rummage in the bag", [] {
        const PlayerAnimationClipInfo* clip = PlayerController::MotionUpdater().CurrentClipInfo();
        return clip && clip->Clip == "Avatar_Ransack";
    });
    player.Look("nothing_to_eat");

    player.Step("a berry in the bag");
    world.Push(Messages::InventoryUpdated{.EntityId = "online-robin",
                                          .Items = {Messages::Item{.Id = "berry-0",
                                                                   .Name = L10N::T::_("산딸기"),
                                                                   .Prototype = "berry",
                                                                   .Level = 1,
                                                                   .Size = 1,
                                                                   .Durability = Gauge::Constant(100, 0, 100),
                                                                   .Tags = {{.Id = "eatable", .Level = 1}}}}});
    // The popup has stayed open since before the berry was sent, so the item must come from the
    // update itself and not from the list being built anew.
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.WaitUntilGone(Concat("PopupItemSelector/'", L10N::T::_("가방에 먹거나 마실 수 있는 것이 없습니다."), "'"));
    player.Expect(!confirm()->IsDisabled(), "the berry to be picked");
    player.Look("something_to_eat");
    // Leaves without picking, so nothing is eaten and the bar is free for the next step.
    player.Click("PopupItemSelector/Footer/Cancel");
    player.WaitUntilGone("PopupItemSelector/Grid");
}

// After the walk to the river the later steps all happen in its water, where the bar offers
// drinking, drawing and washing. The player's death comes last because nothing after it could be
// asked of the bar.
JOURNEY(interaction_wash) {
    Online::OnlineWorld world(Online::Fixture::Named("wash"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a search for warp holes that the server leaves unanswered");
    ClickContextButton(player, Interaction::SearchWarphole);
    const std::string silent = L10N::T::_("서버가 제때 응답하지 않았습니다.");
    player.WaitUntil("the player to be told that the search went unanswered",
                     [&] { return player.Read().find(silent) != std::string::npos; });
    player.Look("warphole_search_unanswered");

    player.Step("searching for warp holes from the context bar again");
    ClickContextButton(player, Interaction::SearchWarphole);
    player.WaitUntil("the player to look for warp holes", [&] {
        const PlayerAnimationClipInfo* clip = PlayerController::MotionUpdater().CurrentClipInfo();
        return clip && clip->Clip == "Warp_Find" &&
               std::ranges::find(world.FrontendHeard(), "SearchPOIs") != world.FrontendHeard().end();
    });

    player.Step("walking into the shallows of the river");
    const std::optional<Point2> shallows = NearestWadingWater(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(shallows.has_value(), "shallow water near the landing place");
    // The tile is just a direction to walk in. The wait ends as soon as the bar offers washing,
    // and the stop right after it keeps the player at a place where that offer holds.
    PlayerController::Instance()->MoveToPosition(Terrain::Util::TilePositionToClientPosition(*shallows, true));
    player.WaitUntil("the context bar to offer washing", [] { return ContextButton(Interaction::WashBody); }, 30);
    PlayerController::Instance()->StopMove();
    player.Wait(1);
    player.Look("wash_offered");
    // Five actions fill more than a row, beside the fight's toggle, upright as lying.
    ExpectContextBarClear(player);
    if (!player.IsMobile()) {
        // Resting the mouse on an action tells what it does.
        AwaitContextButton(player, Interaction::WashBody);
        player.Point(Player::CenterOf(*ContextButton(Interaction::WashBody)), false);
        player.WaitUntil("the action's tooltip", [] {
            const auto* tooltip = UIManager::Popup()->FindTooltip<ActionTooltipBase>();
            return tooltip && tooltip->State() == TooltipBase::VisibleState::Show;
        });
        // Can be dereferenced without a test because the wait above ended with this tooltip found
        // and shown.
        const auto& tooltip = *UIManager::Popup()->FindTooltip<ActionTooltipBase>();
        player.Expect(tooltip.Title().KeyText() == L10N::T::GetName(Interaction::WashBody),
                      "the tooltip to be headed by the action's name");
        player.Expect(tooltip.Description().GetText() == L10N::T::_("물속에서 몸을 씻어 쌓인 피로를 풉니다."),
                      "the tooltip to say what washing does");
        player.Look("wash_tooltip");
    }

    player.Step("drinking from the river while low on energy asks first");
    // Used in three ways below: to show that drinking has not begun, that it has, and that it has
    // ended. No clip at all counts as not drinking.
    const auto drinking = [] {
        const PlayerAnimationClipInfo* clip = PlayerController::MotionUpdater().CurrentClipInfo();
        return clip && clip->Clip == "Barehand_DrinkRiver";
    };
    ClickContextButton(player, Interaction::DrinkWater);
    const std::string goOn = Concat("ConfirmPopup/", Player::Label("실행"));
    player.WaitFor(goOn);
    // The gauge is read for a moment in time, hence the predicted server time. The limit is a
    // tenth of the real maximum: with a maximum of 100, at most 10 may be left.
    const Gauge& stamina = PlayerBehavior::LocalPlayer()->Stamina();
    const double now = Connections::Frontend().GetPredictedServerTime();
    player.Expect(stamina.Get(now) <= stamina.RealMax() / 10, "the warning to come at low energy");
    player.Expect(
        player.Read("ConfirmPopup").find(L10N::T::_("에너지가 모자라는 상태로 이 행동을 하면 건강이 줄어듭니다.")) !=
            std::string::npos,
        "the question to say what the player risks");
    // Gives a motion begun too early the time to show before its absence is checked.
    player.Wait(0.3);
    // Asked whether to drink, the player has not begun to.
    player.Expect(!drinking(), "no drinking while the player is asked whether to");
    player.Look("low_energy_question");
    // A prompt that comes of itself meanwhile waits for the answer, and closes nothing.
    world.Push(Messages::SkillNeeded{.SkillId = "masonry", .Level = 3, .SubId = "__base__"});
    // The pause lets a prompt that pushes in do so. The count of 0 shows that the question was not
    // answered on the player's behalf, and it is the base for the counts of 1 and 2 that follow.
    player.Wait(1);
    player.Expect(player.Find(goOn) != nullptr && world.TimesHeard("Confirm") == 0,
                  "the question still open and unanswered");
    player.Click(goOn);
    player.WaitUntil("the answer to go on", [&] {
        return std::ranges::find(world.FrontendHeard(), "Confirm") != world.FrontendHeard().end();
    });
    // The prompt that was held back has to appear once the question is answered: being made to
    // wait must not lose it.
    player.WaitFor(Concat("ConfirmPopup/", Player::Label("스킬 보기")));
    player.Look("skill_needed_after_the_question");
    // The start is awaited before the end, since "not drinking" is also true before the motion
    // begins and would pass at once.
    player.WaitUntil("the player to drink", drinking);
    player.WaitUntil("the drinking to end", [&] { return !drinking(); }, 10);
    EatInstead(player, world);

    player.Step("drawing water with bare hands, with nothing to carry it in");
    ClickContextButton(player, Interaction::SelectDrawContainer);
    const auto drawing = [] {
        const PlayerAnimationClipInfo* clip = PlayerController::MotionUpdater().CurrentClipInfo();
        return clip && clip->Clip == "Water_Gain";
    };
    const auto drawGauge = [] {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        return group ? group->GetNode()->GetInChildren<IconProgressGauge>() : nullptr;
    };
    // The gauge and the motion must be seen in the same poll, with the request already sent.
    // Either of them without the other does not count as drawing.
    player.WaitUntil("the gauge and the motion of drawing water", [&] {
        return drawGauge() && drawing() &&
               std::ranges::find(world.FrontendHeard(), "DrawWater") != world.FrontendHeard().end();
    });
    player.Look("drawing_water");
    player.WaitUntil("the drawing to end with the server's time", [&] { return !drawGauge() && !drawing(); }, 6);

    player.Step("washing");
    ClickContextButton(player, Interaction::WashBody);
    player.WaitUntil("the WashBody request", [&] {
        return std::ranges::find(world.FrontendHeard(), "WashBody") != world.FrontendHeard().end();
    });
    const auto gauge = [] {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        return group ? group->GetNode()->GetInChildren<IconProgressGauge>() : nullptr;
    };
    const auto washing = [] {
        const PlayerAnimationClipInfo* clip = PlayerController::MotionUpdater().CurrentClipInfo();
        return clip && clip->Clip == "Water_Wash";
    };
    player.WaitUntil("the wash gauge and motion", [&] { return gauge() && washing(); });
    player.Wait(2);
    player.Look("washing");

    player.Step("a first step stops the washing");
    PlayerController::Instance()->MoveToPosition(
        Terrain::Util::TilePositionToClientPosition(PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(0, 2), true));
    // Both must have stopped in the same poll: a gauge left on the screen, or a player who still
    // washes while walking, keeps the wait going.
    player.WaitUntil("the gauge and the motion to stop", [&] { return !gauge() && !washing(); }, 5);
    // Ends the walk as soon as the washing has stopped, to keep the player near the place where
    // washing is offered, since the next step asks for it again.
    PlayerController::Instance()->StopMove();
    player.Wait(1);

    player.Step("a hit stops the washing");
    // Expects the earlier washing to be over. The wait for gauge and motion would otherwise be met
    // by the old one, and the step would test nothing new.
    const auto washAgain = [&] {
        AwaitContextButton(player, Interaction::WashBody);
        ClickContextButton(player, Interaction::WashBody);
        player.WaitUntil("the wash gauge and motion again", [&] { return gauge() && washing(); });
        player.Wait(1);
    };
    washAgain();
    world.Push(Messages::Damaged{.VictimId = GameManager::PlayerId,
                                 .Damage = {.Result = Shared::Battle::DamageResult::Hit,
                                            .Value = 5,
                                            .Part = Shared::Battle::BodyPart::Body,
                                            .Direction = Shared::Battle::DamageDirection::Back,
                                            .AttackType = Shared::Battle::AttackType::BareHands},
                                 .EventAt = Times::ServerNow()});
    // The short limit ties the end of the washing to the hit. The player has to live through it,
    // as the next step washes once more.
    player.WaitUntil("the gauge and the motion to stop at the hit", [&] { return !gauge() && !washing(); }, 1.5);
    player.Wait(1);

    player.Step("dying stops the washing");
    washAgain();
    world.Push(Messages::EntityDied{.EntityId = GameManager::PlayerId, .At = Times::ServerNow()});
    // Just the gauge is awaited within the short limit; the player's own state is checked after
    // it, and the clip is not read, unlike at the hit.
    player.WaitUntil("the gauge to stop at death", [&] { return !gauge(); }, 1.5);
    player.WaitUntil("the player to lie dead", [] { return !PlayerBehavior::LocalPlayer()->IsAlive(); });
}

} // namespace Tarvish::Testing
