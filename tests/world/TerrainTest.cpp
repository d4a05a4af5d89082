/*
 * Runs the client's terrain on a staged island, whose gateway serves chunk bodies that a test can
 * replace, and checks the tiles, sprites, roads, landmarks and characters that result. Most tests
 * share a fixture: the player arrives, the stage settles, then a test plants, removes, moves or
 * sends messages and reads the state back by tile. Loading and mesh building are spread over
 * frames, so such checks come after Settle, RunFrames, RunFor or RunUntil. Tests that have to step
 * in before the chunks are there call Arrive on its own.
 */
#include "net/messages/world/Terrain.h"
#include "actors/animals/ClientAnimalActor.h"
#include "actors/animals/ClientAnimalGroup.h"
#include "actors/naturals/NaturalPrefabObject.h"
#include "actors/naturals/ShrubComponent.h"
#include "actors/naturals/TreeComponent.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/web/Http.h"
#include "devtools/console/Commands.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/templates/Templates.h"
#include "logic/explore/Region.h"
#include "logic/interaction/client/ClientInteractionQuest.h"
#include "net/Connections.h"
#include "net/messages/progression/Quests.h"
#include "support/client/IslandStage.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "world/environment/WindManager.h"
#include "world/roads/Road.h"
#include "world/roads/RoadGrid.h"
#include "world/roads/RoadManager.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/GlobalLandmarks.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace Tarvish {
namespace {

using namespace Terrain;
using namespace Testing;
using Shared::Region::Biome;
using testing::ElementsAre;
using MoveType = TerrainBase::TileMoveType;

// Entity types that the tests plant or look for. The shrub tests rely on their differences: Banana
// slows neighbouring tiles too and more strongly than Bush, while Boulder does not slow at all.
constexpr uint16_t Oak = 10001, Bush = 10013, Banana = 10018, Boulder = 10024, Puddle = 10033;
/// The entry point, on which nothing stands, and its chunk.
constexpr Point2 Entry{63, 71}, EntryChunk{3, 4};

constexpr auto Plant = IslandStage::Plant;
constexpr auto Remove = IslandStage::Remove;

// The tile needs a tile object, since the result of the look-up is used unchecked; null then means
// that no natural stands there.
NaturalObject* NaturalAt(Point2 tile) {
    return TerrainBase::Instance()->GetTileObject(tile)->NaturalObject;
}

// Asks by world position and not by tile, so the terrain has to find the tile and its chunk again
// from the position.
MoveType MoveTypeAt(Point2 tile) {
    return TerrainBase::Instance()->GetTileMoveType(Util::TilePositionToWorldPosition(tile, true));
}

/// The name, place, size and tint of every sprite that a chunk shows.
std::multiset<std::string> Vegetation(Point2 chunk) {
    // A multiset keeps equal sprites apart by count and makes the order of the child nodes
    // irrelevant, so two loads of a chunk compare equal however their sprites are ordered.
    std::multiset<std::string> sprites;
    for (const Sprite* sprite : TerrainBase::Instance()->GetLoadedChunk(chunk)->GetNode()->GetAllInChildren<Sprite>()) {
        const Node& node = *sprite->GetNode();
        sprites.insert(
            testing::PrintToString(std::tuple(sprite->GetSpriteDefinition().Name, node.Position().x, node.Position().z,
                                              node.LocalScale().x, sprite->GetColor().r)));
    }
    return sprites;
}

class Island : public testing::Test {
protected:
    // Arrive starts the loading and Settle lets it finish. After this the chunks around the entry
    // point can be looked up without a null check.
    void Enter() {
        _stage.Arrive();
        _stage.Settle();
    }

