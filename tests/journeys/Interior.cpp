// Walking into houses on the creative island: a cottage clears the walls that face the camera, a modular house fades
// its roof and front walls over a shaded room, a house in the way is seen through, a click upstairs walks on the storey
// or down its stairs and out, and a gatehouse's open ends do not count as inside.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "actors/structures/modular/SidedEnterables.h"
#include "actors/structures/parts/BridgeAndStairs.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/Building.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Road.h"
#include "ui/screens/building/BuildLocator.h"
#include "world/terrain/Util.h"

namespace Tarvish::Testing {
namespace {

using Visible = EnterableArtifact::VisibleState;

Artifact& Get(Player& player, const std::string& id) {
    Artifact* artifact = ArtifactManager::Instance()->Find(id);
    player.Expect(artifact != nullptr, Concat(id, " to stand"));
    return *artifact;
}

float Alpha(Artifact& artifact, const std::string& model) {
    return artifact.Models->GetModel(model).GetColor().a;
}

/// Whether the covers stand at those alphas, as the player sees them once the fades are over.
bool CoversAre(Artifact& artifact, const std::vector<std::pair<const char*, float>>& alphas) {
    return std::ranges::all_of(
        alphas, [&](const auto& cover) { return std::abs(Alpha(artifact, cover.first) - cover.second) < 0.02f; });
}

} // namespace

JOURNEY(interior) {
    Road::ReachIsland(player);
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();

    player.Step("building a cottage");
    const std::string cottageId = StructureSteps::BuildByPanel(player, "오두막", "cottage", here + Point2(-4, 2));
    Artifact& cottage = Get(player, cottageId);
    StructureSteps::WalkTo(player, cottage.WorldTile + Point2(3, -1));
    player.Look("cottage");

    player.Step("walking into the cottage");
    // By its door, on the right of its front: its walls stop whoever walks into them.
    const Point2 cottageFloor = cottage.WorldTile + Point2(1, 1);
    StructureSteps::WalkInBy(player, cottage.WorldTile + Point2(1, -1), cottageFloor);
    player.WaitUntil("the player on the cottage's floor",
                     [&] { return PlayerBehavior::LocalPlayer()->CurrentTile() == cottageFloor; });
    auto& cottagePart = *cottage.GetArtifactComponent<FourSideEnterable>();
    player.WaitUntil("the walls before the camera to clear", [&] {
        return cottagePart.Visible == Visible::PlayerInside &&
               CoversAre(cottage, {{"front", 0}, {"left", 0}, {"back", 1}, {"right", 1}});
    });
    player.Expect(PlayerBehavior::LocalPlayer()->IsIndoor(), "the player indoors");
    player.Expect(cottage.Models->GetModel("indoor_mask").GetActive(), "the room shaded");
    player.Look("cottage_inside");

    player.Step("placing a chair where the player stands in the cottage");
    // The player steps aside onto the cottage's own floor, not out through its wall.
    StructureSteps::OpenBlueprint(player, "가구", "나무 의자");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    StructureSteps::PlaceAt(player, cottageFloor);
    const size_t chairs = StructureSteps::Standing("chair_wood").size();
    StructureSteps::ConfirmPlacement(player);
    player.WaitUntil("the chair", [&] { return StructureSteps::Standing("chair_wood").size() == chairs + 1; });
    player.WaitUntil("the player off the chair's tile",
                     [&] { return PlayerBehavior::LocalPlayer()->CurrentTile() != cottageFloor; });
    player.Wait(1);
    const Point2 aside = PlayerBehavior::LocalPlayer()->CurrentTile() - cottage.WorldTile;
    player.Expect(aside.x >= 0 && aside.y >= 0 && aside.x < 2 && aside.y < 2, "the player still in the cottage");
    player.Expect(PlayerBehavior::LocalPlayer()->IsIndoor(), "the player still indoors");
    player.Look("chair_beside_the_player");

    player.Step("building a house behind the cottage");
    // A click beside the cottage leads out by its door, round its corner.
    StructureSteps::WalkByClickTo(player, cottage.WorldTile + Point2(3, 0));
    player.WaitUntil("the cottage whole again",
                     [&] { return CoversAre(cottage, {{"front", 1}, {"left", 1}, {"back", 1}, {"right", 1}}); });
    // The camera looks from the south-west: a house to the north-east of the cottage has the cottage in its way.
    const std::string houseId =
        StructureSteps::BuildByPanel(player, "조립식 집", "house_modular", cottage.WorldTile + Point2(2, 2));
    Artifact& house = Get(player, houseId);
    player.Look("house");

    player.Step("hanging a door on the house");
    StructureSteps::WalkTo(player, house.WorldTile + Point2(1, -2));
    StructureSteps::HangDoor(player, house, 1);

    player.Step("walking into the house");
    const Point2 houseFloor = house.WorldTile + Point2(1, 1);
    StructureSteps::WalkInBy(player, house.WorldTile + Point2(1, -1), houseFloor);
    player.WaitUntil("the player on the house's floor",
                     [&] { return PlayerBehavior::LocalPlayer()->CurrentTile() == houseFloor; });
    auto& housePart = *house.GetArtifactComponent<ModularArtifact>();
    player.WaitUntil("the roof to fade and the front walls to clear halfway", [&] {
        return housePart.Visible == Visible::PlayerInside && Alpha(house, "roof") < 0.01f &&
               std::abs(Alpha(house, "wall/0/South") - 0.5f) < 0.01f;
    });
    player.WaitUntil("the room's shade", [&] { return housePart.IndoorMask() && housePart.IndoorMask()->IsActive(); });
    if (cottagePart.Visible == Visible::Obstruction) {
        player.WaitUntil("the cottage in the way to be seen through",
                         [&] { return CoversAre(cottage, {{"front", 0}, {"left", 0}, {"back", 0}, {"right", 0}}); });
    }
    player.Look("house_inside");

    player.Step("leaving the house");
    // Beyond its south-east corner, where the ground shows: the house hides what lies behind it.
    StructureSteps::WalkByClickTo(player, house.WorldTile + Point2(4, -1));
    player.WaitUntil("the roof and walls back", [&] {
        return housePart.Visible == Visible::Normal && Alpha(house, "roof") > 0.99f &&
               Alpha(house, "wall/0/South") > 0.99f;
    });
    player.Expect(!housePart.IndoorMask()->IsActive(), "the shade gone");
    player.Expect(cottagePart.Visible == Visible::Normal, "the cottage no longer in the way");
    player.Look("house_left");

    player.Step("passing through a gatehouse");
    const std::string gatehouseId = StructureSteps::BuildByPanel(
        player, "문루", "gatehouse", PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, -3));
    Artifact& gatehouse = Get(player, gatehouseId);
    auto& gatePart = *gatehouse.GetArtifactComponent<TwoSideEnterable>();
    // Through the passage along x, to stop in its middle: its open ends do not count as inside.
    StructureSteps::WalkTo(player, gatehouse.WorldTile + Point2(1, 1));
    const Point2 passage = gatehouse.WorldTile + Point2(0, 1);
    StructureSteps::WalkTo(player, passage);
    player.WaitUntil("the player under the gatehouse",
                     [&] { return PlayerBehavior::LocalPlayer()->CurrentTile() == passage; });
    player.WaitUntil("its front to clear", [&] {
        return gatePart.Visible == Visible::PlayerInside && CoversAre(gatehouse, {{"front", 0}, {"back", 1}});
    });
    player.Look("gatehouse");

