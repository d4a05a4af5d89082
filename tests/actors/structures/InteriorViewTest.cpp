// What a building shows of itself while the local player walks into it, climbs it, or stands behind it.
#include "actors/ObjectManager.h"
#include "actors/player/OthersOutOfSight.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/StructureRecords.h"
#include "actors/structures/joints/WallJointGridManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/modular/EnterableTrigger.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "actors/structures/modular/SidedEnterables.h"
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "render/materials/MeshCloner.h"
#include "support/client/IslandStage.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Etc::Rotation;
using Visible = EnterableArtifact::VisibleState;

constexpr uint16_t House = 6001, Table = 6041, Cottage = 6160, Gatehouse = 6161;
/// Long enough for every fade of 0.2 s to end.
constexpr double Faded = 0.5;

Messages::AppearArtifact Appear(std::string id, uint16_t type, Point2 tile, Point2 size,
                                std::optional<int> stories = {}, std::optional<bool> hasRoof = {}) {
    auto record = AppearFinished(std::move(id), type, tile, size, stories);
    record.HasRoof = hasRoof;
    return record;
}

// The player is a local figure whose start tile is the origin for the positions in these tests:
// buildings are laid over it to have the player inside from the first, or beside it to have them
// outside.
class InteriorView : public testing::Test {
protected:
    // The figure is added once the island has settled, and its tile is read only then. _standing
    // is not updated when the player moves, so an offset from it means the same place through the
    // whole test.
    InteriorView() {
        ObjectManager::Instance();
        ArtifactManager::Instance();
        WallJointGridManager::Instance();
        _stage.Arrive();
        _stage.Settle();
        _player = &_stage.AddFigure();
        _standing = _player->CurrentTile();
    }

    // Waits out the fades as well as the frames, so the alphas read afterwards are final ones. The
    // structure must exist by then, since the result of Find is dereferenced.
    Artifact& Receive(const Messages::AppearArtifact& record) {
        Connections::Frontend().Handle(record);
        RunFrames(3);
        RunFor(Faded);
        return *ArtifactManager::Instance()->Find(record.EntityId);
    }

    // Half a tile is added so that the player stands in the middle: tile (60, 72) becomes (60.5,
    // 72.5). A test that wants to see a fade under way moves the stage itself, since this waits
    // until it is over.
    void StepTo(Point2 tile) {
        _stage.MoveTo(tile.ToVector2() + 0.5f);
        RunFrames(3);
        RunFor(Faded);
    }

    static float Alpha(Artifact& artifact, const std::string& model) {
        return artifact.Models->GetModel(model).GetColor().a;
    }
    // Whether the model is switched on, which is apart from its alpha: roofs and near walls fade,
    // while the floors and front walls of upper storeys are switched off.
    static bool Shows(Artifact& artifact, const std::string& model) {
        return artifact.Models->GetModel(model).GetActive();
    }

    IslandStage _stage;
    PlayerBehavior* _player = nullptr;
    Point2 _standing;
};

TEST_F(InteriorView, AHouseFadesItsRoofAndShadesItsRoomWhileThePlayerIsInside) {
    Artifact& house = Receive(Appear("house", House, _standing - Point2(1, 1), {3, 3}, 1));
    auto& part = *house.GetArtifactComponent<ModularArtifact>();
    ASSERT_EQ(part.Visible, Visible::PlayerInside);
    EXPECT_NE(house.GetNode()->Find("site"), nullptr)
        << "the trodden earth shows in the floor's seams to the player inside";
    EXPECT_NEAR(Alpha(house, "roof"), 0, 0.01);
    EXPECT_FLOAT_EQ(Alpha(house, "wall/0/South"), 0.5f) << "the front walls of the player's storey";
    EXPECT_FLOAT_EQ(Alpha(house, "wall/0/North"), 1);
    // The corner nearest the camera stands in line with the middle of the room, where it hid the player.
    EXPECT_FLOAT_EQ(Alpha(house, "pillar/South"), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(house, "pillar/North"), 1);
    ASSERT_NE(part.IndoorMask(), nullptr);
    EXPECT_TRUE(part.IndoorMask()->IsActive());
    // Three tiles measure 600, so at 582 the mask stays a little inside the house; its y of 115 is
    // half of 230, which sets a box about its middle on the floor.
    EXPECT_EQ(part.IndoorMask()->LocalScale(), Vector3(582, 230, 582));
    EXPECT_EQ(part.IndoorMask()->LocalPosition(), Vector3(294, 115, 294));

    StepTo(_standing + Point2(6, 0));
    EXPECT_EQ(part.Visible, Visible::Normal);
    EXPECT_NEAR(Alpha(house, "roof"), 1, 0.01);
    EXPECT_FLOAT_EQ(Alpha(house, "wall/0/South"), 1);
    EXPECT_FLOAT_EQ(Alpha(house, "pillar/South"), 1);
    EXPECT_FALSE(part.IndoorMask()->IsActive());
}

TEST_F(InteriorView, APlayerUpstairsSeesNothingAboveAndTheFrontOfTheirStoreyHalfClear) {
    // Display.AddOns is keyed by edge slot, storey after storey. Three by three tiles have 12 edge
    // slots, so 1 and 13 = 12 + 1 are the same slot on the ground storey and on the next.
    auto record = Appear("house", House, _standing - Point2(1, 1), {3, 3}, 3);
    // Windows on the front of the ground storey and of the next, with their shadows inside.
    record.Display.AddOns = {{1, {"window_lattice", "window"}}, {13, {"window_lattice", "window"}}};
    Artifact& house = Receive(record);
    auto& part = *house.GetArtifactComponent<ModularArtifact>();
    // Called directly, so the player need not climb: storey 1 is taken as theirs. Storey 0 stays
    // whole, the front of 1 goes half clear, and the floor and front of 2 are switched off; of the
    // two windows' shadows only the one on storey 1 goes.
    part.HideUpperFloor(1);
    EXPECT_TRUE(Shows(house, "tile/0"));
    EXPECT_TRUE(Shows(house, "tile/1"));
    EXPECT_FALSE(Shows(house, "tile/2"));
    EXPECT_FLOAT_EQ(Alpha(house, "wall/0/South"), 1);
    EXPECT_FLOAT_EQ(Alpha(house, "wall/1/South"), 0.5f);
    EXPECT_FALSE(Shows(house, "wall/2/South"));
    EXPECT_TRUE(Shows(house, "wall/2/North")) << "the back walls are left as they are";
    EXPECT_TRUE(Shows(house, "wall/0/addonDeco"));
    EXPECT_FALSE(Shows(house, "wall/1/addonDeco"));

    // No storey given undoes all of it, the models switched off as well as the alphas.
    part.HideUpperFloor(std::nullopt);
    for (const char* node : {"tile/2", "wall/2/South", "wall/1/addonDeco"}) EXPECT_TRUE(Shows(house, node)) << node;
    EXPECT_FLOAT_EQ(Alpha(house, "wall/1/South"), 1);
}

TEST_F(InteriorView, ABuildingInTheWayOfTheCameraIsSeenThrough) {
    Artifact& inside = Receive(Appear("inside", House, _standing - Point2(1, 1), {3, 3}, 1));
    ASSERT_EQ(inside.GetArtifactComponent<ModularArtifact>()->Visible, Visible::PlayerInside);
    // A house on the camera's side of the one the player is in.
    const Vector3 camera = MainCamera::Instance()->GetNode()->Position();
    const Vector3 player = _player->GetNode()->Position();
    // Only the direction over the ground matters, so y is left out before normalizing. 850 along
    // it is 4.25 tiles; on a diagonal view that is about 601, or three tiles, along each axis,
    // which sets the two three-tile houses corner to corner without overlap.
    const Vector3 towards = glm::normalize(Vector3(camera.x - player.x, 0, camera.z - player.z));
    const Point2 before(glm::floor(Terrain::Util::ClientPositionToTilePosition(player + towards * 850.0f)));
    auto record = Appear("before", House, before - Point2(1, 1), {3, 3}, 2);
    // A door upstairs opens both storeys to the eye once the house is no longer in the way.
    record.Display.AddOns = {{1, {"window_lattice", "window"}}, {13, {"door_plank", "door"}}};
    Artifact& other = Receive(record);
    // The player's house looks again when the player comes in.
    StepTo(_standing + Point2(8, 0));
    StepTo(_standing);
    auto& obstruction = *other.GetArtifactComponent<ModularArtifact>();
    // Obstruction clears more than being inside does: the north wall of the ground storey goes
    // half clear as well as the south one, and the storey above is switched off, floor and front
    // wall.
    ASSERT_EQ(obstruction.Visible, Visible::Obstruction);
    EXPECT_NEAR(Alpha(other, "roof"), 0, 0.01);
    EXPECT_FLOAT_EQ(Alpha(other, "wall/0/North"), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(other, "wall/0/South"), 0.5f);
    EXPECT_FALSE(Shows(other, "wall/1/South"));
    EXPECT_FALSE(Shows(other, "tile/1"));
    EXPECT_TRUE(Shows(other, "tile/0"));

    StepTo(_standing + Point2(6, 0));
    EXPECT_EQ(obstruction.Visible, Visible::Normal);
    EXPECT_NEAR(Alpha(other, "roof"), 1, 0.01);
    EXPECT_FLOAT_EQ(Alpha(other, "wall/0/North"), 1);
    EXPECT_TRUE(Shows(other, "tile/1"));
}

TEST_F(InteriorView, WhatStandsInsideAClosedHouseIsDrawnFromTheMomentItCanBeSeen) {
    const Point2 corner = _standing + Point2(3, -1);
    Artifact& house = Receive(Appear("house", House, corner, {3, 3}, 3));
    auto& part = *house.GetArtifactComponent<ModularArtifact>();
    std::vector<Artifact*> tables;
    for (int storey = 0; storey < 3; ++storey) {
        const std::string id = Concat("table_", storey);
        tables.push_back(&Receive(AppearFinished(id, Table, corner + Point2(1, 1), {1, 1}, {}, storey)));
    }
    // Two letters a storey from the ground up, F for the floor and T for its table: "FT----" is
    // the ground storey alone. The label at the end names the step in a failure.
    const auto drawn = [&](const char* what) {
        std::string shown;
        for (int storey = 0; storey < 3; ++storey) {
            shown += Shows(house, Concat("tile/", storey)) ? 'F' : '-';
            shown += tables[storey]->Models->GetActive() ? 'T' : '-';
        }
        return shown + " " + what;
    };
    // The far walls of each storey, drawn whole or clear.
    const auto farWalls = [&](const char* what) {
        std::string whole;
        // Anything above alpha 0 counts as drawn, so a half-clear wall is a W too.
        for (int storey = 0; storey < 3; ++storey)
            whole += Alpha(house, Concat("wall/", storey, "/North")) > 0 ? 'W' : '-';
        return whole + " " + what;
    };
    ASSERT_EQ(part.Visible, Visible::Normal);
    EXPECT_EQ(drawn("outside"), "------ outside") << "walled all round, under a roof";
    EXPECT_EQ(farWalls("outside"), "--W outside") << "the top storey's show under the gable's eaves";

    // The moment the player is in, their storey shows, before the roof has begun to fade.
    _stage.MoveTo((corner + Point2(1, 1)).ToVector2() + 0.5f);
    // Two frames and no more: the state has changed, but the 0.2 s fade has hardly begun. StepTo
    // would wait until it was over.
    RunFrames(2);
    ASSERT_EQ(part.Visible, Visible::PlayerInside);
    EXPECT_GT(Alpha(house, "roof"), 0.5f);
    EXPECT_EQ(drawn("just in"), "FT---- just in");
    EXPECT_EQ(farWalls("just in"), "WWW just in");
    _player->Floor = 2;
    part.OnPlayerFloorChange();
    EXPECT_EQ(drawn("upstairs"), "FTFTFT upstairs");
    RunFor(Faded);

    // Leaving, all of it shows while the roof fades back, and goes once the roof is whole.
    _player->Floor = 0;
    _stage.MoveTo(_standing.ToVector2() + 0.5f);
    // A single frame catches the roof between clear and whole; the house closes only when the fade
    // is done.
    RunFrames(1);
    ASSERT_EQ(part.Visible, Visible::Normal);
    ASSERT_LT(Alpha(house, "roof"), 1);
    EXPECT_EQ(drawn("leaving"), "FTFTFT leaving");
    RunFor(Faded);
    EXPECT_EQ(drawn("left"), "------ left");
    EXPECT_EQ(farWalls("left"), "--W left");

    // Edited from above, with its roof off, it shows whole.
    part.SetGodModeTarget(true);
    EXPECT_EQ(drawn("edited"), "FTFTFT edited");
    EXPECT_EQ(farWalls("edited"), "WWW edited");
    part.SetGodModeTarget(false);
    RunFrames(2);
    EXPECT_EQ(drawn("edited and closed"), "------ edited and closed");

    // A window's pane closes its wall as well as the wall did; a door lets the eye into its storey and all below it,
    // while the closed storeys above stay hidden.
    auto windowed = Appear("house", House, corner, {3, 3}, 3);
    // 13 and 25 are slot 1 of storeys 1 and 2, by 12 slots a storey; the ground storey is left all
    // wall.
    windowed.Display.AddOns = {{13, {"window_lattice", "window"}}, {25, {"wall_deco_torch", "wall_deco"}}};
    // Only the display part is sent, which changes the add-ons of the house that stands instead of
    // making another.
    Connections::Frontend().Handle(windowed.Display);
    RunFrames(3);
    RunFor(Faded);
    EXPECT_EQ(drawn("windows and a torch"), "------ windows and a torch");
    auto doored = windowed;
    // 14 = 12 + 2 is a door on storey 1, so storeys 0 and 1 open and storey 2 stays hidden:
    // "FTFT--". The copy keeps the window and the torch.
    doored.Display.AddOns.insert({14, {"door_plank", "door"}});
    Connections::Frontend().Handle(doored.Display);
    RunFrames(3);
    RunFor(Faded);
    EXPECT_EQ(drawn("a door upstairs"), "FTFT-- a door upstairs");
    EXPECT_EQ(farWalls("a door upstairs"), "WWW a door upstairs") << "closed only under the roof";

    // What leaves its slot shows again, wherever it goes.
    house.SetInterior({1, 1}, 2, 0, nullptr);
    // Slot (1, 1) of storey 2 is emptied, so only the last letter changes: the table shows while
    // the floor it stood on stays hidden.
    RunFrames(2);
    EXPECT_EQ(drawn("the top table taken out"), "FTFT-T the top table taken out");
}

TEST_F(InteriorView, TheGroundUnderAHouseShutFromItsGroundStoreyUpIsLeftOutUntilAnythingOpens) {
    const Point2 corner = _standing + Point2(3, -1);
    Artifact& house = Receive(Appear("house", House, corner, {3, 3}, 2));
    auto& part = *house.GetArtifactComponent<ModularArtifact>();
    const TerrainBase& terrain = *TerrainBase::Instance();
    // Two tiles inside the house, its first and its last corner, and two just past it on either
    // side along x. "CC--" means that the cover ends with the house.
    const auto covered = [&](const char* what) {
        std::string tiles;
        for (const Point2 offset : {Point2(0, 0), Point2(2, 2), Point2(3, 1), Point2(-1, 0)})
            tiles += terrain.IsGroundCovered(corner + offset) ? 'C' : '-';
        return tiles + " " + what;
    };
    // The quads of the ground of the chunk that holds the house's corner.
    const auto quads = [&] {
        // A chunk may have other meshes, so only those drawn with the ground's shader are counted,
        // over all their submeshes. A quad is two triangles, six indices, so 540 indices would be
        // 90 quads.
        size_t indices = 0;
        for (const MeshRenderer* renderer :
             terrain.GetChunkFromTile(corner)->GetNode()->GetAllInChildren<MeshRenderer>()) {
            const auto& materials = renderer->Materials();
            if (materials.empty() || !materials[0] || materials[0]->GetShader()->Name() != "Tarvish/World/Ground")
                continue;
            for (int part = 0; part < renderer->GetMesh()->SubMeshCount(); ++part)
                indices += renderer->GetMesh()->Triangles(part).size();
        }
        return indices / 6;
    };
    ASSERT_EQ(part.Visible, Visible::Normal);
    EXPECT_EQ(covered("shut"), "CC-- shut") << "its own tiles, and none beside them";
    // The house may lie across a chunk's border, and quads looks only at the chunk of its corner,
    // so only the tiles in that chunk are taken off. Tile 5 of the nine is (5 % 3, 5 / 3) = (2,
    // 1).
    int inChunk = 0;
    for (int tile = 0; tile < 9; ++tile) {
        const Point2 under = corner + Point2(tile % 3, tile / 3);
        inChunk += Terrain::Util::TilePositionToChunkCoords(under) == Terrain::Util::TilePositionToChunkCoords(corner);
    }
    EXPECT_EQ(quads(), size_t(Terrain::Util::TilesInChunk - inChunk));

    // The moment the player is in, before the roof has begun to fade, the ground is back under the floor's seams.
    _stage.MoveTo((corner + Point2(1, 1)).ToVector2() + 0.5f);
    RunFrames(2);
    ASSERT_EQ(part.Visible, Visible::PlayerInside);
    EXPECT_EQ(covered("just in"), "---- just in");
    EXPECT_EQ(quads(), size_t(Terrain::Util::TilesInChunk)) << "laid again before the frame";
    _stage.MoveTo(_standing.ToVector2() + 0.5f);
    RunFrames(1);
    EXPECT_EQ(covered("leaving"), "---- leaving") << "while the roof fades back";
    RunFor(Faded);
    EXPECT_EQ(covered("left"), "CC-- left");

    // Edited, with a door on the ground storey, or gone, it covers nothing.
    part.SetGodModeTarget(true);
    EXPECT_EQ(covered("edited"), "---- edited");
    part.SetGodModeTarget(false);
    RunFrames(2);
    EXPECT_EQ(covered("closed again"), "CC-- closed again");
    auto doored = Appear("house", House, corner, {3, 3}, 2);
    // Slot 2 is below 12, so this door is on the ground storey, and the house is no longer shut
    // from the ground up.
    doored.Display.AddOns = {{2, {"door_plank", "door"}}};
    Connections::Frontend().Handle(doored.Display);
    RunFrames(3);
    RunFor(Faded);
    EXPECT_EQ(covered("a door below"), "---- a door below");
    doored.Display.AddOns = {};
    Connections::Frontend().Handle(doored.Display);
    RunFrames(3);
    RunFor(Faded);
    ASSERT_EQ(covered("the door taken out"), "CC-- the door taken out");
    ArtifactManager::Instance()->RemoveArtifact("house");
    RunFrames(1);
    EXPECT_EQ(covered("removed"), "---- removed");
}

TEST_F(InteriorView, AClosedHouseHidesWhoStandsInsideOrBehindItFromTheCamera) {
    // The camera looks from the lower x and z: the house's sides there face it.
    const Point2 corner = _standing + Point2(2, 2);
    auto record = Appear("house", House, corner, {3, 3}, 3);
    Artifact& house = Receive(record);
    const Vector3 eye = MainCamera::Instance()->GetCamera().GetNode()->Position();
    const auto figureAt = [](Vector2 tile) {
        const Vector3 feet = Terrain::Util::TilePositionToClientPosition(tile);
        return Bounds{feet - Vector3(80, 0, 80), feet + Vector3(80, 260, 80)};
    };
    const auto hidden = [&](Vector2 tile) { return OthersOutOfSight::HiddenByHouse(eye, figureAt(tile)); };
    // Measured from the house's corner, inside is 2.5 and behind 3.7 along both axes, past the far
    // corner at 3; inFront is 0.6, close to the near corner.
    const Vector2 inside = (corner + Point2(2, 2)).ToVector2() + 0.5f, behind = inside + Vector2(1.2f, 1.2f);
    const Vector2 inFront = corner.ToVector2() + 0.6f;
    ASSERT_EQ(house.GetArtifactComponent<ModularArtifact>()->Visible, Visible::Normal);
    EXPECT_TRUE(hidden(inside)) << "at the back of the ground storey";
    EXPECT_TRUE(hidden(inFront)) << "at the front of the ground storey";
    EXPECT_TRUE(hidden(behind)) << "behind the far corner";
    EXPECT_FALSE(hidden((corner + Point2(-1, 4)).ToVector2() + 0.5f)) << "beside it";
    EXPECT_FALSE(hidden(_standing.ToVector2() + 0.5f)) << "before it";

    // Another player in there is left out of the camera's drawing, but not out of its shadow's.
    PlayerManager::Instance();
    RunFrames(2);
    Connections::Frontend().Handle(PlayerManager::CreateAppearPlayer(
        "visitor", true, "Visitor", Terrain::Util::TilePositionToWorldPosition(inside)));
    RunFrames(3);
    PlayerBehavior* visitor = PlayerManager::Instance()->GetPlayer("visitor");
    ASSERT_TRUE(visitor);
    // The figure's own renderers, without the copies that draw its shadow; both hang under the
    // same node.
    const std::vector<SkinnedMeshRenderer*> figure = MeshCloner::FindSources(*visitor->GetNode());
    ASSERT_FALSE(figure.empty());
    const Camera* camera = &MainCamera::Instance()->GetCamera();
    EXPECT_TRUE(std::ranges::all_of(figure, [&](const Renderer* part) { return part->HiddenFrom == camera; }));
    const auto all = visitor->GetNode()->GetAllInChildren<SkinnedMeshRenderer>();
    EXPECT_GT(all.size(), figure.size()) << "its shadow's copies";
    // Each renderer is either hidden from no camera or is one of the figure's own, so no shadow
    // copy is left out.
    EXPECT_TRUE(std::ranges::all_of(all, [&](const Renderer* part) {
        return part->HiddenFrom == nullptr || std::ranges::count(figure, part) == 1;
    }));

    // A doorway in a side that the lines pass through lets the eye in, and so does the house seen through.
    record.Display.AddOns = {{9, {"door_plank", "door"}}, {10, {"door_plank", "door"}}, {11, {"door_plank", "door"}},
                             {0, {"door_plank", "door"}}, {1, {"door_plank", "door"}},  {2, {"door_plank", "door"}}};
    // Twelve slots with three to a side make 0 to 2 and 9 to 11 two whole sides of the ground
    // storey, the ones that face the camera. The sight line to the front passes through them,
    // while the one to the back comes down through the storeys above.
    Connections::Frontend().Handle(record.Display);
    RunFrames(3);
    RunFor(Faded);
    EXPECT_FALSE(hidden(inFront)) << "doors all along the ground storey's front";
    EXPECT_TRUE(hidden(inside)) << "the storeys above hide the back of the ground storey";
    record.Display.AddOns = {};
    Connections::Frontend().Handle(record.Display);
    RunFrames(3);
    RunFor(Faded);
    ASSERT_TRUE(hidden(inFront));
    StepTo(corner + Point2(1, 1));
    EXPECT_FALSE(hidden(inside)) << "with the player inside, its roof fades";
    RunFrames(1);
    EXPECT_TRUE(std::ranges::none_of(figure, [](const Renderer* part) { return part->HiddenFrom; }));
}

TEST_F(InteriorView, AFadeStartsFromWhereItStandsAndOneAtItsTargetSettlesAtOnce) {
    Artifact& house = Receive(Appear("house", House, _standing + Point2(4, 4), {2, 2}, 1));
    auto& part = *house.GetArtifactComponent<ModularArtifact>();
    // From alpha 1 to 0 in one second; after half of it the roof is near 0.5, give or take what a
    // frame's step adds.
    part.AlphaTweenArtifactComponent("roof", 0, 1);
    RunFor(0.5);
    const float halfway = Alpha(house, "roof");
    EXPECT_NEAR(halfway, 0.5, 0.1);
    // Asked again for another alpha, the fade replaces the running one from where it stands.
    part.AlphaTweenArtifactComponent("roof", 1, 1);
    // One fade and not two: two for the same model would pull its alpha both ways.
    ASSERT_THAT(part.AlphaTweens(), testing::SizeIs(1));
    EXPECT_FLOAT_EQ(part.AlphaTweens()[0].StartAlpha, halfway);
    // Asked for about what it has, it takes it at once and the fade is dropped.
    part.AlphaTweenArtifactComponent("roof", halfway + 0.0005f, 1);
    EXPECT_THAT(part.AlphaTweens(), testing::IsEmpty());
    // A model that the tree does not hold fades nothing.
    part.AlphaTweenArtifactComponent("chimney", 0, 1);
    EXPECT_THAT(part.AlphaTweens(), testing::IsEmpty());
}

TEST_F(InteriorView, TheOpenTopOfARooflessBuildingIsFencedExceptWhereANeighbourGoesOn) {
    // Two storeys without a roof, the player downstairs inside: the railings stand round the terrace above.
    Artifact& house = Receive(Appear("terrace", House, _standing - Point2(1, 1), {3, 3}, 2, false));
    // The neighbour has the same two storeys and lies along the whole high-x side, starting at x 2
    // where the house ends at 1; the low one lies along the high-y side with a single storey.
    Artifact& neighbour = Receive(Appear("next", House, _standing + Point2(2, -1), {2, 3}, 2, false));
    Artifact& low = Receive(Appear("low", House, _standing + Point2(-1, 2), {3, 2}, 1, false));
    auto& part = *house.GetArtifactComponent<ModularArtifact>();
    // The railings are put up as the player comes in.
    StepTo(_standing + Point2(8, 0));
    StepTo(_standing);
    ASSERT_TRUE(part.LocalPlayerIsInHere());
    // Four sides of three slots make 12 railings, put one storey, 200, above the ground. The three
    // towards the neighbour are switched off, since its terrace goes on at the same height; a
    // building one storey lower does not open its side, so 12 - 3 = 9 remain.
    ASSERT_THAT(part.RooftopColliders(), testing::SizeIs(12));
    int enabled = 0;
    for (const auto& railing : part.RooftopColliders()) {
        EXPECT_FLOAT_EQ(railing->GetNode()->LocalPosition().y, 200);
        enabled += railing->IsEnabled();
    }
    EXPECT_EQ(enabled, 9) << "the three edge slots against the neighbour of the same height are open";
    (void)neighbour, (void)low;

    StepTo(_standing + Point2(8, 0));
    EXPECT_THAT(part.RooftopColliders(), testing::IsEmpty());
}

TEST_F(InteriorView, ACottageClearsTheTwoWallsThatFaceTheCameraWhicheverWayItIsTurned) {
    // Alpha 0 stands for a clear wall. The camera does not turn, so each quarter turn of the
    // cottage brings another pair of neighbouring covers before it: front and left, front and
    // right, back and right, back and left.
    const struct {
        Rotation Turn;
        std::vector<float> Alphas; // front, back, left, right
    } cases[] = {{Rotation::None, {0, 1, 0, 1}},
                 {Rotation::Quarter, {0, 1, 1, 0}},
                 {Rotation::Half, {1, 0, 1, 0}},
                 {Rotation::ThreeQuarter, {1, 0, 0, 1}}};
    for (const auto& [turn, alphas] : cases) {
        // Each turn has its own id, and the two-by-two ground from (0, -1) takes in the player's
        // tile, so the player is inside as the cottage arrives.
        auto record = Appear(Concat("cottage_", EnumName(turn)), Cottage, _standing - Point2(0, 1), {2, 2});
        record.Rotation = turn;
        Artifact& cottage = Receive(record);
        auto& part = *cottage.GetArtifactComponent<FourSideEnterable>();
        ASSERT_EQ(part.Visible, Visible::PlayerInside) << EnumName(turn);
        EXPECT_TRUE(_player->IsIndoor());
        const char* covers[] = {"front", "back", "left", "right"};
        for (int side = 0; side < 4; ++side)
            EXPECT_NEAR(Alpha(cottage, covers[side]), alphas[side], 0.01) << EnumName(turn) << " " << covers[side];
        EXPECT_TRUE(Shows(cottage, "indoor_mask"));
        EXPECT_FALSE(Shows(cottage, "night_light"));
        // Clears the place for the next turn. The player has not moved, so the indoor flag has to
        // be dropped by the building's going.
        Connections::Frontend().Handle(Messages::DisappearEntity{.EntityId = record.EntityId});
        RunFrames(3);
        EXPECT_FALSE(_player->IsIndoor()) << "the house went, and the player with it outside";
    }
}

TEST_F(InteriorView, ACottageLightsItsLampAtNightWhileNobodyIsInside) {
    IslandStage::SetHour(22);
    RunFrames(3);
    Artifact& cottage = Receive(Appear("cottage", Cottage, _standing + Point2(3, 0), {2, 2}));
    EXPECT_TRUE(Shows(cottage, "night_light"));
    EXPECT_FALSE(Shows(cottage, "indoor_mask"));
    for (const char* cover : {"front", "back", "left", "right"}) EXPECT_NEAR(Alpha(cottage, cover), 1, 0.01) << cover;

    StepTo(_standing + Point2(3, 0));
    EXPECT_FALSE(Shows(cottage, "night_light"));
    // Noon comes while the player is still inside, so on stepping out only the hour is left to
    // keep the lamp dark.
    IslandStage::SetHour(12);
    StepTo(_standing + Point2(8, 0));
    EXPECT_FALSE(Shows(cottage, "night_light")) << "by day";
}

TEST_F(InteriorView, AHouseGoingUpIsSolidAndNobodyIsInsideIt) {
    auto record = Appear("cottage", Cottage, _standing - Point2(0, 1), {2, 2});
    // Built and not yet Completed: the player's tile lies in its ground, yet a solid collider
    // stands there instead of a room.
    record.States.BuildingState = Shared::Building::BuildingState::Built;
    Artifact& cottage = Receive(record);
    auto& part = *cottage.GetArtifactComponent<FourSideEnterable>();
    EXPECT_TRUE(part.HasBuiltCollider());
    EXPECT_EQ(part.Visible, Visible::Normal);
    EXPECT_FALSE(_player->IsIndoor());
    EXPECT_FALSE(TerrainBase::Instance()->GetTileObject(_standing)->IsIndoor);

    // The states part alone is sent again, so the same cottage is finished in place and part still
    // refers to its component.
    auto finished = record.States;
    finished.BuildingState = Shared::Building::BuildingState::Completed;
    Connections::Frontend().Handle(finished);
    RunFrames(3);
    RunFor(Faded);
    EXPECT_FALSE(part.HasBuiltCollider());
    EXPECT_TRUE(TerrainBase::Instance()->GetTileObject(_standing)->IsIndoor);
}

TEST_F(InteriorView, TheOpenEndsOfAGatehouseDoNotCountAsInside) {
    Artifact& gatehouse = Receive(Appear("gatehouse", Gatehouse, _standing - Point2(0, 1), {2, 2}));
    auto& part = *gatehouse.GetArtifactComponent<TwoSideEnterable>();
    ASSERT_EQ(part.Visible, Visible::PlayerInside);
    EXPECT_NEAR(Alpha(gatehouse, "front"), 0, 0.01);
    EXPECT_NEAR(Alpha(gatehouse, "back"), 1, 0.01);

    part.OnTriggerEnter(EnterableArtifact::TriggerFlag::NotInside);
    RunFrames(2);
    EXPECT_EQ(part.Visible, Visible::Normal);
    EXPECT_FALSE(_player->IsIndoor());
    part.OnTriggerExit(EnterableArtifact::TriggerFlag::NotInside);
    RunFrames(2);
    EXPECT_EQ(part.Visible, Visible::PlayerInside);
    // The model marks its ends with zones of its own: under an end's beam the player is not inside, and once their
    // body is past it, under the roof between the walls, they are.
    EXPECT_THAT(gatehouse.GetNode()->GetAllInChildren<EnterableTrigger>(), testing::SizeIs(2));
    // Places in client units along a passage two tiles, 400, long, and the same from both ends: 80
    // and 320 are inside, 50 and 350 are not.
    const std::pair<int, bool> alongThePassage[] = {{20, false}, {50, false},  {80, true},  {200, true},
                                                    {320, true}, {350, false}, {380, false}};
    for (const auto& [along, inside] : alongThePassage) {
        // 200 to a tile, so 80 along is 0.4 of a tile past the start tile's edge; y stays in the
        // middle of its row.
        _stage.MoveTo(Vector2(float(_standing.x) + float(along) / 200, float(_standing.y) + 0.5f));
        RunFrames(3);
        EXPECT_EQ(part.Visible == Visible::PlayerInside, inside) << along << " along the passage";
        EXPECT_EQ(_player->IsIndoor(), inside) << along << " along the passage";
    }
}

TEST_F(InteriorView, OnAPvpIslandALandmarkKeepsBothItsWallsFaintlyThereForWhoeverIsInside) {
    // The region is shared through a pointer, so a copy is changed and put in its place, and the
    // first one is put back at the end.
    const auto stage = GameManager::Region;
    auto pvp = std::make_shared<Region>(*stage);
    pvp->TemplateId = "s02_pvp";
    GameManager::Region = pvp;
    ASSERT_TRUE(GameManager::Region->IsPvpIsland());
    Artifact& gatehouse = Receive(Appear("gatehouse", Gatehouse, _standing - Point2(0, 1), {2, 2}));
    ASSERT_EQ(gatehouse.GetArtifactComponent<TwoSideEnterable>()->Visible, Visible::PlayerInside);
    // 0.3 for both, where on the ordinary island the front goes to 0 and the back stays at 1.
    EXPECT_NEAR(Alpha(gatehouse, "front"), 0.3, 0.01);
    EXPECT_NEAR(Alpha(gatehouse, "back"), 0.3, 0.01);

    StepTo(_standing + Point2(8, 0));
    EXPECT_NEAR(Alpha(gatehouse, "front"), 1, 0.01);
    EXPECT_NEAR(Alpha(gatehouse, "back"), 1, 0.01);
    GameManager::Region = stage;
}

} // namespace
} // namespace Tarvish