    // The stage has to be declared before the reference, because members are initialised in this
    // order and the reference is taken from the stage.
    IslandStage _stage;
    TerrainBase& _terrain = _stage.Terrain();
};

TEST_F(Island, LoadsAroundTheFirstPositionAndIsThenReady) {
    int readies = 0, loaded = 0;
    _terrain.OnReady({&_stage, [&] { ++readies; }});
    _terrain.ChunkLoaded.Add(&_stage, [&] { ++loaded; });
    // The correction is the origin of the chunk under the position. With tiles of 200 units and 16
    // tiles to a side, a chunk spans 3200: 6450.5 lies in chunk 2 and 12999 in chunk 4, which
    // gives 6400 and 12800.
    _terrain.SetCorrectionPostion({6450.5f, 12999});
    EXPECT_EQ(_terrain.CorrectionPosition(), Vector3(6400, 0, 12800));
    EXPECT_TRUE(_terrain.IsCollidableMasked({6450, 0, 12999})) << "unloaded ground blocks";
    EXPECT_EQ(_terrain.GetTileBiome({6450, 0, 12999}), Biome::Invalid);

    _stage.Settle();
    EXPECT_THAT(_stage.Centers, ElementsAre(Point2(2, 4)));
    // Readiness is told once, while the chunk event is raised for the centre chunk and its eight
    // neighbours.
    EXPECT_EQ(std::pair(readies, loaded), std::pair(1, 9));
    EXPECT_EQ(_terrain.GetTileBiome({6450, 0, 12999}), Biome::WarmOcean);
    EXPECT_EQ(_terrain.GetWaterDepth({6450, 0, 12999}), 1);

    // A reconnect throws away the chunks, the readiness and the player's position. With no
    // correction left, a world position converts to itself, and a new arrival has to bring
    // everything back.
    GameManager::Instance()->PreReconnect.Raise();
    EXPECT_FALSE(_terrain.IsReady() || TerrainBase::IsPlayerInitialized() || _terrain.GetLoadedChunk({2, 4}));
    EXPECT_EQ(Util::WorldPositionToClientPosition(Vector3(5, 0, 5)), Vector3(5, 0, 5));
    Enter();
    EXPECT_TRUE(_terrain.IsReady());
}

TEST_F(Island, ShowsOpenSeaBeyondItsEdge) {
    _stage.Arrive(Point2(1, 1));
    _stage.Settle();
    // Tile (1, 1) lies in chunk (0, 0), so the nine chunks run from -1 to 1 on both axes. Four of
    // them have no negative coordinate and are asked for; the other five are made as sea without a
    // request.
    EXPECT_EQ(_stage.Gateway.Requests().size(), 4u);
    EXPECT_EQ(_terrain.GetLoadedChunk({-1, -1})->Water().GetTileMinDepth({0, 0}), 1);
    EXPECT_EQ(_terrain.GetRawTileBiome({-100, 0, 100}), TerrainChunkBase::NoTile);
    // Nothing grows in the open sea, so its chunk draws no layer of grass, nor one of natural objects.
    EXPECT_FALSE(_terrain.GetLoadedChunk({-1, -1})->GetNode()->Find("Grass")->IsActiveSelf());
    EXPECT_FALSE(_terrain.GetLoadedChunk({-1, -1})->GetNode()->Find("Natural")->IsActiveSelf());
}

TEST_F(Island, FollowsThePlayerOutOfTheDeadZoneAndLooksTheSameOnReturn) {
    Enter();
    // Chunk (4, 5) is in the ring of nine around the entry chunk, but not around centre 6 or 2,
    // which the walk below visits. It therefore has to be loaded again for the last comparison.
    const Point2 woods = EntryChunk + Point2::one;
    const auto before = Vegetation(woods);
    // Without this, two empty sets would compare equal at the end and prove nothing.
    ASSERT_GT(before.size(), 100u);

    // Tile 67 is already in chunk 4, which starts at 64, yet the centre stays at 3. The centre
    // moves once the player is more than three tiles past the edge, as 67.1 shows next.
    _stage.MoveTo({67, 71});
    _stage.Settle();
    EXPECT_EQ(_terrain.CenterChunkCoords(), EntryChunk);
    // The centres are 4, 5, 6, 2 and 3. The step from 106 to 44 jumps over several chunks at once,
    // so the new ring shares no chunk with the old one.
    for (const float x : {67.1f, 90.0f, 106.0f, 44.0f, 63.0f}) {
        _stage.MoveTo({x, 71});
        _stage.Settle();
        EXPECT_EQ(_terrain.CenterChunkCoords(), Point2(int(x) / 16, 4));
        // Looking a chunk up by its own coordinates has to give that same chunk, so no outdated
        // entry may remain when a chunk is reused elsewhere.
        for (const TerrainChunkBase* chunk : _terrain.Chunks())
            EXPECT_EQ(_terrain.GetLoadedChunk(chunk->Coord()), chunk);
        for (int i = 0; i < 9; ++i) {
            const Point2 around = _terrain.CenterChunkCoords() + Point2(i % 3 - 1, i / 3 - 1);
            EXPECT_TRUE(_terrain.GetLoadedChunk(around)) << around.ToString() << " with the player at " << x;
        }
        EXPECT_TRUE(_terrain.IsEnoughChunksLoaded());
    }
    EXPECT_EQ(Vegetation(woods), before);
}

// A chunk whose body does not read is the gateway's fault: it is told as an answer that could not be read, which
// fails a journey against the online test world, and asked for again until it reads, the island waiting for it.
TEST_F(Island, TellsOfAFaultyChunkAndAsksAgain) {
    // The good body is kept before any answer is replaced, both to derive the faulty ones from it
    // and to restore it at the end.
    const std::string body = _stage.BodyOf(EntryChunk);
    std::vector<std::string> unread;
    const Owner listening;
    // The part of the address before "/terrains/" is cut off, so the comparison does not depend on
    // where the gateway runs.
    Http::CouldNotReadAnswer.Add(&listening, [&unread](const std::string& method, const std::string& url) {
        unread.push_back(Concat(method, " ", url.substr(url.find("/terrains/"))));
    });
    _stage.Arrive();
    // One body is cut short and the other has a byte too many: a chunk is refused unless its
    // length fits exactly.
    for (const std::string& faulty : {body.substr(0, 700), body + "x"}) {
        unread.clear();
        _stage.Gateway.Answer(IslandStage::PathOf(EntryChunk), faulty);
        // Three reports for the same body mean that the chunk was asked for at least twice more
        // after the first failure. The list is cleared before each body so that reports of the
        // previous one do not count.
        ASSERT_TRUE(RunUntil([&unread] { return unread.size() >= 3; }));
        EXPECT_THAT(unread, testing::Each(Concat("GET ", IslandStage::PathOf(EntryChunk))));
        EXPECT_FALSE(_terrain.IsReady());
    }
    _stage.Gateway.Answer(IslandStage::PathOf(EntryChunk), body);
    _stage.Settle();
    // The handler refers to the local list, while the event is not owned by this test, so it has
    // to be removed before the list goes out of scope.
    Http::CouldNotReadAnswer.RemoveAll(&listening);
    EXPECT_TRUE(_terrain.IsReady());
    EXPECT_NE(_terrain.GetLoadedChunk(EntryChunk), nullptr);
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Island, SurvivesChunksOfRandomBytes) {
    Display display(320, 180);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < ChunkPool::Size; ++i) {
        std::string noise(1480 + 16 * i, 0);
        // The generator is passed by reference because the algorithm takes its function by value.
        // With a copy, each chunk would start again from the same state and get the same leading
        // bytes.
        std::ranges::generate(noise, std::ref(random));
        _stage.Gateway.Answer(IslandStage::PathOf(EntryChunk + Point2(i % 3 - 1, i / 3 - 1)), noise);
    }
    Enter();
    // Drawing a picture takes the noise through meshes and materials as well, not just through the
    // reading of the chunk.
    display.Shoot();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("GetTileObject failed - "));
}

// A natural that a chunk is handed for a tile beyond its edge is reported, and the chunk goes on.
TEST_F(Island, ReportsANaturalOutsideItsChunk) {
    Enter();
    // Drops the errors reported so far, so that the check below sees those of the two naturals.
    TakeErrors();
    TerrainChunkBase& chunk = *_terrain.GetLoadedChunk(EntryChunk);
    // The entry tile is in the last column of its chunk: 63 - 48 = 15 and 71 - 64 = 7. One step to
    // the right is therefore local tile (16, 7), outside the chunk, and these are the numbers in
    // the expected error.
    const Point2 beyond = Entry + Point2::right;
    // The bad natural comes first, so the good one behind it shows that the list is still worked
    // through.
    chunk.OnReceivedNaturals(std::array{NaturalInfo{{uint16_t(beyond.x), uint16_t(beyond.y)}, Boulder},
                                        NaturalInfo{{uint16_t(Entry.x), uint16_t(Entry.y)}, Boulder}});
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("GetTileObject failed - 16, 7"));
    ASSERT_TRUE(NaturalAt(Entry));
    EXPECT_EQ(NaturalAt(Entry)->EntityType, Boulder);
    // The tile beyond belongs to the neighbouring chunk and may have a natural of its own, so just
    // a boulder there would be wrong.
    EXPECT_FALSE(NaturalAt(beyond) && NaturalAt(beyond)->EntityType == Boulder);
}

// A chunk that is reset while it still lays its natural objects, ten a frame, lays no more and stays unloaded.
TEST_F(Island, AChunkResetWhileItLaysItsNaturalsStaysUnloaded) {
    Enter();
    TerrainChunkBase& chunk = *_terrain.GetLoadedChunk(EntryChunk);
    const std::string body = _stage.BodyOf(EntryChunk);
    auto data = std::make_shared<ChunkData>();
    ASSERT_TRUE(data->LoadFromBytes(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size())));
    // At ten a frame, forty naturals need four frames, which leaves time to reset the chunk in
    // between.
    for (int i = 0; i < 40; ++i) {
        const Point2 tile = chunk.ToWorldTile(Util::LocalTileAt(i));
        data->Naturals.push_back({{uint16_t(tile.x), uint16_t(tile.y)}, Boulder});
    }
    // Counts occupied tiles of this chunk by local tile, which also works while the chunk is
    // unloaded.
    const auto laid = [&] {
        int count = 0;
        for (int i = 0; i < Util::TilesInChunk; ++i)
            count += chunk.GetTileObject(Util::LocalTileAt(i))->NaturalObject != nullptr;
        return count;
    };

    // The chunk still holds what it loaded on entering, so it is reset before it is given the new
    // data.
    chunk.Reset();
    chunk.Load(EntryChunk, data);
    // After a single frame the chunk must still be at work; otherwise the reset below would not
    // interrupt anything.
    RunFrames(1);
    ASSERT_TRUE(chunk.IsLoading());
    EXPECT_LT(laid(), 40);
    chunk.Reset();
    // Ten frames are more than the rest of the naturals would have needed, so a laying that went
    // on after the reset would show up in the count.
    RunFrames(10);
    EXPECT_EQ(chunk.LoadingStatus(), TerrainChunkLoadingStatus::Unloaded);
    EXPECT_EQ(laid(), 0);

    // Then its grass, a row a frame.
    chunk.Load(EntryChunk, data);
    // Four frames for the naturals and sixteen for the rows of grass make twenty, so thirty leave
    // some to spare. It also shows that an interrupted chunk can be loaded again in full.
    RunFrames(30);
    EXPECT_EQ(chunk.LoadingStatus(), TerrainChunkLoadingStatus::Loaded);
    EXPECT_EQ(laid(), 40);
}

TEST_F(Island, KeepsGardenChangesThatOvertakeTheChunk) {
    const Point2 oak = _stage.FindNatural(Oak);
    // Answering 503 holds both chunks back, so that the garden changes arrive while there is no
    // tile to apply them to.
    _stage.Gateway.Answer(IslandStage::PathOf(EntryChunk), "", 503);
    _stage.Gateway.Answer(IslandStage::PathOf(Util::TilePositionToChunkCoords(oak)), "", 503);
    _stage.Arrive();
    RunFrames(3);
    Plant(Entry, Boulder);
    Remove(oak);
    // The bodies served now are older than the changes: the entry's has no boulder and the other
    // still contains the oak. The changes have to be kept and applied over them.
    for (const Point2 chunk : {EntryChunk, Util::TilePositionToChunkCoords(oak)})
        _stage.Gateway.Answer(IslandStage::PathOf(chunk), _stage.BodyOf(chunk));
    _stage.Settle();
    ASSERT_TRUE(NaturalAt(Entry));
    EXPECT_EQ(NaturalAt(Entry)->EntityType, Boulder);
    EXPECT_FALSE(NaturalAt(oak));
}

TEST_F(Island, FellsARemovedTreeAndDoesNotBringItBack) {
    Enter();
    Plant(Entry, Oak);
    // The message gives an entity id to the natural that already stands on the tile.
    Connections::Frontend().Handle(Messages::AppearNatural{.EntityId = "7", .Tile = Entry});
    ASSERT_TRUE(NaturalAt(Entry));
    EXPECT_EQ(NaturalAt(Entry)->EntityId, "7");
    EXPECT_FALSE(_terrain.GetTileObject(Entry)->GrassSprite);
    // The node is kept by reference because the tile lets go of the tree when it is removed, while
    // the falling tree remains in the scene for some seconds.
    const Node& tree = *NaturalAt(Entry)->GetNode();
    // Planting the same kind on the same tile again must not replace the node, or the tree would
    // be made afresh for a repeated message.
    Plant(Entry, Oak);
    EXPECT_EQ(NaturalAt(Entry)->GetNode(), &tree);

    Remove(Entry);
    EXPECT_FALSE(NaturalAt(Entry));
    // The tile is free at once, but the tree falls on its own time. By 4.5 s it lies at 45
    // degrees, read as 315 because the angle is negative, and has faded to a quarter, with a stump
    // at its foot.
    RunFor(4.5);
    EXPECT_NEAR(ToEuler(tree.Rotation()).z, 360 - 45, 0.01);
    EXPECT_NEAR(tree.Get<Sprite>()->GetColor().a, 0.25, 0.01);
    EXPECT_NEAR(glm::distance(Scene::FindNamed("Stump")->Position(), tree.Position()), 0, 1);
    // 4.5 + 3.7 = 8.2 s after the removal, both the tree and its stump are gone.
    RunFor(3.7);
    EXPECT_FALSE(tree.IsActive() || Scene::FindNamed("Stump"));

    // A collection that has not been needed yet wakes the sprites that wait for one, and no others.
    Plant(Entry + Point2::right, 10007);
    RunFrames(5);
    EXPECT_TRUE(NaturalAt(Entry + Point2::right)->GetNode()->IsActive());
    EXPECT_FALSE(tree.IsActive());
    // The fall starts slowly: 0.711 degrees after 2 s, then more than 44 further degrees in the
    // next 2.1 s.
    EXPECT_NEAR(TreeComponent::TiltAt(2), 0.711, 0.001);
    EXPECT_NEAR(TreeComponent::TiltAt(4.1f), 45.15, 0.001);
}

TEST_F(Island, SlowsThePlayerInShrubsOnlyWhileTheyStand) {
    Enter();
    const Point2 first(61, 70), second = first + Point2::up;
    // The bush stands on a tile that the banana will also cover, so that the two effects overlap
    // there.
    Plant(second, Bush);
    Plant(first, Banana);
    // Its sheet, that of warmer islands, loads first.
    ASSERT_TRUE(RunUntil([&] { return NaturalAt(first) && NaturalAt(first)->GetNode()->IsActive(); }));
    EXPECT_EQ(MoveTypeAt(first + Point2::right), MoveType::Medium);
    // On its own the bush gives Small. Where two shrubs cover a tile the stronger effect counts,
    // so the banana's Medium hides it.
    EXPECT_EQ(MoveTypeAt(second), MoveType::Medium);

    Remove(first);
    // Removing the banana takes away its own share alone: its neighbour tile is free, while the
    // bush's Small shows again on the other.
    EXPECT_EQ(MoveTypeAt(first + Point2::right), MoveType::None);
    EXPECT_EQ(MoveTypeAt(second), MoveType::Small);
    // Planting another natural on an occupied tile replaces the one there, and the effect of the
    // old shrub has to go with it.
    Plant(second, Boulder);
    EXPECT_EQ(MoveTypeAt(second), MoveType::None);
}