    player.Step("going upstairs in the house and down its stairs by a click");
    // A second storey, and stairs up the west side of the room, from its front to its back.
    Connections::Frontend().Send(Messages::ExtendFloor{.EntityId = houseId, .Tile = house.WorldTile, .WithRoof = true});
    player.WaitUntil("the house two storeys high", [&] { return house.Stories.Value() == 2; });
    const Point2 stairsTile = house.WorldTile;
    Connections::Frontend().Send(
        Messages::Cheat{Concat("prop 6004 position:", stairsTile.x, ",", stairsTile.y, " floor:0")});
    player.WaitUntil("the stairs in the house", [&] {
        const Artifact* inside = house.GetInterior({0, 0}, 0);
        return inside && inside->GetArtifactComponent<Stairs>() && inside->BuildCompleted();
    });
    StructureSteps::WalkInBy(player, house.WorldTile + Point2(1, -1), houseFloor);
    const auto floor = [] { return PlayerBehavior::LocalPlayer()->Floor.Value(); };
    Road::AwaitContextButton(player, Shared::System::Interaction::ToUpstair);
    // A click on the stairs climbs them, where it once opened their ring: they are no longer a thing to touch here.
    player.ClickAt(StructureSteps::OnScreen(*house.GetInterior({0, 0}, 0)->GetNode()));
    player.WaitUntil("the player up the stairs",
                     [&] { return floor() == 1 && !PlayerBehavior::LocalPlayer()->IsMoving.Value(); });
    player.Expect(!player.Find("InteractionGroup/Ring/Name"), "no ring of the stairs");
    player.Wait(0.6);
    player.Look("house_upstairs");
    // On the storey a click walks to the point of its floor that it is on, one that no button covers.
    const auto onStoreyOf = [](Point2 tile) {
        return Terrain::Util::TilePositionToClientPosition(tile, true) + Vector3(0, 200, 0);
    };
    std::optional<Point2> clear;
    for (const Point2 tile : {Point2(1, 0), Point2(2, 1), Point2(2, 2), Point2(1, 2)}) {
        if (!clear &&
            StructureSteps::ShowsGround(Vector2(MainCamera::WorldToScreenPos(onStoreyOf(house.WorldTile + tile)))))
            clear = house.WorldTile + tile;
    }
    player.Expect(clear.has_value(), "a tile of the storey that shows");
    const Point2 upstairsTile = *clear;
    const Vector3 onStorey = onStoreyOf(upstairsTile);
    player.ClickAt(Vector2(MainCamera::WorldToScreenPos(onStorey)));
    player.WaitUntil("the player on that tile of the storey", [&] {
        return PlayerBehavior::LocalPlayer()->CurrentTile() == upstairsTile && floor() == 1 &&
               !PlayerBehavior::LocalPlayer()->IsMoving.Value();
    });
    // Beside the house, where the ground shows, it leads down the stairs, out of the house and round it.
    std::optional<Point2> beside;
    for (const Point2 near : {Point2(-1, 1), Point2(-1, 2), Point2(-1, 0), Point2(0, 3), Point2(1, 3), Point2(-2, 1)}) {
        if (!beside && StructureSteps::ShowsGround(StructureSteps::ScreenOf(house.WorldTile + near)))
            beside = house.WorldTile + near;
    }
    player.Expect(beside.has_value(), "ground beside the house that shows");
    const Point2 beyond = *beside;
    bool onTheStairs = false;
    player.ClickAt(StructureSteps::ScreenOf(beyond));
    player.WaitUntil("the player down the stairs, out of the house and beside it", [&] {
        const float height = PlayerBehavior::LocalPlayer()->CurrentPosition().y;
        onTheStairs = onTheStairs || (height > 50 && height < 150);
        return PlayerBehavior::LocalPlayer()->CurrentTile() == beyond && floor() == 0;
    });
    player.Expect(onTheStairs, "the way down by the stairs");
    player.Look("house_down_and_out");
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing
