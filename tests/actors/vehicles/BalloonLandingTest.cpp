// Where a hovering balloon may come down: over loaded, dry ground that nothing stands on and nobody owns; and what
// holds its rider still while it lands or the rider steps down lets go when the balloon or the figure goes first.
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "app/GameManager.h"
#include "core/scene/LayerHelper.h"
#include "core/shared/TileBiome.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/estates/EstateSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/input/InputTouch.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/players/Entities.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// The tests share one balloon, made anew for each of them: the first moves it by hand, the others
// seat the local player in it.
class BalloonLanding : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Land();
        _balloon = Templates::Instantiate<VehicleAirBalloon>("Models/Prop/vehicle/hot_airballoon/hot_airballoon_01");
    }

    /// Whether the balloon, held over the middle of that tile, may land there.
    bool MayLandOver(Point2 tile) {
        // OnLandingArea is read only after two frames at the new place, so that the answer belongs
        // to this tile and not to the one asked about before.
        _balloon->GetNode()->SetPosition(Terrain::Util::TilePositionToClientPosition(tile, true));
        RunFrames(2);
        return _balloon->OnLandingArea;
    }

    // An invalid biome is ruled out first: it is not water either, so the second check alone would
    // call a tile without terrain dry.
    static bool IsDryLand(Point2 tile) {
        const auto biome = TerrainBase::Instance()->TilePositionToBiome(tile);
        return biome != Shared::Region::Biome::Invalid && !Terrain::Util::IsWater(biome);
    }

    Ref<VehicleAirBalloon> _balloon;
};

// The search for the free tile is itself the positive case, since it ends at a dry tile where the
// balloon agrees to land. The wall and the estate are then added to that same tile, so each
// refusal can be laid to the one thing that changed.
TEST_F(BalloonLanding, OnlyOverFreeDryGroundOfNobodysEstate) {
    const Point2 free = FindTile([this](Point2 tile) { return IsDryLand(tile) && MayLandOver(tile); });
    const Point2 water = FindTile(
        [](Point2 tile) { return Terrain::Util::IsWater(TerrainBase::Instance()->TilePositionToBiome(tile)); });
    EXPECT_FALSE(MayLandOver(water)) << "over water";
    EXPECT_FALSE(MayLandOver(free + Point2(100000, 0))) << "over ground that is not loaded";

    Node& shed = *Node::Create("Shed");
    shed.Layer = LayerHelper::PropLayer();
    // The box is 40 wide and its node stands 30 to the side, so it covers 10 to 50 units from the
    // tile's middle. The point right under the balloon stays clear; the refusal comes from the
    // room around it.
    shed.SetPosition(Terrain::Util::TilePositionToClientPosition(free, true) + Vector3(30, 0, 0));
    auto* wall = shed.Add<BoxCollider>();
    wall->Size = {40, 200, 40};
    wall->Center.y = 100;
    wall->ShapeChanged();
    EXPECT_FALSE(MayLandOver(free)) << "beside a structure's wall";
    shed.DestroyNow();
    EXPECT_TRUE(MayLandOver(free)) << "once the wall is gone";

    Messages::EstateGrids grids;
    // Estates are kept by grid cell, not by tile. The cell holds only an id, which must match the
    // EstateId of a licence below.
    const Point2 cell(free.x / EstateSystem::EstateGridSize, free.y / EstateSystem::EstateGridSize);
    grids.Cells[cell] = "someones";
    grids.EstateLicenses = {
        {.EstateId = "someones", .Type = Shared::Estate::OwnerType::Player, .OwnerId = "you", .Size = 1}};
    EstateSystem::Instance()->ReceiveEstateGrids(grids);
    // Without this check, a refusal for some other reason could pass for the estate's.
    ASSERT_TRUE(EstateSystem::GetEstateInfo(free));
    EXPECT_FALSE(MayLandOver(free)) << "inside an estate";
}

TEST_F(BalloonLanding, ABalloonTakenAwayAsItLandsLetsItsRiderWalk) {
    Driver& seat = *Me().Driver;
    seat.Mount(_balloon.Get());
    // The landing is asked for only after eight seconds of ride, when the balloon is up in the
    // air.
    RunFor(8);
    ASSERT_TRUE(seat.ReserveUnmount({}));
    InputSystem& input = *InputSystem::Instance();
    EXPECT_TRUE(input.MoveLock()) << "held still while it comes down";
    _balloon->GetNode()->DestroyNow();
    EXPECT_FALSE(input.MoveLock()) << "the landing that was to free the rider is gone with the balloon";
    EXPECT_FALSE(seat.IsRiding());
    EXPECT_FALSE(input.Touch->IgnoreTouchPicking) << "a tap picks on the ground again";
}

TEST_F(BalloonLanding, AFigureMadeAnewAsItStepsDownWalks) {
    Driver& seat = *Me().Driver;
    seat.Mount(_balloon.Get());
    RunFrames(2);
    seat.Unmount({}, false);
    InputSystem& input = *InputSystem::Instance();
    ASSERT_TRUE(input.MoveLock()) << "held still while stepping down";
    // The server shows the player afresh, as after a death or a change of figure: the old figure and its dismount go.
    Connections::Frontend().PushPacket(Messages::AppearPlayer{.EntityId = GameManager::PlayerId, .IsAlive = true});
    RunFrames(2);
    // The reference still names the old figure's driver, so only its address is compared here.
    ASSERT_NE(PlayerBehavior::LocalPlayer()->Driver.Get(), &seat);
    EXPECT_FALSE(input.MoveLock()) << "the end of the dismount that was to free the player went with its figure";
}

} // namespace
} // namespace Tarvish::Testing