TEST_F(Island, AShrubAtAChunksEdgeSlowsOnlyTheTilesOfItsOwnChunk) {
    Enter();
    // The chunk's last column: the cell to the east falls back onto the shrub's own tile.
    const Point2 edge = Point2(EntryChunk.x * Util::NumTilesInChunkX + 15, Entry.y - 2);
    // The tile is (63, 69), which is local (15, 5). A banana also covers cells to the east and in
    // the next row, and the eastern one would be local column 16.
    Plant(edge, Banana);
    ASSERT_TRUE(RunUntil([&] { return NaturalAt(edge) && NaturalAt(edge)->GetNode()->IsActive(); }));
    ASSERT_EQ(MoveTypeAt(edge), MoveType::Medium);
    EXPECT_EQ(MoveTypeAt(edge + Point2::up), MoveType::Medium);
    EXPECT_EQ(MoveTypeAt(edge + Point2::right), MoveType::None) << "the neighbouring chunk answers for its own tile";
    // With 16 tiles to a row, one past local (15, 5) is index 5 * 16 + 16 = 96, which is also
    // column 0 of row 6. That is tile (48, 70), the one asked about here, and it must not be
    // slowed.
    EXPECT_EQ(MoveTypeAt(edge + Point2::up + Point2(-15, 0)), MoveType::None) << "nor does a cell wrap to the next row";

    Remove(edge);
    for (const Point2 step : {Point2(), Point2::up})
        EXPECT_EQ(MoveTypeAt(edge + step), MoveType::None) << "a removed shrub keeps no cell";
}

// A cloud comes up near the player, shows in the time its fade speed gives, drifts all the while, and with no time at
// full strength goes at once; it comes again elsewhere after its pause.
TEST_F(Island, ACloudShadowFadesInDriftingAndGoesAfterItsRunTime) {
    Enter();
    IslandStage::ClearTheSky();
    WriteContent("drifting.xml",
                 R"(<Node><CloudUpdater cloud="Cloud" appear-period="1" run-time="0" speed="100" fade-speed="0.5"/>
      <Node name="Cloud" active="false" scale="300 300 1">
        <MeshRenderer mesh="quad" material="shader: Tarvish/World/CloudShadow; _MainTex: world/surfaces/cloud"/>
      </Node></Node>)");
    Node& cloud = *Templates::Instantiate("drifting")->Find("Cloud");
    // The value runs against the visibility: 1 is fully hidden and 0 is full strength.
    const auto hidden = [&] { return cloud.Get<MeshRenderer>()->OwnMaterial()->GetFloat("_AlphaRatio"); };
    RunFrames();
    const Vector3 player = _terrain.PlayerPosition, first = cloud.Position();
    EXPECT_TRUE(cloud.IsActive());
    EXPECT_LE(std::abs(first.x - player.x), 5000);
    EXPECT_LE(std::abs(first.z - player.z), 5000);
    EXPECT_FLOAT_EQ(first.y, player.y) << "it lies at the player's height";
    EXPECT_GE(cloud.LocalScale().x, 300 * 0.8f);
    EXPECT_LE(cloud.LocalScale().x, 300 * 1.2f);

    // A fade speed of 0.5 takes two seconds each way. The cloud is half there after 1 s and at
    // full strength after 2 s; with a run time of 0 it turns back at once and is hidden again
    // after 4 s.
    const std::vector<std::pair<double, float>> fade = {{1, 0.5f}, {2, 0}, {3, 0.5f}, {4, 1}};
    // One frame has already run above, so it is taken off the first wait to keep the later times
    // exact.
    double elapsed = FrameSeconds;
    for (const auto [at, expected] : fade) {
        RunFor(at - elapsed);
        elapsed = at;
        EXPECT_NEAR(hidden(), expected, 0.03) << at << " s";
    }
    const Vector3 last = cloud.Position();
    // At a speed of 100, four seconds make 400 units. The margin covers the first frame, which
    // passed before the starting place was read.
    EXPECT_NEAR(glm::distance(first, last), 400, 10) << "it drifts while it fades in and out";
    EXPECT_FLOAT_EQ(last.y, first.y);

    // The pause takes 1 s, then the cloud fades in for 0.5 s: 1 - 0.5 * 0.5 = 0.75.
    RunFor(1.5);
    EXPECT_NEAR(hidden(), 0.75f, 0.03) << "half a second into its next coming";
    EXPECT_GT(glm::distance(cloud.Position(), last), 100) << "somewhere else";
}

TEST_F(Island, BendsShrubsInAGustAndUnderAWalker) {
    Enter();
    Plant(Entry, Bush);
    auto& shrub = *NaturalAt(Entry)->GetNode()->Get<ShrubComponent>();
    // Bending changes the vertices of the sprite's mesh and leaves its base vertices alone, so the
    // shrub is upright when both are equal.
    const auto isUpright = [&] { return shrub.GetSprite().GetMeshVertices() == shrub.GetSprite().GetBaseVertices(); };
    shrub.Shake(true);
    EXPECT_FALSE(isUpright());
    shrub.Shake(false);
    EXPECT_TRUE(isUpright());

    // The checks fall at 0.8, 1.8 and 6.8 s after the wind rises: before the gust arrives, while
    // it bends the shrub, and after it has passed.
    WindManager::Instance()->RiseWind();
    RunFor(0.8);
    EXPECT_TRUE(isUpright()) << "the gust takes a second to arrive";
    RunFor(1);
    EXPECT_FALSE(isUpright());
    RunFor(5);
    EXPECT_TRUE(isUpright());
}

// The dance hides the natural sprites and shows them again as they were, also when it starts twice; a garden change
// meanwhile shows them at once, and the sprites that stood keep their tiles.
TEST_F(Island, TheDanceHidesTheNaturalSpritesUntilItEndsOrTheGardenChanges) {
    Enter();
    const Point2 west = Entry + Point2::left;
    Plant(west, Boulder);
    // The boulder counts as standing once its node is active, which may take some frames, so the
    // test waits before it hides anything.
    ASSERT_TRUE(RunUntil([&] { return NaturalAt(west) && NaturalAt(west)->GetNode()->IsActive(); }));
    Node& naturals = *_terrain.GetLoadedChunk(EntryChunk)->GetNode()->Find("Natural");
    ASSERT_TRUE(naturals.IsActiveSelf());
    EXPECT_TRUE(_terrain.GetLoadedChunk(EntryChunk)->GetNode()->Find("Grass")->IsActiveSelf());
    _terrain.HideWorldSpritePool();
    _terrain.HideWorldSpritePool();
    EXPECT_FALSE(naturals.IsActiveSelf());
    // One restore undoes two hides. The calls are not counted, and the second hide must not
    // remember the hidden state as the one to go back to.
    _terrain.RestoreWorldSpritePoolVisibility();
    EXPECT_TRUE(naturals.IsActiveSelf());

    _terrain.HideWorldSpritePool();
    Plant(Entry, Boulder);
    RunFrames(3);
    EXPECT_TRUE(naturals.IsActiveSelf());
    ASSERT_TRUE(NaturalAt(Entry) && NaturalAt(west));
    EXPECT_TRUE(NaturalAt(west)->GetNode()->IsActive());
    // The change has already shown the sprites, so a restore that comes afterwards must leave them
    // visible.
    _terrain.RestoreWorldSpritePoolVisibility();
    EXPECT_TRUE(naturals.IsActiveSelf());
}

TEST_F(Island, KeepsThePuddlesOfTheGardenWhenItsGrassLoads) {
    const Point2 puddle = _stage.FindNatural(Puddle);
    _stage.Arrive(puddle);
    _stage.Settle();
    // A puddle comes with the garden's naturals but is kept in the tile's grass slot. The grass is
    // laid later and must not overwrite that slot.
    const Sprite* sprite = _terrain.GetTileObject(puddle)->GrassSprite;
    ASSERT_TRUE(sprite && sprite->GetNode()->IsActive());
    EXPECT_EQ(sprite->Kind(), SpriteObjectType::Puddle);
    EXPECT_EQ(Point2(Util::ClientPositionToTilePosition(sprite->GetNode()->Position())), puddle);
}

TEST_F(Island, FindsWhatIsNearest) {
    Enter();
    const Vector3 here = _terrain.PlayerPosition;
    const Vector3 oak = Util::TilePositionToClientPosition(_stage.FindNatural(Oak), true);
    // The search answers with a client position, the same one that the tile of the nearest match
    // converts to, and not with the object itself.
    EXPECT_EQ(_terrain.GetNearestNaturalObject(std::array{int(Oak)}, here), oak);
    EXPECT_TRUE(_terrain.HasNaturalObjectInSquareRange(std::array{int(Oak)}, oak, 1));
    EXPECT_FALSE(_terrain.HasNaturalObjectInSquareRange(std::array{int(Oak)}, here, 1));
    // Where the island has no such biome, the answer is the zero vector.
    EXPECT_EQ(_terrain.GetNearestBiome(std::array{Biome::Lava}, here), Vector3());

    // The nearest biome is given as a client position, while the water flow is asked for by world
    // position, so it has to be converted in between.
    const Vector3 river = Util::ClientPositionToWorldPosition(_terrain.GetNearestBiome(std::array{Biome::River}, here));
    EXPECT_LT(_terrain.GetWaterFlow(river).x, 0) << "it runs towards the sea";
}

TEST_F(Island, JoinsRoadsAcrossChunks) {
    Display display;
    Enter();
    // Lays a finished piece of road by hand. The tile, the completed state and the kind are set
    // first, because ArtifactPlaced comes last and works with them.
    const auto lay = [&](Point2 tile, const char* kind) {
        auto* artifact = Node::Create("Road")->Add<Artifact>();
        artifact->SetEntity("road", 6001, tile);
        artifact->ArtifactState.BuildingState = Shared::Building::BuildingState::Completed;
        artifact->AddArtifactComponent(std::make_unique<Road>());
        auto* road = artifact->GetArtifactComponent<Road>();
        road->SetTargetSprite(kind);
        road->ArtifactPlaced();
        return road;
    };
    // Two frames pass before the count is read, since a change to a road reaches the mesh on a
    // later frame. The mesh belongs to the grid of the tile's chunk, and the two tiles used below
    // lie in different chunks.
    const auto vertices = [](Point2 tile) {
        RunFrames(2);
        return RoadManager::GetGrid(tile)->RoadMesh().VertexCount();
    };
    // Without the random offset the pivots are exact, so they can be compared with fixed numbers.
    RoadManager::Instance()->RandomOffset = 0;
    const Point2 next = Entry + Point2::right;
    lay(Entry, "road_stone");
    EXPECT_EQ(vertices(Entry), 4);
    EXPECT_EQ(MoveTypeAt(Entry), MoveType::Road);

    Road* neighbour = lay(next, "road_stone");
    // A lone piece is a square of 4 vertices. Linked to its own kind it becomes a strip of five
    // rows of two, which makes 10.
    EXPECT_EQ(vertices(Entry), 10);
    // The pivot of an end is pushed away from its one neighbour: 0.3 of a tile to the west of the
    // centre at 63.5.
    EXPECT_FLOAT_EQ(RoadManager::GetRoad(Entry)->Pivot.x, 63.2f);
    neighbour->SetTargetSprite("road_dirt");
    // A neighbour of another kind is met over the whole way and not half of it: nine rows of two
    // make 18.
    EXPECT_EQ(vertices(Entry), 18);
    neighbour->OnRemoved();
    EXPECT_EQ(std::pair(vertices(Entry), vertices(next)), std::pair(4, 0));
    EXPECT_EQ(MoveTypeAt(next), MoveType::None);

    const Image bare = display.Shoot();
    for (const Point2 tile : {next, Point2(64, 72), Point2(64, 70)}) lay(tile, "road_stone");
    for (const Point2 tile : {Point2(64, 73), Point2(65, 73), Point2(66, 73)}) lay(tile, "road_dirt");
    lay({64, 69}, "road_plank");
    lay({62, 72}, "road_brick");
    RunFrames();
    // Counts pixels close to the colour of the paving before and after, so the check does not
    // depend on the exact outline of the roads.
    constexpr Color Paving = Color::FromRgb(0xb8b4a4);
    EXPECT_GT(CountPixels(display.Shoot("roads"), Paving, 0.1f), CountPixels(bare, Paving, 0.1f) + 10000);
}

// Each piece strays from its tile's centre by its own chunk's hash, whichever chunk's piece was laid first.
TEST_F(Island, JittersARoadAcrossChunksAlikeInEitherOrder) {
    Enter();
    const Point2 west = Entry, east = Entry + Point2::right;
    // The test means something only if the pieces lie in two chunks: tile 63 is in chunk 3 and
    // tile 64 in chunk 4.
    ASSERT_NE(Util::TilePositionToChunkCoords(west), Util::TilePositionToChunkCoords(east));
    const auto lay = [](Point2 tile) {
        auto* artifact = Node::Create("Road")->Add<Artifact>();
        artifact->SetEntity("road", 6001, tile);
        artifact->ArtifactState.BuildingState = Shared::Building::BuildingState::Completed;
        artifact->AddArtifactComponent(std::make_unique<Road>());
        auto* road = artifact->GetArtifactComponent<Road>();
        road->SetTargetSprite("road_stone");
        road->ArtifactPlaced();
        return road;
    };
    std::vector<std::pair<Vector2, Vector2>> pivots;
    for (const auto& order : {std::array{west, east}, std::array{east, west}}) {
        Road* first = lay(order[0]);
        Road* second = lay(order[1]);
        RunFrames(2);
        // The pivots are stored west first in both rounds, whatever the laying order, so the two
        // pairs can be compared directly. Removing the pieces afterwards lets the second round
        // start from empty tiles.
        pivots.emplace_back(RoadManager::GetRoad(west)->Pivot, RoadManager::GetRoad(east)->Pivot);
        first->OnRemoved();
        second->OnRemoved();
    }
    EXPECT_EQ(pivots[0], pivots[1]);
    EXPECT_NE(pivots[0].first.y - 0.5f, float(west.y)) << "it strays";
}

// A cheat of the developers' console lays the roads around the player out afresh after their settings changed.
TEST_F(Island, LaysTheRoadsAroundThePlayerOutAfreshOnRequest) {
    Enter();
    RoadManager::Instance()->RandomOffset = 0;
    const auto lay = [](Point2 tile) {
        auto* artifact = Node::Create("Road")->Add<Artifact>();
        artifact->SetEntity("road", 6001, tile);
        artifact->ArtifactState.BuildingState = Shared::Building::BuildingState::Completed;
        artifact->AddArtifactComponent(std::make_unique<Road>());
        artifact->GetArtifactComponent<Road>()->SetTargetSprite("road_stone");
        artifact->GetArtifactComponent<Road>()->ArtifactPlaced();
    };
    auto& commands = *Node::Create("Commands")->Add<Development::Commands>();
    // Gives the new command component a frame to start before it is used.
    RunFrames(1);
    for (const Point2 tile : {Entry, Entry + Point2::right}) lay(tile);
    RunFrames(2);
    const float laid = RoadManager::GetRoad(Entry)->Pivot.x;

    // A changed setting alone moves nothing, as the next check shows: the pivots are worked out
    // when the roads are laid out and then kept. The x coordinate is compared because the eastern
    // neighbour pushes the pivot along it.
    RoadManager::Instance()->PivotRatio *= 2;
    RunFrames(2);
    ASSERT_EQ(RoadManager::GetRoad(Entry)->Pivot.x, laid);
    commands.Cheat("roads");
    RunFrames(2);
    EXPECT_NE(RoadManager::GetRoad(Entry)->Pivot.x, laid);
}

// Each piece of road reads the part of the mask that its links call for: a lone piece is a square of its own part; an
// end runs its part from the top down, halfway to a neighbour of its kind, where the neighbour's half meets it; a piece
// in a straight runs the stretch's part, from the bottom up on an odd tile; a piece of another kind is met over the
// whole way, fading out.
TEST_F(Island, DrawsEachPieceOfRoadByItsLinks) {
    Enter();
    RoadManager& settings = *RoadManager::Instance();
    settings.RandomOffset = 0;
    const Point2 chunkOrigin = EntryChunk * Util::NumTilesInChunkX;
    // The pieces are tiles 61, 62 and 63, all in the entry's chunk, so one mesh holds them. The
    // middle one has 62 + 71 = 133, an odd sum, which decides the direction in which its mask
    // runs.
    const Point2 west = Entry - Point2(2, 0), middle = Entry + Point2::left, east = Entry;
    ASSERT_EQ(Util::TilePositionToChunkCoords(west), EntryChunk);
    ASSERT_EQ((middle.x + middle.y) % 2, 1);
    const auto lay = [](Point2 tile, const char* kind) {
        auto* artifact = Node::Create("Road")->Add<Artifact>();
        artifact->SetEntity("road", 6001, tile);
        artifact->ArtifactState.BuildingState = Shared::Building::BuildingState::Completed;
        artifact->AddArtifactComponent(std::make_unique<Road>());
        auto* road = artifact->GetArtifactComponent<Road>();
        road->SetTargetSprite(kind);
        road->ArtifactPlaced();
        return road;
    };
    // The reference is taken before the first piece is laid and read after each change, so the
    // grid has to refill this mesh and not swap it for another.
    const Mesh& mesh = RoadManager::GetGrid(Entry)->RoadMesh();
    const auto position = [&](int vertex) { return Vector2(mesh.Positions()[vertex].x, mesh.Positions()[vertex].z); };
    const auto mask = [&](int vertex) { return Vector2(mesh.Uv(0, vertex)); };
    const auto alpha = [&](int vertex) { return mesh.Colors()[vertex].a; };
    // Mesh positions count from the chunk's origin, while pivots are in tiles of the world. A
    // pivot at x 61.5 becomes 61.5 - 48 = 13.5 tiles, then is scaled to units.
    const auto onPivot = [&](Point2 tile) {
        return (RoadManager::GetRoad(tile)->Pivot - chunkOrigin.ToVector2()) * float(Util::SingleTileSize);
    };
    const Rect alone = settings.GetMask(RoadManager::Mask::Alone), edge = settings.GetMask(RoadManager::Mask::Edge),
               link = settings.GetMask(RoadManager::Mask::Link);

    lay(west, "road_dirt");
    RunFrames(2);
    ASSERT_EQ(mesh.VertexCount(), 4);
    const float half = settings.RoadWidth / 2;
    // Vertices 0 and 3 are opposite corners of the square, half a road's width from the pivot on
    // both axes.
    EXPECT_EQ(position(0), onPivot(west) - half);
    EXPECT_EQ(position(3), onPivot(west) + half);
    EXPECT_EQ(std::pair(mask(0), mask(3)), std::pair(alone.Min(), alone.Max()));
    EXPECT_EQ(Vector2(mesh.Uv(1, 0)), settings.GetRoadRect("road_dirt").Min());

    // Rows of two, from the piece's pivot on.
    const int rows = settings.CurveLineCount + 1;
    lay(middle, "road_dirt");
    RunFrames(2);
    // Two half strips of two vertices a row: with a CurveLineCount of 4 that is 5 rows and 20
    // vertices.
    ASSERT_EQ(mesh.VertexCount(), 2 * 2 * rows);
    for (const int first : {0, 2 * rows}) {
        // The mask starts at the top edge of its part and reaches the middle in the last row,
        // since each strip covers half of the way.
        EXPECT_EQ(mask(first), Vector2(edge.X, edge.YMax()));
        EXPECT_EQ(mask(first + 2 * rows - 1), Vector2(edge.XMax(), edge.Center().y));
        EXPECT_EQ(alpha(first + 2 * rows - 1), 1);
    }
    const Vector2 westsMiddle = (position(2 * rows - 2) + position(2 * rows - 1)) / 2.0f;
    EXPECT_NEAR(glm::distance(westsMiddle, (onPivot(west) + onPivot(middle)) / 2.0f), 0, 0.5f);
    // The strips run towards each other, so their left and right sides are swapped where they
    // meet: the last row's first vertex of one lies on the last vertex of the other.
    EXPECT_NEAR(glm::distance(position(2 * rows - 2), position(4 * rows - 1)), 0, 0.5f) << "the halves meet";

    // The middle piece's strips follow the west piece's, towards the east first.
    lay(east, "road_dirt");
    RunFrames(2);
    // The ends have one half strip each and the middle piece has two, so there are four.
    ASSERT_EQ(mesh.VertexCount(), 4 * 2 * rows);
    // The neighbours on both sides push the pivot equally, so it stays at the centre of the tile.
    EXPECT_EQ(RoadManager::GetRoad(middle)->Pivot, middle.ToVector2() + 0.5f);
    for (const int first : {2 * rows, 4 * rows}) {
        EXPECT_EQ(mask(first), link.Min());
        EXPECT_EQ(mask(first + 2 * rows - 1), Vector2(link.XMax(), link.Center().y));
    }

    // Laying another kind on an occupied tile replaces the piece there. The middle piece now has a
    // half strip to the west and a full one to the east.
    lay(east, "road_stone");
    RunFrames(2);
    // A full strip has 2 * 4 + 1 = 9 rows for a CurveLineCount of 4. It starts after the west
    // piece's 10 vertices and ends at 10 + 18 - 1 = 27, and the mesh has 10 + 18 + 10 + 18 = 56.
    const int full = 2 * settings.CurveLineCount + 1, towardsEast = 2 * rows, last = towardsEast + 2 * full - 1;
    ASSERT_EQ(mesh.VertexCount(), 2 * rows + 2 * full + 2 * rows + 2 * full);
    EXPECT_EQ(std::pair(alpha(towardsEast), alpha(last)), std::pair(1.0f, 0.0f));
    // Vertex 10 + 9 = 19 is in row 4 of rows 0 to 8, the middle one. The fade is not linear, as
    // 0.75 is left there and nothing at the end.
    EXPECT_NEAR(alpha(towardsEast + full), 0.75f, 0.01f) << "halfway";
    EXPECT_NEAR(glm::distance((position(last - 1) + position(last)) / 2.0f, onPivot(east)), 0, 0.5f);
}

// Each part of a chunk's ground has a material of the grounds that its tiles show and no other, their weights in its
// first slots; a chunk loaded where another stood leaves the parts that it does not need without a material.
TEST_F(Island, EachPartOfTheGroundReadsOnlyTheGroundsItShows) {
    Enter();
    // The move takes the centre to chunk 5, so chunks are reused in other places and may need
    // fewer parts than before.
    _stage.MoveTo({90, 71});
    _stage.Settle();
    int mixed = 0;
    for (const TerrainChunkBase* chunk : _terrain.Chunks()) {
        const auto* ground = chunk->GetNode()->Get<MeshRenderer>();
        const Mesh& mesh = *ground->GetMesh();
        ASSERT_EQ(ground->Materials().size(), size_t(mesh.SubMeshCount()));
        for (int part = 0; part < mesh.SubMeshCount(); ++part) {
            const Material* material = ground->Materials()[part].get();
            if (mesh.Triangles(part).empty()) {
                EXPECT_FALSE(material);
                continue;
            }
            ASSERT_TRUE(material);
            // Without a TILE keyword the material shows one ground; otherwise the highest number
            // that is set counts.
            int grounds = 1;
            for (int tiles = 2; tiles <= GroundBlend::MaxTileTypes; ++tiles)
                grounds = material->HasKeyword("TILE" + std::to_string(tiles)) ? tiles : grounds;
            mixed += grounds > 1;
            for (int slot = 1; slot <= grounds; ++slot)
                EXPECT_TRUE(material->GetTexture("_TileTex" + std::to_string(slot))) << slot << " of " << grounds;
            // A tile is a quad of its own four corners, and shows each of its part's grounds at one of them at least.
            const std::vector<int>& indices = mesh.Triangles(part);
            for (size_t quad = 0; quad < indices.size(); quad += 6) {
                std::array<float, GroundBlend::MaxTileTypes> shown{};
                for (int corner = 0; corner < 4; ++corner) {
                    // Rounds an index down to the first vertex of its quad: index 14 gives 14 / 4
                    // * 4 = 12, so the corners are 12 to 15.
                    const int vertex = indices[quad] / 4 * 4 + corner;
                    const Color shares = mesh.Colors()[vertex];
                    const Vector4 more = mesh.Uv(1, vertex);
                    // Six weights do not fit into one colour, so the last two are in the second
                    // set of texture coordinates.
                    const float weights[] = {shares.r, shares.g, shares.b, shares.a, more.x, more.y};
                    EXPECT_FLOAT_EQ(std::accumulate(weights, weights + grounds, 0.f), 1);
                    for (int slot = 0; slot < grounds; ++slot) shown[slot] = std::max(shown[slot], weights[slot]);
                }
                // Slots beyond the part's grounds were never written and stay 0. With six slots
                // and two grounds four zeros are expected, and a fifth would be a ground that this
                // tile does not show.
                EXPECT_EQ(std::ranges::count(shown, 0.f) - (GroundBlend::MaxTileTypes - grounds), 0);
            }
        }
    }
    EXPECT_GT(mixed, 0) << "the island's grounds meet somewhere in sight";
}

// A chunk stands each of its landmarks on its tile, turned by twice its rotation in degrees, but leaves those that
// stand for the whole island to the island; a model shown again after the player has been away comes from the pool.
TEST_F(Island, StandsTheLandmarksOfAChunkOnTheirTilesAndLeavesTheIslandsOwn) {
    std::vector<LandmarkInfo> nearby = LandmarkInfo::FromBytes(_stage.Island.Landmarks).value();
    std::erase_if(nearby, [&](const LandmarkInfo& landmark) {
        return landmark.Tile().Distance(Entry) > 16 || TerrainMeta::IsGlobalLandmark(landmark.Id);
    });
    ASSERT_GE(nearby.size(), 3u) << "the island has landmarks near its entry";
    const LandmarkInfo islandWide = nearby.back();
    nearby.pop_back();
    // The last landmark nearby is declared one of the island's own. This has to happen before
    // Enter, because the chunks decide while loading which landmarks to stand.
    TerrainMeta::GlobalLandmarks.push_back(islandWide);
    Enter();
    EXPECT_FALSE(_terrain.GetTileObject(islandWide.Tile())->LandmarkObject);

    // Animals among them walk off their tiles and are made afresh, so only the ones that stand still are measured.
    std::vector<std::pair<LandmarkInfo, const Node*>> still;
    for (const LandmarkInfo& landmark : nearby) {
        const TileObject* tile = _terrain.GetTileObject(landmark.Tile());
        ASSERT_TRUE(tile->LandmarkObject) << landmark.Tile().ToString();
        EXPECT_EQ(tile->LandmarkPoolName, TerrainMeta::GetLandmarkPrefab(landmark.Id));
        const Node& model = *tile->LandmarkObject;
        if (model.Get<ClientAnimalActor>() || model.Get<ClientAnimalGroup>()) continue;
        const Vector3 place = Util::WorldPositionToClientPosition(
            Util::TilePositionToWorldPosition(landmark.Tile(), true) + landmark.Offset());
        EXPECT_NEAR(model.Position().x, place.x, 0.01f);
        EXPECT_NEAR(model.Position().z, place.z, 0.01f);
        // Directions are compared and not angles, so a full turn more or less makes no difference.
        // A stored rotation of 45 stands for 90 degrees.
        const Vector3 ahead = model.Rotation() * Vector3(0, 0, 1);
        const Vector3 turned = AngleAxis(landmark.Rotate * 2.0f, Axis::Up) * Vector3(0, 0, 1);
        EXPECT_NEAR(ahead.x, turned.x, 1e-3f);
        EXPECT_NEAR(ahead.z, turned.z, 1e-3f);
        still.emplace_back(landmark, &model);
    }
    ASSERT_FALSE(still.empty());

    // Chunks give their models back and take them in whatever order they load, so a landmark may come back with
    // another model of its kind: any that stood on a tile before, since the pool keeps all it is given.
    std::set<const Node*> pooled;
    const std::vector<LandmarkInfo> all = LandmarkInfo::FromBytes(_stage.Island.Landmarks).value();
    const auto keepShown = [&] {
        for (const LandmarkInfo& landmark : all) {
            const TileObject* tile = _terrain.GetTileObject(landmark.Tile());
            const Node* model = tile ? tile->LandmarkObject : nullptr;
            if (model && !model->Get<ClientAnimalActor>() && !model->Get<ClientAnimalGroup>()) pooled.insert(model);
        }
    };
    // Collects the models before the player leaves, and again at the far place, where chunks may
    // have taken some from the pool or added new ones.
    keepShown();
    // Tile 63 + 64 = 127 is in chunk 7. The ring around it, 6 to 8, shares nothing with the first
    // one, 2 to 4, so the entry's chunk is certain to be given up.
    _stage.MoveTo({Entry.x + 64.f, float(Entry.y)});
    _stage.Settle();
    ASSERT_FALSE(_terrain.GetLoadedChunk(EntryChunk));
    keepShown();
    _stage.MoveTo(Entry.ToVector2());
    _stage.Settle();
    for (const auto& [landmark, model] : still) {
        const Node* shown = _terrain.GetTileObject(landmark.Tile())->LandmarkObject;
        EXPECT_TRUE(pooled.contains(shown)) << landmark.Tile().ToString() << " taken again from the pool";
    }
    EXPECT_FALSE(_terrain.GetTileObject(islandWide.Tile())->LandmarkObject);
}

// The server names the story's characters, and each stands on its tile of the story island that this one is: the
// last digit of the island's template picks it, and an island outside the five counts as the first. Naming none
// takes both away.
TEST_F(Island, StandsTheStoryCharactersOnTheTilesOfTheirIslandAndTakesThemAwayWhenNoneIsNamed) {
    Enter();
    const auto standing = [] {
        std::set<std::pair<float, float>> places;
        const Node* island = Scene::Find<GlobalLandmarks>()->GetNode();
        for (const ClientInteractionQuest* quest : Scene::FindAll<ClientInteractionQuest>()) {
            const Node& model = *quest->GetNode();
            // The scene may hold other quest characters, so those that do not hang below the
            // island's landmarks are left out.
            if (!model.IsUnder(island)) continue;
            EXPECT_NEAR((model.Rotation() * Axis::Forward).z, -1, 1e-3f) << "turned to face south";
            places.emplace(model.Position().x, model.Position().z);
        }
        return places;
    };
    const auto at = [](Point2 tile) {
        // The centre of a tile in world units, moved into the client's frame: tile 68 gives 200 *
        // 68 + 100 = 13700 before the correction.
        const Vector3 centre = Util::WorldPositionToClientPosition({200.0f * tile.x + 100, 0, 200.0f * tile.y + 100});
        return std::pair(centre.x, centre.z);
    };
    using Shared::Quest::EpicNPCType;
    struct Case {
        const char* TemplateId;
        Point2 K, T;
    } cases[] = {{"story_4", {160, 60}, {155, 60}},
                 {"story_7", {68, 73}, {73, 73}},
                 {"story_1", {68, 73}, {73, 73}},
                 {"story_5", {79, 38}, {79, 43}},
                 {"story_0", {68, 73}, {73, 73}}};
    for (const Case& island : cases) {
        // The region is copied and the shared pointer exchanged, so whoever still holds the old
        // region does not see it change. The new template has to be in place before the message
        // that stands the characters.
        auto region = std::make_shared<Region>(*GameManager::Region);
        region->TemplateId = island.TemplateId;
        GameManager::Region = region;
        Connections::Frontend().PushPacket(
            Messages::AppearEpicNPC{.Npcs = {{.Npc = EpicNPCType::K}, {.Npc = EpicNPCType::T}}});
        ASSERT_TRUE(RunUntil([&] { return standing().size() == 2; })) << island.TemplateId;
        EXPECT_EQ(standing(), (std::set{at(island.K), at(island.T)})) << island.TemplateId;

        // The tiles are emptied before the next case; otherwise the wait for two characters would
        // be met at once by those of the previous island.
        Connections::Frontend().PushPacket(Messages::AppearEpicNPC{});
        RunFrames(2);
        EXPECT_TRUE(standing().empty()) << island.TemplateId;
    }
}

TEST(IslandOnThePCRenderer, ShowsModelsAndNoGrass) {
    struct PCRenderer : Platform_Desktop {
        bool UsePCRenderer() const override { return true; }
    };
    // The platform has to be installed before the stage is created, so that the terrain and its
    // naturals are built for this renderer from the start.
    Platform::Install(std::make_unique<PCRenderer>());
    {
        // The inner scope ends the stage and the display before the platform is replaced again
        // below, since both were made under it.
        Display display;
        IslandStage stage("pe10gr_1", "world/island_pc");
        stage.Arrive();
        stage.Settle();
        display.Shoot("pc_renderer");
        EXPECT_TRUE(Scene::FindAll<Sprite>().empty());

        Plant(Entry, Bush);
        // The cast gives null both when nothing appears in time and when the natural is of another
        // class, so the assertion below covers both.
        auto* bush =
            dynamic_cast<NaturalPrefabObject*>(RunUntil([] { return NaturalAt(Entry); }) ? NaturalAt(Entry) : nullptr);
        ASSERT_TRUE(bush);
        EXPECT_THAT(bush->PoolName, testing::StartsWith("Models/Prop/hq_nature/Shrub/Common/hq_bush_0"));
        // As a model, a bush does not slow the player, unlike the sprite shrub of the same type.
        EXPECT_EQ(MoveTypeAt(Entry), MoveType::None);
        Remove(Entry);
        // The pointer can still be used after the removal because the object goes back to the
        // pool, inactive, and is not destroyed.
        EXPECT_FALSE(bush->GetNode()->IsActive());
        Plant(Entry, Bush);
        EXPECT_EQ(NaturalAt(Entry), bush) << "it comes back from the pool";
    }
    Platform::Install(nullptr);
}

} // namespace
} // namespace Tarvish
