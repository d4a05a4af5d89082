/*
 * Plays the server's part against the client: records go in through the frontend connection, some
 * frames run, and the resulting structures, models, joints, sounds and collisions are checked.
 * Most tests build on a fixture that brings up a stage on the island, and they make their records
 * with a helper that marks a structure as completed. Later records reuse an entity's id, so they
 * change the structure that already stands instead of adding one. Many effects need frames to
 * show, so how many frames run between a record and its check is part of the test. Distances
 * follow from a tile being 200 units wide. The last tests drive the tree of models by itself,
 * through load passes.
 */
#include "actors/ObjectManager.h"
#include "actors/control/HouseRoute.h"
#include "actors/model/costume/CostumableModel.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/ArtifactUtil.h"
#include "actors/structures/StructureRecords.h"
#include "actors/structures/joints/WallJointGrid.h"
#include "actors/structures/joints/WallJointGridManager.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "actors/structures/parts/Farm.h"
#include "actors/structures/parts/FenceAndGate.h"
#include "actors/structures/parts/Mannequin.h"
#include "actors/structures/parts/MessageBoard.h"
#include "actors/structures/parts/Trap.h"
#include "actors/structures/traps/TrapBase.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "core/maths/VectorExtensions.h"
#include "core/scene/Collisions.h"
#include "data/structures/ArtifactPrototypes.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "logic/combat/ArtifactDamageableEntity.h"
#include "logic/combat/DamageableEntities.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/players/Entities.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "render/materials/MeshCloner.h"
#include "support/client/IslandStage.h"
#include "support/engine/Sandbox.h"
#include "world/sprites/Sprite.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Etc::Direction;
using Shared::Etc::Rotation;

// House has the same number as ModularHouse, so AppearFinished gives it plank tiles, wooden
// pillars and walls and a leaf roof. Any other type here gets a single "common" part from its
// blueprint's default look, unless a test overwrites Display.Parts.
constexpr uint16_t House = 6001, Fence = 6010, Gate = 6011, SmallField = 6020, Table = 6041, Cottage = 6160,
                   Gatehouse = 6161;
/// Clear ground beside the entry point.
constexpr Point2 Ground{60, 72};

// The id ends up in the record itself and in its Display and States halves. That is what lets a
// test copy one half, change it and send it alone: the connection still finds the structure it
// belongs to.
Messages::AppearArtifact Appear(std::string id, uint16_t type, Point2 tile, Point2 size = {},
                                std::optional<int> stories = {}, std::optional<int> floor = {}) {
    return AppearFinished(std::move(id), type, tile, size, stories, floor);
}

// What stands on the island stops whoever walks into it: the same sweep of a body's capsule that moves the player, the
// pets and the grazing pets meets walls, pillars, fences, closed gates and furniture, and passes doorways, open gates
// and what one walks on.
Vector3 Middle(Point2 tile) {
    // Neighbouring middles are 200 units apart, so 100 units from a middle is the tile's edge. The
    // checks below that add or subtract 60 stay within the same tile.
    return Terrain::Util::TilePositionToClientPosition(tile, true);
}

/// Whether a body walking from the middle of one tile to that of another is stopped on the way.
bool IsBarred(Point2 from, Point2 to) {
    // The sweep reports what it struck through this argument. Only the yes or no matters here, so
    // the hit is dropped.
    PhysicsHit hit;
    // The sweep takes a start and a displacement, not two end points, hence the subtraction.
    // Swapping the tiles walks the same line the other way.
    return Collisions::CheckCollision(Collisions::CreateCollisionParam(Middle(from), Middle(to) - Middle(from)), false,
                                      hit);
}

// A tile without an object and a tile whose object holds no structure both give null, so a null
// answer means that no structure holds the tile and says nothing about the tile itself.
Artifact* ArtifactOn(Point2 tile) {
    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
    return object ? object->GetArtifact() : nullptr;
}

// Common ground for the structure tests: a stage that has arrived and settled, and short ways to
// send a record and look up what came of it. The tests take their tiles relative to Ground or to
// the figure they add, so the footprints within one test must be kept apart by hand.
class Structures : public testing::Test {
protected:
    Structures() {
        // The three managers are fetched before the stage arrives, and the stage settles last, so
        // a test body starts with all of them present and the arrival behind it.
        ObjectManager::Instance();
        ArtifactManager::Instance();
        WallJointGridManager::Instance();
        _stage.Arrive();
        _stage.Settle();
    }

    // Sends the record, lets three frames pass and hands back the structure by its id. The lookup
    // is dereferenced at once, so the record must lead to a standing structure. Tests that expect
    // none, or that must look before a frame has run, call Handle on the connection themselves.
    Artifact& Receive(const Messages::AppearArtifact& record) {
        Connections::Frontend().Handle(record);
        RunFrames(3);
        return *Manager().Find(record.EntityId);
    }

    // Being static, it can be called from lambdas that capture nothing, as the model counter in
    // the test of structures out of sight does.
    static ArtifactManager& Manager() { return *ArtifactManager::Instance(); }

    /// The keys of the models under a category path, such as "wall/0/South".
    static std::vector<std::string> Keys(ModelComponent& models, const std::string& category) {
        std::vector<std::string> keys;
        // The false asks for the category without making it, so the answer may be null. A missing
        // category and an empty one both yield an empty list.
        if (ModelComponent* node = models.GetCategory(category, false)) {
            for (int index = 0; index < node->Count(); ++index)
                keys.push_back(*static_cast<ModelComponent::Model&>(node->Item(index)).Key);
        }
        return keys;
    }

    // Besides holding the island, its address is what the tests pass as the owner when they add
    // listeners to events.
    IslandStage _stage;
};

TEST_F(Structures, KeepsEachStructureFromItsAppearanceToItsDisappearance) {
    // The listeners write down ids in the order of the events, so the exact lists further down
    // also prove that nothing was announced twice: the second record for "house" adds no second
    // entry.
    std::vector<std::string> added, removed;
    Manager().Added.Add(&_stage, [&](Artifact* artifact) { added.push_back(artifact->EntityId); });
    Manager().Removed.Add(&_stage, [&](Artifact* artifact) { removed.push_back(artifact->EntityId); });

    Artifact& house = Receive(Appear("house", House, Ground, {0, 0}, 1));
    EXPECT_EQ(house.Size, Point2(3, 3)) << "a size of nothing is the blueprint's";
    // With the blueprint's 3 by 3 tiles in place of the empty size, the far corner is two tiles
    // from the near one on both axes. Finding the house there shows that it holds its whole
    // footprint, not just the tile it was placed on.
    EXPECT_EQ(ArtifactOn(Ground + Point2(2, 2)), &house);
    EXPECT_TRUE(house.IsFullyAttached());
    EXPECT_TRUE(house.BuildCompleted());
    EXPECT_EQ(house.GetNode()->Parent(), Manager().GetNode());

    // The same id again moves nothing, but builds a storey on.
    Artifact& again = Receive(Appear("house", House, Ground + Point2(5, 5), {2, 2}, 2));
    EXPECT_EQ(&again, &house);
    EXPECT_EQ(house.WorldTile, Ground);
    EXPECT_EQ(house.Size, Point2(3, 3));
    EXPECT_EQ(house.Stories.Value(), 2);
    // One slot a tile and storey: 3 x 3 x 2 = 18. The size in the second record, 2 by 2, would
    // have given 8.
    EXPECT_EQ(house.GetInteriors()->size(), 18u);

    // Sent without Receive, which would dereference the missing structure.
    Connections::Frontend().Handle(Appear("nothing", 1, Ground + Point2(-3, 0)));
    EXPECT_EQ(Manager().Find("nothing"), nullptr) << "a type without a blueprint makes nothing";

    Connections::Frontend().Handle(Messages::DisappearEntity{.EntityId = "house"});
    RunFrames();
    EXPECT_EQ(Manager().Find("house"), nullptr);
    EXPECT_EQ(ArtifactOn(Ground), nullptr);
    EXPECT_THAT(added, testing::ElementsAre("house"));
    EXPECT_THAT(removed, testing::ElementsAre("house"));

    Receive(Appear("a", Fence, Ground));
    Receive(Appear("b", Fence, Ground + Point2(1, 0)));
    // No frame runs between raising this and the checks, so the manager has to drop its structures
    // within the call. They are announced as removed in the order they came.
    GameManager::Instance()->PreReconnect.Raise();
    EXPECT_TRUE(Manager().GetArtifacts().empty());
    EXPECT_THAT(removed, testing::ElementsAre("house", "a", "b"));
}

// A structure that the server marks dead crashes down in dust where it stood, with a rumble.
TEST_F(Structures, ADestroyedStructureCrashesInDust) {
    // The house has to stand before sounds are listened for, so nothing that its appearance posts
    // gets into the list.
    Artifact& house = Receive(Appear("house", House, Ground, {0, 0}, 1));
    SoundManager::Instance()->Initialize();
    // Waits for the sound banks one frame at a time, giving up after 200 frames. The listener is
    // added only after this wait, so the list starts with what the collapse posts.
    for (int frame = 0; frame < 200 && SoundManager::Instance()->BankLoadState() != SoundBanksLoader::State::Loaded;
         ++frame)
        RunFrames();
    std::vector<std::string> heard;
    Audio::Posted().Add(&_stage, [&](std::string_view event) { heard.emplace_back(event); });
    house.SetDestroyed();
    RunFrames(2);
    EXPECT_THAT(heard, testing::Contains("sfx_structure_collapse"));
    const Node* dust = Scene::FindNamed("FX_Building_Crash_01");
    ASSERT_NE(dust, nullptr);
    EXPECT_TRUE(dust->IsActive());
    // The dust must lie within one unit of the centre of the footprint. For a house of 3 by 3
    // tiles that is 300 units along both axes from its corner, so dust left at the corner would
    // fail.
    EXPECT_LT(glm::distance(dust->Position(), house.Center()), 1.f);
}

// The radii are half the footprint: 2 by 3 tiles of 200 units are 400 by 600, hence 200 and 300.
// The gauge scale is the greatest health over the gauge's maximum, 500 / 1000 = 0.5, while the
// life itself stays the raw 800.
TEST_F(Structures, ItsDamageTargetMeasuresItsFootprintAndDrawsItsLifeAgainstItsHealth) {
    Messages::AppearArtifact record = Appear("table", Table, Ground, {2, 3});
    record.States.Durability = Gauge::Constant(1000, 0, 800);
    record.States.MaxHealth = 500;
    record.States.Level = 3;
    Artifact& table = Receive(record);

    const auto target = Logic::Combat::DamageableEntities::Create(table.GetNode());
    ASSERT_NE(dynamic_cast<ArtifactDamageableEntity*>(target.get()), nullptr);
    EXPECT_EQ(target->XRadius(), 200);
    EXPECT_EQ(target->YRadius(), 300);
    EXPECT_EQ(target->GetEntityId(), "table");
    EXPECT_EQ(target->GetTile(), Ground);
    EXPECT_EQ(target->GetLevel(), 3);
    EXPECT_FLOAT_EQ(target->GetLife().Get(), 800);
    EXPECT_FLOAT_EQ(target->GetGaugeScale(), 0.5f) << "a health of 500 drawn on a gauge of 1000";

    // Changed on the structure after the target was made, so the next check proves that the target
    // reads the live state and keeps no copy. MaxHealth is still 500 here, but without a gauge
    // there is nothing to scale it by and the factor is 1.
    table.ArtifactState.Durability = Gauge();
    EXPECT_EQ(target->GetGaugeScale(), 1) << "without a durability gauge the life is drawn as it is";
}

TEST_F(Structures, SettlesFurnitureIntoTheStoreysOfItsBuilding) {
    // A table that arrives before its building waits, then takes its slot when the building stands.
    Artifact& table = Receive(Appear("table", Table, Ground + Point2(1, 1), {}, {}, 1));
    // Storeys count from zero, so a table on floor 1 belongs to the second storey. It exists as a
    // structure before its building does, but is not attached until it has a slot.
    EXPECT_FALSE(table.IsFullyAttached());
    Artifact& house = Receive(Appear("house", House, Ground, {2, 2}, 2));
    EXPECT_TRUE(table.IsFullyAttached());
    // The slot is looked up by the tile within the building, not on the island: the table's Ground
    // + (1, 1) is tile (1, 1) of a house placed at Ground.
    EXPECT_EQ(house.GetInterior({1, 1}, 1), &table);
    EXPECT_EQ(ArtifactOn(Ground + Point2(1, 1)), &house) << "the building keeps the tile";
    EXPECT_TRUE(table.GetMusicOcclusionState()) << "heard muffled from outside the house";
    EXPECT_FALSE(house.GetMusicOcclusionState());
    EXPECT_EQ(table.GetNode()->Find("site"), nullptr) << "the storey's floor covers the trodden earth of its site";

    // Taking the storey away takes what stood on it.
    Receive(Appear("house", House, Ground, {2, 2}, 1));
    // The same id with one storey fewer leaves 2 x 2 x 1 = 4 slots. The table's slot was on the
    // removed storey, so the manager removes the table too, without a disappearance record for it.
    EXPECT_EQ(house.GetInteriors()->size(), 4u);
    EXPECT_EQ(Manager().Find("table"), nullptr);

    // A wall does not take a tile from the house; a house takes one from a wall.
    Receive(Appear("fence", Fence, Ground));
    // What decides is the kind of structure, not who came first. The fence arrives second and does
    // not get the tile, while the second house below also arrives second and does.
    EXPECT_EQ(ArtifactOn(Ground), &house);
    Artifact& fence = Receive(Appear("fence2", Fence, Ground + Point2(4, 0)));
    EXPECT_NE(fence.GetNode()->Find("site"), nullptr) << "trodden earth under what stands on the ground";
    Artifact& over = Receive(Appear("house2", House, Ground + Point2(4, 0), {1, 1}, 1));
    EXPECT_EQ(ArtifactOn(Ground + Point2(4, 0)), &over);
    // The fence that lost its tile loses its attachment as well.
    EXPECT_FALSE(fence.IsFullyAttached());

    EXPECT_FALSE(Artifact().IsOccupiablePos({0, 0})) << "no storeys, no slots";
}

// The player's prop commands act on what stands where the player does: the furniture of the storey the player is on,
// and the building itself elsewhere.
TEST_F(Structures, ThePlayerFindsThePropOfTheRoomItStandsInBeforeTheBuildings) {
    Receive(Appear("table", Table, Ground + Point2(1, 1), {}, {}, 1));
    Artifact& house = Receive(Appear("house", House, Ground, {2, 2}, 2));
    Artifact& table = *Manager().Find("table");
    ASSERT_EQ(house.GetInterior({1, 1}, 1), &table);
    PlayerBehavior& player = _stage.AddFigure();
    // The four cases are the table's own storey, the storey below it, a tile of the house without
    // furniture, and a tile outside the 2 by 2 footprint. The first finds the table, the next two
    // fall back to the building, and the last finds nothing.
    const struct {
        Point2 Tile;
        int Floor;
        const Artifact* Found;
    } cases[] = {{Ground + Point2(1, 1), 1, &table},
                 {Ground + Point2(1, 1), 0, &house},
                 {Ground, 1, &house},
                 {Ground + Point2(9, 9), 1, nullptr}};
    for (const auto& [tile, floor, found] : cases) {
        player.SetCurrentPosition(Middle(tile));
        player.Floor = static_cast<std::uint8_t>(floor);
        RunFrames(1);
        // Makes sure that the move has reached the player's tile after the one frame. Otherwise
        // the lookup below would be answering for the previous case.
        ASSERT_EQ(player.CurrentTile(), tile);
        EXPECT_EQ(player.GetCurrentTileComponent<Artifact>(), found) << tile.x << "," << tile.y << " floor " << floor;
    }
}

TEST_F(Structures, AHouseBuiltOnItsFloorTilesKeepsNoTroddenEarthUnderThem) {
    Messages::AppearArtifact going = Appear("house", House, Ground, {2, 2}, 1);
    // Appear marks a structure as completed. This sets it back to the state in which the site
    // still shows, and the second record with the same id then completes it.
    going.States.BuildingState = Shared::Building::BuildingState::Built;
    Artifact& house = Receive(going);
    const Node* pad = house.GetNode()->Find("site");
    ASSERT_NE(pad, nullptr) << "the levelled ground shows while the house goes up";
    EXPECT_EQ(pad->Children().size(), 4u) << "a footing a tile";
    Receive(Appear("house", House, Ground, {2, 2}, 1));
    // Once its walls and roof have faded in.
    for (int frame = 0; frame < 100 && house.GetNode()->Find("site"); ++frame) RunFrames();
    // The wait above ends as soon as the pad is gone or after 100 frames, so a pad that stays
    // fails here and does not hang the test.
    EXPECT_EQ(house.GetNode()->Find("site"), nullptr) << "the ground storey's floor covers it, tile for tile";
    Messages::AppearArtifact bare = Appear("house", House, Ground, {2, 2}, 1);
    // Erasing the part takes the floor away while the house stays complete, so the floor tiles,
    // and not the building state, are what keep the pad away.
    bare.Display.Parts.erase("tile");
    Receive(bare);
    EXPECT_NE(house.GetNode()->Find("site"), nullptr) << "a house without floor tiles stands on the trodden earth";
}

// A size with a side under one is no size: the blueprint's own is taken. Without storeys there are no slots at all;
// the first storey of a building makes its slots empty.
TEST_F(Structures, TakesTheBlueprintsSizeForAnEmptyOneAndMakesSlotsForItsStoreys) {
    Artifact& none = Receive(Appear("none", House, Ground, {0, 0}));
    const Point2 own = none.Blueprint.Size();
    ASSERT_TRUE(own.x >= 1 && own.y >= 1);
    EXPECT_EQ(none.Size, own);
    // One side under one is enough to discard the whole size, the good side included.
    EXPECT_EQ(Receive(Appear("flat", House, Ground + Point2(6, 0), {3, 0})).Size, own);
    EXPECT_FALSE(none.IsAvailableInterior());
    EXPECT_EQ(none.GetInterior({0, 0}, 0), nullptr);

    // A storey is what makes slots: 2 x 2 x 1 = 4 here against none above. IsAvailableInterior is
    // false where there are no slots, while HasInterior is false here because the slots that exist
    // are empty.
    Artifact& storeyed = Receive(Appear("storeyed", House, Ground + Point2(0, 6), {2, 2}, 1));
    ASSERT_TRUE(storeyed.GetInteriors());
    EXPECT_EQ(storeyed.GetInteriors()->size(), 4u);
    EXPECT_FALSE(storeyed.HasInterior());
}

TEST_F(Structures, FurnitureKeepsOffTheTilesThatTheBlueprintBans) {
    // The tile a blueprint bans is given unturned, while IsOccupiablePos is asked in the
    // building's turned frame. For 3 by 2 tiles a half turn takes (x, y) to (2 - x, 1 - y), so the
    // ban on (2, 1) falls on (0, 0), and the later one on (0, 0) falls on (2, 1).
    auto record = Appear("house", House, Ground, {3, 2}, 1);
    record.Rotation = Rotation::Half;
    Artifact& house = Receive(record);
    // The bans go into a copy, which leaves the prototype that the blueprint pointed at as it was.
    // The structure then points at the copy, so changing the copy below takes effect without
    // setting the pointer again.
    Yaml::ArtifactPrototype kind = *house.Blueprint.Prototype;
    kind.unoccupiable_tiles = {{2, 1}};
    house.Blueprint.Prototype = &kind;
    // Turned half round, the blueprint's far corner is the building's near one.
    EXPECT_FALSE(house.IsOccupiablePos({0, 0}));
    EXPECT_TRUE(house.IsOccupiablePos({2, 1}));
    EXPECT_TRUE(house.IsOccupiablePos({1, 0}));
    kind.unoccupiable_tiles = {{0, 0}};
    EXPECT_FALSE(house.IsOccupiablePos({2, 1}));
}

TEST_F(Structures, AGateSwingsAsItsStateSays) {
    auto record = Appear("gate", Gate, Ground);
    record.States.GateOpened = true;
    Artifact& gate = Receive(record);
    // The state came with the structure's own record, before there was a leaf to turn. Sixty
    // frames give the model time to load and the gate time to swing.
    RunFrames(60);
    const Node* leaf = gate.GetNode()->FindDescendant("leaf_left");
    ASSERT_NE(leaf, nullptr);
    // Gate alone would name the entity type constant above, so the component's class needs its
    // namespace.
    const auto* anim = gate.GetArtifactComponent<Tarvish::Gate>()->Anim();
    ASSERT_NE(anim, nullptr);
    // A state that came before the model still swings it open, and it stays so.
    const float opened = glm::degrees(glm::angle(leaf->LocalRotation()));
    EXPECT_GT(opened, 60);

    // A state record sent by itself carries the entity's id and is enough to change the gate. The
    // rest of the structure is left alone.
    Messages::ArtifactState shut = record.States;
    shut.GateOpened = false;
    Connections::Frontend().Handle(shut);
    RunFrames(60);
    EXPECT_LT(glm::degrees(glm::angle(leaf->LocalRotation())), 5);
    EXPECT_FALSE(anim->IsPlaying("open_gate"));
}

TEST_F(Structures, ABoardTurnedEitherWayShowsItsWordsAndDrawingTowardsTheCamera) {
    // A board turns two ways: at the second its front looks away from the camera.
    for (const auto turn : {Shared::Etc::Rotation::None, static_cast<Shared::Etc::Rotation>(1)}) {
        // The id carries the turn, so the second round makes a new board instead of updating the
        // first, which would leave its rotation untested.
        auto record = Appear(Concat("board-", static_cast<int>(turn)), 6051, Ground);
        record.Display.Parts = {{"common", "message_board"}};
        record.Rotation = turn;
        Artifact& board = Receive(record);
        RunFrames(30);
        auto* part = board.GetArtifactComponent<MessageBoard>();
        ASSERT_TRUE(part && part->TextBoard() && part->PixelBoard());
        for (const MeshRenderer* surface : {part->TextBoard(), part->PixelBoard()}) {
            const Node& node = *surface->GetNode();
            // The shown side of a surface looks along its local backward axis. The camera's ray
            // runs towards the surface, so a negative dot product means that the two meet head on.
            // A positive one would mean the surface is seen from behind.
            const Vector3 shown = node.Rotation() * -Axis::Forward;
            const Vector3 seen = MainCamera::WorldToScreenRay(node.Position()).Direction;
            EXPECT_LT(glm::dot(shown, seen), 0) << node.Name << " at turn " << static_cast<int>(turn);
        }
        // Both boards use the same tile, so the first has to be gone before the second arrives.
        Manager().Remove(&board);
        RunFrames(3);
    }
}

TEST_F(Structures, ABoardShowsWhatWasWrittenOrDrawnOnIt) {
    auto record = Appear("board", 6051, Ground);
    record.Display.Parts = {{"common", "message_board"}};
    Artifact& board = Receive(record);
    RunFrames(30);
    auto* part = board.GetArtifactComponent<MessageBoard>();
    ASSERT_TRUE(part && part->TextBoard() && part->PixelBoard());
    // Starts from the board's present state and replaces the scribble. The level travels in the
    // same record as a marker: when the picture cannot be read, finding level 7 on the board shows
    // that the remaining fields were still applied.
    const auto scribble = [&](Shared::MessageBoard::Drawing type, Bytes data) {
        Messages::ArtifactState state = board.ArtifactState;
        state.Scribble = Messages::ScribbleContent{.Type = type, .Data = std::move(data)};
        state.Level = 7;
        Connections::Frontend().Handle(state);
        RunFrames();
    };
    // Looks for one pixel more than half opaque in the surface's texture. This tells a drawn text
    // from a blank one without tying the test to the shapes of the letters.
    const auto inked = [](const MeshRenderer& surface) {
        const Image& pixels = surface.SharedMaterial()->MainTexture()->Pixels();
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
                if (pixels.Pixel(x, y).a > 0.5f) return true;
        return false;
    };

    // Blanks in front and a line break at the end are there to be trimmed. The colour marks must
    // survive in Text(), since that is the text as written and not as drawn.
    const std::string words = "  [ff0000]Hello[-] there\n";
    scribble(Shared::MessageBoard::Drawing::Text, Bytes(words.begin(), words.end()));
    EXPECT_EQ(part->Text(), "[ff0000]Hello[-] there") << "trimmed, and kept as it was written";
    EXPECT_TRUE(part->TextBoard()->IsEnabled());
    EXPECT_TRUE(inked(*part->TextBoard()));
    EXPECT_FALSE(part->PixelBoard()->IsEnabled());

    // A picture that cannot be read is left out; the rest of the record stands, and it is not read again.
    scribble(Shared::MessageBoard::Drawing::Canvas, {1, 2, 3});
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("board"));
    EXPECT_EQ(board.ArtifactState.Level, 7);
    EXPECT_FALSE(part->Picture());
    EXPECT_FALSE(part->TextBoard()->IsEnabled());
    // The same three bytes again. The earlier check has already taken the error, so an empty
    // answer now means that unchanged data was not decoded a second time.
    scribble(Shared::MessageBoard::Drawing::Canvas, {1, 2, 3});
    EXPECT_EQ(TakeErrors(), "");

    const std::string png = Image(64, 32, Color(0.2f, 0.4f, 0.8f, 1)).EncodePng();
    scribble(Shared::MessageBoard::Drawing::Canvas, Bytes(png.begin(), png.end()));
    ASSERT_TRUE(part->Picture());
    EXPECT_TRUE(part->PixelBoard()->IsEnabled());
    // A valid picture this time, so it is turned down for its size and not for being unreadable.
    // The 64 by 32 one before it was accepted, and it must not stay on the board once this one is
    // refused.
    const std::string huge = Image(1024, 8, Color(0, 0, 0, 1)).EncodePng();
    scribble(Shared::MessageBoard::Drawing::Canvas, Bytes(huge.begin(), huge.end()));
    EXPECT_FALSE(part->Picture()) << "larger than any board";
    // Takes whatever the refusal logged without judging it.
    TakeErrors();
}

TEST_F(Structures, AMannequinWearsWhatItsDisplayNamesOnItsCanvasFigure) {
    auto record = Appear("mannequin", 6052, Ground);
    // The body is left empty on purpose while the head is set. The two are resolved separately, so
    // an empty body falls back to the bare figure and does not undress the head.
    record.Display.MannequinInfo = Messages::MannequinDisplayInfo{
        .Head = "Models/PC/Male/Head/m_head_strawhat_02.prefab", .Body = "", .HeadColor = {{"c0392b"}}};
    Artifact& mannequin = Receive(record);
    RunFrames(30);
    const CostumableModel* figure = mannequin.GetArtifactComponent<Mannequin>()->Costumable();
    ASSERT_TRUE(figure);
    // Standing still, each part it wears is drawn as a still mesh, posed as its skeleton holds it.
    const auto stillParts = [&] {
        // Counts active parts that have a mesh, adding one for a still mesh and taking off a
        // hundred for a skinned one. Two still parts give 2, but two still parts and a skinned one
        // give -98, so a single part that is still skinned fails the comparison.
        int still = 0;
        for (const SkinnedMeshRenderer* part : MeshCloner::FindSources(*mannequin.GetNode()))
            if (part->GetMesh() && part->GetNode()->IsActive()) still += part->GetMesh()->IsSkinned() ? -100 : 1;
        return still;
    };
    EXPECT_GE(stillParts(), 2) << "the body and the hat";
    // An empty body is the bare canvas figure of the stand's gender, still wearing the hat.
    EXPECT_EQ(figure->GetCostumeName(CostumeType::Body), Mannequin::MaleBareBody);
    EXPECT_THAT(figure->GetCostumeName(CostumeType::Head), testing::HasSubstr("m_head_strawhat_02"));

    // Sends the display alone, with nothing but the mannequin's clothes changed. What the new info
    // leaves out is cleared and not carried over, which is how the hat comes off below.
    const auto dress = [&](std::optional<Messages::MannequinDisplayInfo> info) {
        Messages::ArtifactDisplay display = mannequin.Display;
        display.MannequinInfo = info;
        Connections::Frontend().Handle(display);
        RunFrames(10);
    };
    dress(Messages::MannequinDisplayInfo{.Body = "Models/PC/Male/Body/m_body_farmer.fbx",
                                         .BodyColor = {{"8f9a68", "5c6b40", "a07c50"}}});
    EXPECT_THAT(figure->GetCostumeName(CostumeType::Body), testing::HasSubstr("m_body_farmer"));
    EXPECT_EQ(figure->GetCostumeName(CostumeType::Head), "") << "a display without a head takes the hat off";
    EXPECT_EQ(figure->GetCostumeColor(CostumeType::Body).Count(), 3);
    EXPECT_GE(stillParts(), 1);

    // No info at all ends in the same look as an empty body and an empty head: the bare figure
    // without a hat.
    dress(std::nullopt);
    EXPECT_EQ(figure->GetCostumeName(CostumeType::Body), Mannequin::MaleBareBody);
    EXPECT_EQ(figure->GetCostumeName(CostumeType::Head), "");
}

TEST_F(Structures, ARepairAndACratersOpeningRunTheirTimerOverIt) {
    Artifact& fence = Receive(Appear("fence", Fence, Ground, {1, 1}));
    const double now = Connections::Frontend().GetPredictedServerTime();
    auto state = fence.ArtifactState;
    // Begun ten seconds ago and due in thirty, so the timer has to show the 30 seconds left and
    // not the whole 40. The tolerance of one second covers the frames that run in between.
    state.Repairement = std::pair(now - 10, now + 30);
    Connections::Frontend().Handle(state);
    RunFrames(2);
    ASSERT_TRUE(fence.ArtifactTimer);
    EXPECT_EQ(fence.ArtifactTimer->Subject, "repairment");
    EXPECT_NEAR(fence.ArtifactTimer->Remain(), 30, 1);

    // An opening crater outranks the repair.
    state.Crack = Messages::Crack{.ActivatedSince = now, .ActivatedUntil = now + 60};
    Connections::Frontend().Handle(state);
    RunFrames(2);
    // The repair is still in the state at this point. The subject changes because the crater takes
    // precedence, not because the repair ended.
    EXPECT_EQ(fence.ArtifactTimer->Subject, "crack_activated");

    state.Repairement.reset();
    state.Crack.reset();
    Connections::Frontend().Handle(state);
    RunFrames(2);
    // Either having no timer or keeping a stopped one is accepted, so code that reads the timer
    // has to allow for both.
    EXPECT_TRUE(!fence.ArtifactTimer || fence.ArtifactTimer->IsStop) << "nothing runs any more";
}

TEST_F(Structures, AFieldShowsItsCropItsGrowthItsWaterAndItsFertiliser) {
    auto record = Appear("field", 6020, Ground);
    record.Display.Parts = {{"common", "field_small"}};
    record.Display.Crop = "crop_corn_01";
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Planting and ripening lie 300 seconds either side of now, which puts growth at exactly half,
    // and the water is just short of full. Both are starting points for the steps below.
    record.States.Farming = Messages::Farming{
        .PlantName = std::string("Corn"), .PlantedAt = now - 300, .GrowsUntil = now + 300, .Water = {2.9f, 3}};
    Artifact& field = Receive(record);
    Farm& farm = *field.GetArtifactComponent<Farm>();

    EXPECT_EQ(field.GetName(), "Corn");
    ASSERT_NE(farm.CropSprite(), nullptr);
    EXPECT_EQ(farm.CropSpriteName(), "crop_corn_01");
    EXPECT_TRUE(farm.CropSprite()->GetNode()->IsActive());
    EXPECT_EQ(farm.CropSprite()->Kind(), SpriteObjectType::Shrub);
    const Vector3 cropAt = farm.CropSprite()->GetNode()->LocalPosition();
    // The crop stands in the middle of the field: half of 200 units for each tile of its size, on
    // both axes.
    EXPECT_FLOAT_EQ(cropAt.x, field.Size.x * 100.0f);
    EXPECT_FLOAT_EQ(cropAt.z, field.Size.y * 100.0f);

    // Planted five minutes ago, ripe in five: a ten-minute timer half run.
    const auto timer = farm.GrowTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->IsStop);
    EXPECT_NEAR(timer->Duration(), 600, 1);
    EXPECT_NEAR(timer->Remain(), 300, 1);
    EXPECT_EQ(timer->Subject, "grow");
    EXPECT_EQ(field.Color, Colors::White) << "2.9 of 3 is not watered enough";
    // Half grown, the crop stands at its second stage; it is drawn whole once ripe.
    EXPECT_FLOAT_EQ(farm.CropScale(), Farm::StageScales[1]);
    // Kept to compare with the ripe crop at the end. This is the height at the second stage's
    // scale, not half the final height.
    const float halfHeight = farm.CropSprite()->GetNode()->LocalScale().y;

    // One update of the running field and what must follow from it: Dark for soil that no longer
    // has its plain colour, Smoke for a fertiliser effect.
    struct Step {
        float Water, Fertilized;
        bool Dark, Smoke;
    };
    int smoke = 0;
    for (const Step step :
         {Step{3, 0.99f, true, false}, Step{3, 1, true, true}, Step{3, 1, true, true}, Step{1, 0.5f, false, false}}) {
        // The steps try both thresholds. Water 3 of 3 darkens the soil where 2.9 did not, and a
        // fertilised ratio of 1 smokes where 0.99 does not. The third step repeats the second to
        // show that the effect already running is kept, and the fourth lowers both values to show
        // that soil and smoke go back.
        Messages::ArtifactState state = field.ArtifactState;
        state.Farming->Water = {step.Water, 3};
        state.Farming->FertilizedRatio = step.Fertilized;
        Connections::Frontend().Handle(state);
        RunFrames(2);
        EXPECT_EQ(field.Color == Colors::White, !step.Dark) << step.Water;
        EXPECT_EQ(farm.FertilizedEnough(), step.Smoke) << step.Fertilized;
        // The id is still zero at the first smoking step, so the comparison starts with the
        // second.
        if (step.Smoke && smoke != 0) EXPECT_EQ(farm.FertilizerParticleId(), smoke) << "one smoke, not two";
        if (step.Smoke) smoke = farm.FertilizerParticleId();
        EXPECT_EQ(farm.FertilizerParticleId() != 0, step.Smoke);
        // The same object, not merely an equal timer. An update that leaves the growing time alone
        // must not start the timer afresh.
        EXPECT_EQ(farm.GrowTimer(), timer) << "the running timer keeps its gauge";
    }

    // Grown: the timer stops; harvested: the crop goes.
    Messages::ArtifactState grown = field.ArtifactState;
    grown.Farming->GrowsUntil = now - 1;
    Connections::Frontend().Handle(grown);
    RunFrames(2);
    EXPECT_TRUE(timer->IsStop);
    EXPECT_FLOAT_EQ(farm.CropScale(), 1);
    // The ripe crop has scale 1 and the half-grown one the second stage's scale, so the ripe
    // height times that scale has to give back the height noted earlier.
    EXPECT_NEAR(farm.CropSprite()->GetNode()->LocalScale().y * Farm::StageScales[1], halfHeight, 1e-4f)
        << "the ripe crop stands taller than the growing one";
    Messages::ArtifactDisplay bare = field.Display;
    // An empty crop name hides the sprite's node, and the sprite itself stays available.
    bare.Crop = "";
    Connections::Frontend().Handle(bare);
    RunFrames(2);
    EXPECT_FALSE(farm.CropSprite()->GetNode()->IsActive());
    Messages::ArtifactState unplanted = field.ArtifactState;
    // Without farming the field has no plant to be named after, so its name falls back to its
    // localized one.
    unplanted.Farming.reset();
    Connections::Frontend().Handle(unplanted);
    RunFrames(2);
    EXPECT_EQ(field.GetName(), field.LocalizedName());
}

// From 100 until 400, the time 150 is a sixth of the way and still the first stage, 250 is half
// and the second, 399 the third, and from 400 on the scale is 1. A time before planting, 50,
// counts as the first stage. Planting and ripening at the same moment count as ripe even when now
// is earlier, so growth of no length needs no division.
TEST(FarmGrowth, ACropStandsTallerAtEachStageOfItsGrowth) {
    struct Case {
        double From, Until, Now;
        float Scale;
    };
    for (const Case c :
         {Case{100, 400, 100, Farm::StageScales[0]}, Case{100, 400, 150, Farm::StageScales[0]},
          Case{100, 400, 250, Farm::StageScales[1]}, Case{100, 400, 399, Farm::StageScales[2]}, Case{100, 400, 400, 1},
          Case{100, 400, 900, 1}, Case{400, 400, 100, 1}, Case{100, 400, 50, Farm::StageScales[0]}})
        EXPECT_FLOAT_EQ(Farm::GrowthScale(c.From, c.Until, c.Now), c.Scale)
            << c.From << ".." << c.Until << " at " << c.Now;
}

TEST_F(Structures, ATrapDropsOverACatchAndABreakOutweighsIt) {
    auto record = Appear("trap", 6061, Ground);
    record.Display.Parts = {{"common", "trap_basket"}};
    // The trap state is optional. Setting an empty one gives an armed trap, neither sprung nor
    // broken, and lets the later copies set their flags through it.
    record.States.Trap = Messages::Trap{};
    Artifact& trap = Receive(record);
    RunFrames(30);
    TrapBase* basket = trap.GetArtifactComponent<Trap>()->TrapBase();
    ASSERT_NE(dynamic_cast<TrapBasket*>(basket), nullptr);
    const auto* anim = basket->GetNode()->GetInChildren<AnimationPlayer>(Inactive::Include);
    ASSERT_NE(anim, nullptr);
    const Node* lid = trap.GetNode()->FindDescendant("lid");
    ASSERT_NE(lid, nullptr);
    // Checks the starting pose, without which the shut lid at the end would prove nothing.
    EXPECT_GT(glm::degrees(glm::angle(lid->LocalRotation())), 45) << "armed, it stands propped open";
    SoundManager::Instance()->Initialize();
    for (int frame = 0; frame < 200 && SoundManager::Instance()->BankLoadState() != SoundBanksLoader::State::Loaded;
         ++frame)
        RunFrames();
    std::vector<std::string> heard;
    Audio::Posted().Add(&_stage, [&](std::string_view event) { heard.emplace_back(event); });

    Messages::ArtifactState caught = record.States;
    caught.Trap->Trapped = true;
    Connections::Frontend().Handle(caught);
    RunFrames(5);
    EXPECT_TRUE(anim->IsPlaying("Basket_Close_Looping"));
    // The exact list allows one sound and no more, so neither the arming nor a repeated frame may
    // add to it. It is cleared afterwards so that the break can be checked in the same way.
    EXPECT_THAT(heard, testing::ElementsAre("sfx_trap_basket_shut")) << "the lid drops with a knock";
    heard.clear();

    // Keeps the catch set and adds the break. With both flags up, the animation and the sound of
    // the break win, and the looping one of the catch has to stop.
    Messages::ArtifactState both = caught;
    both.Trap->Broken = true;
    Connections::Frontend().Handle(both);
    RunFrames(2);
    EXPECT_TRUE(anim->IsPlaying("Basket_Close")) << "a broken trap shuts, whatever it caught";
    EXPECT_FALSE(anim->IsPlaying("Basket_Close_Looping"));
    EXPECT_THAT(heard, testing::ElementsAre("sfx_trap_basket_break")) << "and it cracks as it gives way";
    RunFrames(30);
    EXPECT_LT(glm::degrees(glm::angle(lid->LocalRotation())), 5);
}

TEST_F(Structures, ATrapReactsAtTheTimeTheServerGaveForIt) {
    auto record = Appear("trap", 6061, Ground);
    record.Display.Parts = {{"common", "trap_basket"}};
    record.States.Trap = Messages::Trap{};
    Artifact& trap = Receive(record);
    RunFrames(30);
    TrapBase* basket = trap.GetArtifactComponent<Trap>()->TrapBase();
    ASSERT_NE(basket, nullptr);
    const auto* anim = basket->GetNode()->GetInChildren<AnimationPlayer>(Inactive::Include);
    ASSERT_NE(anim, nullptr);

    Messages::ArtifactState caught = record.States;
    caught.Trap->Trapped = true;
    // The message carries a time two seconds ahead of the buffered server clock. Running 1.8
    // seconds stops short of it and 0.4 more passes it, at 2.2, so the checks stand on either side
    // of the due moment.
    Connections::Frontend().Handle(caught, {.Time = Connections::Frontend().GetBufferedServerTime() + 2});
    RunFor(1.8);
    EXPECT_FALSE(anim->IsPlaying("Basket_Close_Looping")) << "not before the catch's time";
    RunFor(0.4);
    EXPECT_TRUE(anim->IsPlaying("Basket_Close_Looping")) << "two seconds later";

    Messages::ArtifactState broken = caught;
    broken.Trap->Broken = true;
    // Five seconds in the past: there is nothing to wait for, so two frames are enough to see it.
    Connections::Frontend().Handle(broken, {.Time = Connections::Frontend().GetBufferedServerTime() - 5});
    RunFrames(2);
    EXPECT_TRUE(anim->IsPlaying("Basket_Close")) << "a break whose time has passed plays at once";
}

TEST_F(Structures, APlayerWhoWalksIntoAHouseIsIndoors) {
    PlayerBehavior& player = _stage.AddFigure();
    const Point2 standing = player.CurrentTile();
    // Placed one tile back on both axes and three tiles wide, the house has the player's tile as
    // its middle. The house arrives around a player who is already there, so being indoors cannot
    // depend on the player crossing a doorway.
    Artifact& house = Receive(Appear("house", House, standing - Point2(1, 1), {3, 3}, 1));
    RunFrames(3);
    auto* part = house.GetArtifactComponent<EnterableArtifact>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Visible, EnterableArtifact::VisibleState::PlayerInside);
    EXPECT_TRUE(part->LocalPlayerIsInHere());
    EXPECT_TRUE(player.IsIndoor());
    EXPECT_TRUE(TerrainBase::Instance()->GetTileObject(standing)->IsIndoor);

    // The house reaches one tile beyond the starting tile, so six tiles along x is well outside
    // it. The added half puts the player in the middle of the tile.
    _stage.MoveTo((standing + Point2(6, 0)).ToVector2() + 0.5f);
    RunFrames(3);
    EXPECT_EQ(part->Visible, EnterableArtifact::VisibleState::Normal);
    EXPECT_FALSE(part->LocalPlayerIsInHere());
    EXPECT_FALSE(player.IsIndoor());
}

TEST_F(Structures, AFloorChangedInTheStepOntoAnotherTileOfTheBuildingIsHeard) {
    PlayerBehavior& player = _stage.AddFigure();
    const Point2 standing = player.CurrentTile();
    auto record = Appear("terrace", House, standing - Point2(1, 1), {3, 3}, 2);
    // Without a roof the upper of the two storeys is open, so the same tiles count as inside on
    // floor 0 and outside on floor 1.
    record.HasRoof = false;
    Artifact& house = Receive(record);
    RunFrames(3);
    auto* part = house.GetArtifactComponent<EnterableArtifact>();
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->Visible, EnterableArtifact::VisibleState::PlayerInside);

    // Up the stairs onto the open top storey: a new tile of the same building and a new floor in one frame.
    _stage.MoveTo((standing + Point2(1, 0)).ToVector2() + 0.5f);
    // Set before any frame runs, so the tile and the floor change together. If the building were
    // only checked on entering or leaving it, this step would go unnoticed.
    player.Floor = 1;
    RunFrames(3);
    EXPECT_EQ(part->Visible, EnterableArtifact::VisibleState::Normal) << "on the terrace, not inside";
    EXPECT_FALSE(player.IsIndoor());
}

TEST_F(Structures, BuildsAModularBuildingFromItsParts) {
    auto record = Appear("house", House, Ground, {3, 2}, 2);
    // Add-ons are keyed by wall slot, counted round the outline. On 3 by 2 tiles slots 0 to 2 are
    // the south-east side, 3 and 4 the north-east, 5 to 7 the north-west counted back, and 8 and 9
    // the south-west. Slot 1 is therefore "1,0:SouthEast" and slot 6 is "1,1:NorthWest", the keys
    // looked up below.
    record.Display.AddOns = {{1, {"door_plank", "door"}},
                             {0, {"", "empty_door"}},
                             {6, {"window_lattice", "window"}},
                             {2, {"window_lattice", "window"}}};
    Artifact& house = Receive(record);
    RunFrames(10);
    ModelComponent& models = *house.Models;

    EXPECT_THAT(Keys(models, "tile/1"), testing::SizeIs(6));
    EXPECT_THAT(Keys(models, "roof"), testing::ElementsAre("start", "end", "center_0"));
    // A roof of three tiles is a start, one centre piece and an end, at the tiles' middles of 100,
    // 300 and 500 along x. The 200 in z is half the depth of two tiles. The end piece is turned by
    // 180 degrees to face outwards.
    EXPECT_EQ(models.GetModel("roof", "start").GetPosition(), Vector3(100, 200, 200));
    EXPECT_EQ(models.GetModel("roof", "center_0").GetPosition(), Vector3(300, 200, 200));
    EXPECT_EQ(models.GetModel("roof", "end").GetPosition(), Vector3(500, 200, 200));
    EXPECT_EQ(models.GetModel("roof", "end").GetAngle(), Vector3(0, 180, 0));
    EXPECT_FLOAT_EQ(models.GetModel("pillar", "South").GetScale().y, 1.7f);
    // Both ends of the roof reach out over the gable walls, and close the roof with a gable.
    const auto inHouse = [&](const std::string& key) {
        // Gives a roof piece's bounds in the house's own frame, going from the mesh to the world
        // and from there into the house. This way the walls lie at 0 and 600 along x wherever the
        // house stands. A piece without a mesh gives default bounds.
        const Node* piece = models.GetModel("roof", key).GetObject();
        const auto* renderer = piece ? piece->GetInChildren<MeshRenderer>() : nullptr;
        if (!renderer || !renderer->GetMesh()) return Bounds{};
        return renderer->GetMesh()->LocalBounds().Transformed(house.GetNode()->WorldToLocal() *
                                                              renderer->GetNode()->LocalToWorld());
    };
    EXPECT_LT(inHouse("start").Min.x, -10) << "overhangs the west wall";
    EXPECT_GT(inHouse("end").Max.x, 610) << "overhangs the east wall";

    // The empty doorway leaves the slot open, with its shadow; the door replaces the wall with its own model.
    const std::string doorway = "0,0:SouthEast", door = "1,0:SouthEast";
    // Slot 0 names an empty model, which clears the opening: neither a wall nor an add-on stands
    // there, but the decoration for the floor shadow does. In slot 1 the door fills the add-on and
    // has a decoration of its own.
    EXPECT_TRUE(models.GetModel("wall/0/South", doorway).IsNull());
    EXPECT_TRUE(models.GetModel("wall/0/Southaddon", doorway).IsNull());
    EXPECT_EQ(models.GetModel("wall/0/addonDeco", doorway).GetPosition(), Vector3(100, 0, 0));
    EXPECT_FALSE(models.GetModel("wall/0/Southaddon", door).IsNull());
    EXPECT_EQ(models.GetModel("wall/0/addonDeco", door).GetPosition(), Vector3(300, 0, 20));
    // A window on the north side glows out into the night and casts no shadow inside; one on the south the reverse.
    const auto deco = [&](const std::string& key) {
        return static_cast<ModelComponent::Model&>(models.GetModel("wall/0/addonDeco", key)).ModelPath;
    };
    EXPECT_THAT(deco("1,1:NorthWest"), testing::EndsWith("FX_Prop_Window_Bloom_01.prefab"));
    EXPECT_THAT(deco("2,0:SouthEast"), testing::HasSubstr("shadow_01_inner"));
    // The outline of 3 by 2 tiles has ten walls to a storey, of which the South and North
    // categories hold five each.
    EXPECT_THAT(Keys(models, "wall/1/South"), testing::SizeIs(5));
    EXPECT_THAT(Keys(models, "wall/1/North"), testing::SizeIs(5));
    for (int index = 0; index < models.GetCategory("wall/0/South", false)->Count(); ++index)
        EXPECT_NE(models.GetCategory("wall/0/South", false)->Item(index).GetObject(), nullptr) << "loaded";

    // A display without a single part leaves the models as they are.
    EXPECT_FALSE(ModularArtifact::FillModels(nullptr, models, Messages::ArtifactDisplay{}, {3, 2}, 2, true, {}));
    // The upper floor still has its six tiles, so the refused call above has not emptied or
    // rebuilt anything.
    EXPECT_THAT(Keys(models, "tile/1"), testing::SizeIs(6));

    // Without a roof the top storey is an open terrace.
    ModelComponent preview(house.GetNode(), 0);
    // Built straight into a tree of its own, with no structure behind it. The pivot of a half on
    // both axes puts the origin in the middle of the footprint, so tile (0, 0) moves from (100,
    // 100) to (100 - 300, 100 - 200), which is (-200, -100).
    ModularArtifact::FillModels(nullptr, preview, record.Display, {3, 2}, 3, false, {0.5f, 0.5f});
    EXPECT_THAT(Keys(preview, "roof"), testing::IsEmpty());
    // Three storeys without a roof have walls on the lower two, since the third is the terrace.
    EXPECT_EQ(preview.GetCategory("wall", false)->ChildCount(), 2);
    EXPECT_FLOAT_EQ(preview.GetModel("pillar", "West").GetScale().y, 1.5f);
    EXPECT_EQ(preview.GetModel("tile/0", "0,0").GetPosition(), Vector3(-200, 0, -100));
}

TEST_F(Structures, ShowsNoStructureLargerOrHigherThanAnyThatIsBuilt) {
    // One case each for too wide, just too many storeys and absurdly many. The record is refused
    // outright and not trimmed to fit, so no structure of that id may exist afterwards.
    for (const auto& [size, stories] : {std::pair{Point2(40'000, 2), 1}, {Point2(2, 33), 1}, {Point2(3, 2), 100'000}}) {
        Connections::Frontend().Handle(Appear("giant", House, Ground, size, stories));
        RunFrames(2);
        EXPECT_EQ(Manager().Find("giant"), nullptr) << size.x << " by " << size.y << ", " << stories;
    }
    // 32 tiles by 10 storeys is accepted. The oversized update that follows is refused as a whole
    // and must leave the standing house untouched.
    const Artifact& house = Receive(Appear("house", House, Ground, {32, 2}, 10));
    Connections::Frontend().Handle(Appear("house", House, Ground, {32, 2}, 100'000));
    RunFrames(2);
    EXPECT_EQ(house.Stories.Value(), 10) << "the house kept its storeys";
}

TEST_F(Structures, ThoseOutOfSightMakeTheirModelsInTheFramesAfter) {
    const Point2 here =
        Point2(glm::floor(Terrain::Util::ClientPositionToTilePosition(_stage.Terrain().PlayerPosition)));
    const auto models = [](const std::string& id) { return Manager().Find(id)->Models->Count(); };
    // Offsets from the player's own tile. Twelve tiles off on both axes still counts as in sight,
    // while 14, 15, 16 and 20 tiles along one axis do not.
    const std::vector<std::pair<std::string, Point2>> placed{
        {"near", here + Point2(3, 0)},      {"edge", here + Point2(-12, 12)}, {"far", here + Point2(14, 0)},
        {"farther", here + Point2(0, -20)}, {"gone", here + Point2(16, 3)},   {"told", here + Point2(-15, -2)}};
    // Handled directly, since Receive would run frames and the waiting structures would already
    // have their models by the time of the checks.
    for (const auto& [id, tile] : placed) Connections::Frontend().Handle(Appear(id, Table, tile));

    // Before any frame: every structure is known, with the display it was sent, but only those in sight have models.
    for (const auto& [id, tile] : placed) {
        const Artifact* artifact = Manager().Find(id);
        ASSERT_NE(artifact, nullptr) << id;
        EXPECT_EQ(artifact->Display.EntityId, id);
        EXPECT_EQ(artifact->IsDisplayShown(), id == "near" || id == "edge") << id;
    }
    EXPECT_GT(models("near"), 0);
    EXPECT_EQ(models("far"), 0);

    // A display record of its own shows a waiting structure at once; one that goes while waiting is simply gone.
    Messages::ArtifactDisplay display = Appear("told", Table, {}).Display;
    // The condition differs from the one the structure came with, so the check below shows that
    // the new display was used and not the one kept waiting.
    display.Condition = Shared::Building::Condition::Broken;
    Connections::Frontend().Handle(display);
    EXPECT_TRUE(Manager().Find("told")->IsDisplayShown());
    EXPECT_EQ(Manager().Find("told")->Condition, Shared::Building::Condition::Broken);
    Connections::Frontend().Handle(Messages::DisappearEntity{.EntityId = "gone"});

    RunFrames(3);
    for (const std::string id : {"near", "edge", "far", "farther", "told"}) {
        EXPECT_TRUE(Manager().Find(id)->IsDisplayShown()) << id;
        // All of these are the same type, so those that waited must end with as many models as the
        // one that was shown at once.
        EXPECT_EQ(models(id), models("near")) << id;
    }
    EXPECT_EQ(Manager().Find("gone"), nullptr);

    // Structures that the game makes itself show at once wherever they stand.
    Manager().AddArtifact(Appear("own", Table, here + Point2(0, 20)));
    EXPECT_TRUE(Manager().Find("own")->IsDisplayShown());
}

TEST_F(Structures, AHouseLetsOneInByItsDoorwayAndNowhereElse) {
    auto record = Appear("house", House, Ground, {3, 2}, 1);
    // Slot 1 is the south-east wall of tile (1, 0), so the door is in the middle of the front and
    // the other nine slots keep plain walls.
    record.Display.AddOns = {{1, {"door_plank", "door"}}};
    Receive(record);
    RunFrames(10);
    // The same kind of walk on open ground. If this one were stopped, the barred results below
    // would not have to come from the house.
    ASSERT_FALSE(IsBarred(Ground - Point2(0, 2), Ground - Point2(0, 1))) << "nothing stands outside";

    const Point2 south{0, -1};
    EXPECT_FALSE(IsBarred(Ground + Point2(1, 0) + south, Ground + Point2(1, 0))) << "through the door";
    EXPECT_TRUE(IsBarred(Ground + south, Ground)) << "a wall";
    EXPECT_TRUE(IsBarred(Ground + Point2(2, 0) + south, Ground + Point2(2, 0))) << "a wall";
    EXPECT_TRUE(IsBarred(Ground - Point2(1, 0), Ground)) << "the west wall";
    EXPECT_FALSE(IsBarred(Ground, Ground + Point2(2, 1))) << "across its floor inside";
    // The walk starts at (300, 100) in the house's frame and ends at (700, -500), so it meets the
    // front at about x = 367. That is still on the door's tile, which runs from 200 to 400, but
    // too near its corner for the body to pass.
    EXPECT_TRUE(IsBarred(Ground + Point2(1, 0), Ground + Point2(1, 0) + south * 3 + Point2(2, 0)))
        << "out through the pillar at the corner";
}

TEST_F(Structures, TheHousesOfAFixedShapeLetOneInByTheirDoorwaysAlone) {
    // Unturned, a cottage's door is on the right of its front, at the south; a gatehouse is open at both ends, along x.
    struct Case {
        // Ways are pairs of tile offsets, start first, from the tile the building is placed on.
        // Those in Open must be free from end to end and those in Barred must be stopped.
        uint16_t Type;
        std::vector<std::pair<Point2, Point2>> Open, Barred;
    };
    const std::vector<Case> cases{
        {Cottage,
         {{{1, -1}, {1, 0}}, {{0, 0}, {1, 1}}},
         {{{0, -1}, {0, 0}},
          {{-1, 0}, {0, 0}},
          {{-1, 1}, {0, 1}},
          {{2, 0}, {1, 0}},
          {{2, 1}, {1, 1}},
          {{0, 2}, {0, 1}},
          {{1, 2}, {1, 1}}}},
        {Gatehouse,
         {{{-1, 0}, {0, 0}}, {{-1, 1}, {0, 1}}, {{2, 0}, {1, 0}}, {{2, 1}, {1, 1}}, {{-1, 0}, {2, 0}}},
         {{{0, -1}, {0, 0}}, {{1, -1}, {1, 0}}, {{0, 2}, {0, 1}}, {{1, 2}, {1, 1}}}},
    };
    for (const Case& house : cases) {
        Receive(Appear("house", house.Type, Ground));
        RunFrames(10);
        for (const auto& [from, to] : house.Open)
            EXPECT_FALSE(IsBarred(Ground + from, Ground + to))
                << house.Type << " " << from.ToString() << " to " << to.ToString();
        for (const auto& [from, to] : house.Barred)
            EXPECT_TRUE(IsBarred(Ground + from, Ground + to))
                << house.Type << " " << from.ToString() << " to " << to.ToString();
        // The next type reuses this id and tile. Without the removal its record would be taken as
        // an update of the building that already stands.
        Connections::Frontend().Handle(Messages::DisappearEntity{.EntityId = "house"});
        RunFrames(3);
    }
}

// A walk to a point takes the doorways of the houses at either end and goes round the walls between: every leg of it
// is free, where the straight way would have met a wall.
TEST_F(Structures, AWalkLeavesAndEntersAHouseByItsDoorwayAndGoesRoundItsWalls) {
    Receive(Appear("cottage", Cottage, Ground));
    RunFrames(10);
    const Point2 inside = Ground + Point2(0, 1), door = Ground + Point2(1, -1);
    // Sweeps the route leg by leg, each starting where the last one ended. The points are brought
    // to the height of the start, so a difference in height cannot tilt a leg into the ground. An
    // empty route counts as free, which is why the size or the last point is checked where that
    // matters.
    const auto isFree = [](Vector3 from, const std::vector<Vector3>& way) {
        for (const Vector3& point : way) {
            PhysicsHit hit;
            const Vector3 to = WithY(point, from.y);
            if (Collisions::CheckCollision(Collisions::CreateCollisionParam(from, to - from), false, hit)) return false;
            from = to;
        }
        return true;
    };
    // A tile counts as passed when a point of the route lies within one unit of its middle. A leg
    // that merely crosses the tile does not count.
    const auto passes = [](const std::vector<Vector3>& way, Point2 tile) {
        return std::ranges::any_of(way, [&](Vector3 point) { return glm::distance(point, Middle(tile)) < 1; });
    };

    for (const Point2 outside :
         {Ground + Point2(3, 0), Ground + Point2(0, 3), Ground + Point2(-2, 1), Ground + Point2(1, -3)}) {
        // One goal on each side of the cottage. On the way out the route has to touch the tile
        // before the door, and on the way in the tile behind it, so both sides of the doorway are
        // covered.
        const std::vector<Vector3> out = HouseRoute::Plan(Middle(inside), Middle(outside));
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), Middle(outside));
        EXPECT_TRUE(passes(out, door)) << "out by the door to " << outside.ToString();
        EXPECT_TRUE(isFree(Middle(inside), out)) << "out to " << outside.ToString();

        const std::vector<Vector3> in = HouseRoute::Plan(Middle(outside), Middle(inside));
        EXPECT_TRUE(passes(in, Ground + Point2(1, 0))) << "in by the door from " << outside.ToString();
        EXPECT_TRUE(isFree(Middle(outside), in)) << "in from " << outside.ToString();
    }
    // Shows that the direct way is really blocked. Otherwise a route straight through would pass
    // the checks that follow.
    ASSERT_TRUE(IsBarred(Ground + Point2(0, 3), Ground + Point2(0, -2))) << "the straight way past";
    // A route leaves out its start and ends with its goal, so more than one point means at least
    // one corner on the way. The two free walks below give just their goal.
    const std::vector<Vector3> past = HouseRoute::Plan(Middle(Ground + Point2(0, 3)), Middle(Ground + Point2(0, -2)));
    EXPECT_GT(past.size(), 1u) << "round the cottage that stands between";
    EXPECT_TRUE(isFree(Middle(Ground + Point2(0, 3)), past));

    const std::vector<Vector3> within = HouseRoute::Plan(Middle(inside), Middle(Ground + Point2(1, 0)));
    EXPECT_EQ(within, std::vector{Middle(Ground + Point2(1, 0))}) << "straight across its floor";
    const std::vector<Vector3> open = HouseRoute::Plan(Middle(Ground + Point2(4, 0)), Middle(Ground + Point2(4, 4)));
    EXPECT_EQ(open, std::vector{Middle(Ground + Point2(4, 4))}) << "nothing in the way";

    // Another cottage that touches its front left corner shuts the near way round: the walk goes round the far side.
    Receive(Appear("neighbour", Cottage, Ground - Point2(2, 2)));
    RunFrames(10);
    const std::vector<Vector3> round = HouseRoute::Plan(Middle(door), Middle(Ground + Point2(-2, 1)));
    // The neighbour covers the tiles from (-2, -2) to (-1, -1) and meets the cottage at the corner
    // of tile (0, 0), leaving no gap between them. The corners of the route must also lie outside
    // both houses, since a way through the cottage would be no way round.
    EXPECT_TRUE(isFree(Middle(door), round));
    EXPECT_TRUE(std::ranges::none_of(round, [](Vector3 point) { return HouseRoute::HouseAt(point) != nullptr; }))
        << "by no corner inside either";
}

// Something put up where the player stands moves them to the nearest tile that they can walk to: inside a cottage,
// one of its own floor past what stands there, never through its wall; walled in by the footprint, nowhere.
TEST_F(Structures, APlayerSteppingAsideStaysInTheRoomAndPassesWhatStands) {
    Receive(Appear("cottage", Cottage, Ground));
    Receive(Appear("table", Table, Ground + Point2(1, 0)));
    RunFrames(10);
    // Still on tile (0, 0), but 60 units towards the wall, so the nearest tile as the crow flies
    // is the one outside. The answer has to be (0, 1), which lies inside.
    const Vector3 nearTheWestWall = Middle(Ground) - Vector3(60, 0, 0);
    EXPECT_EQ(HouseRoute::StepAside(nearTheWestWall, Ground, {1, 1}), Middle(Ground + Point2(0, 1)))
        << "along the floor, the table's tile taken";
    // The footprint takes (0, 0) and (0, 1) and the table holds (1, 0), so of the four tiles of
    // the room (1, 1) is left. It is reached at a slant, past the table.
    EXPECT_EQ(HouseRoute::StepAside(Middle(Ground), Ground, {1, 2}), Middle(Ground + Point2(1, 1)))
        << "across the room, round the table";
    Receive(Appear("table2", Table, Ground + Point2(1, 1)));
    RunFrames(10);
    // With the last tile taken there is no answer, not even one outside the door. The caller has
    // to handle a player who cannot be moved.
    EXPECT_EQ(HouseRoute::StepAside(Middle(Ground), Ground, {1, 2}), std::nullopt) << "the rest of the room taken";
    EXPECT_EQ(HouseRoute::StepAside(Middle(Ground), Ground, {2, 2}), std::nullopt) << "the whole room";

    const Point2 open = Ground + Point2(5, 0);
    EXPECT_EQ(HouseRoute::StepAside(Middle(open) - Vector3(60, 0, 0), open, {1, 1}), Middle(open - Point2(1, 0)))
        << "out in the open, to the nearest side";
    // The tiles to the left and to the right are equally far from the middle of this one, but the
    // left one is inside the cottage behind its wall, so the right one must be chosen.
    EXPECT_EQ(HouseRoute::StepAside(Middle(Ground + Point2(2, 0)), Ground + Point2(2, 0), {1, 1}),
              Middle(Ground + Point2(3, 0)))
        << "beside the cottage, not into it";
}

// The bath hut is walked into by its open front and left, between its tub, its bucket and its bench, and its screens
// stop whoever comes from behind or from the right; the harbour's pier and the raft stop whoever walks into them.
TEST_F(Structures, TheBathHutHarbourAndRaftStandInTheWayWhereTheyAreDrawn) {
    constexpr uint16_t Harbour = 6063, Raft = 6064, BathHut = 6320;
    // A point in the frame of a structure of two by two tiles at the ground tile, unturned.
    const auto at = [](float x, float z) { return Middle(Ground) + Vector3(100 + x, 0, 100 + z); };
    // The same sweep as IsBarred, but between free points, because the gaps between the
    // furnishings are narrower than a tile.
    const auto barred = [](Vector3 from, Vector3 to) {
        PhysicsHit hit;
        return Collisions::CheckCollision(Collisions::CreateCollisionParam(from, to - from), false, hit);
    };
    // One walk in that frame, where x grows to the right and z towards the back. The centre of the
    // footprint is the origin and its edges lie 200 units away.
    struct Way {
        Vector2 From, To;
        bool Barred;
        const char* What;
    };
    // Each structure has walks that must be stopped and walks that must not. A start at 300 or 400
    // is outside the footprint, so the body comes in from clear ground. For the harbour and the
    // raft, the free walk passes a hundred units beside the footprint.
    const std::vector<std::pair<uint16_t, std::vector<Way>>> cases{
        {BathHut,
         {{{-300, 30}, {100, 30}, false, "in from the left, under the roof"},
          {{-50, -300}, {-50, 30}, false, "in from the front, between the bucket and the tub"},
          {{0, 300}, {0, 30}, true, "through the screen behind"},
          {{300, 100}, {100, 100}, true, "through the screen on the right"},
          {{100, -300}, {100, 30}, true, "through the tub"},
          {{-300, 110}, {100, 110}, true, "across the bench"}}},
        {Harbour, {{{0, -400}, {0, 0}, true, "onto the pier"}, {{-300, -400}, {-300, 400}, false, "past the pier"}}},
        {Raft, {{{-400, 0}, {0, 0}, true, "onto the raft"}, {{-300, -400}, {-300, 400}, false, "past the raft"}}},
    };
    for (const auto& [type, ways] : cases) {
        Receive(Appear("facility", type, Ground));
        RunFrames(10);
        for (const Way& way : ways)
            EXPECT_EQ(barred(at(way.From.x, way.From.y), at(way.To.x, way.To.y)), way.Barred)
                << type << " " << way.What;
        Connections::Frontend().Handle(Messages::DisappearEntity{.EntityId = "facility"});
        RunFrames(3);
    }
}

TEST_F(Structures, FurnitureAndFencesStandInTheWayAndAFieldIsWalkedOver) {
    Receive(Appear("table", Table, Ground));
    RunFrames(10);
    // From the tile before it to a tile beyond, so the body has to cross the whole of the tile on
    // which the table stands.
    EXPECT_TRUE(IsBarred(Ground - Point2(1, 0), Ground + Point2(1, 0))) << "a table";

    Receive(Appear("field", SmallField, Ground + Point2(0, 4)));
    RunFrames(10);
    EXPECT_FALSE(IsBarred(Ground + Point2(-1, 4), Ground + Point2(1, 4))) << "a field";

    Receive(Appear("fence1", Fence, Ground + Point2(0, 8)));
    Receive(Appear("fence2", Fence, Ground + Point2(1, 8)));
    Receive(Appear("fence3", Fence, Ground + Point2(2, 8)));
    RunFrames(10);
    // Three posts in a row along x, walked across along z at the first two. A body is stopped
    // there by a post or by the wall that joins it to its neighbour.
    for (const int x : {0, 1})
        EXPECT_TRUE(IsBarred(Ground + Point2(x, 7), Ground + Point2(x, 9))) << "across the fence at " << x;
}

TEST_F(Structures, AClosedGateBarsTheWayAndAnOpenOneLetsThrough) {
    // Unturned, a gate runs along z, between its posts: one crosses it along x, through its leaves.
    auto record = Appear("gate", Gate, Ground);
    Receive(record);
    RunFrames(10);
    const Point2 before = Ground - Point2(1, 0), beyond = Ground + Point2(1, 0);
    // Along z the way runs through the gate's own line, where the posts stand, so it is barred
    // whatever the leaves do.
    EXPECT_TRUE(IsBarred(Ground - Point2(0, 1), Ground + Point2(0, 1))) << "its posts";

    Messages::ArtifactState state = record.States;
    // Shut, open and shut again: the last round shows that the leaves bar the way once more after
    // having let someone through. Ninety frames give them time to swing before each check.
    for (const bool opened : {false, true, false}) {
        state.GateOpened = opened;
        Connections::Frontend().Handle(state);
        RunFrames(90);
        // Being barred has to be the opposite of being open, so one comparison serves both states.
        EXPECT_NE(IsBarred(before, beyond), opened) << (opened ? "open" : "shut");
    }
}

TEST(ModularWalls, NumberTheirSlotsRoundTheOutline) {
    const Point2 size{2, 1};
    const std::vector<std::pair<Point2, Direction>> expected{
        {{0, 0}, Direction::SouthEast}, {{1, 0}, Direction::SouthEast}, {{1, 0}, Direction::NorthEast},
        {{1, 0}, Direction::NorthWest}, {{0, 0}, Direction::NorthWest}, {{0, 0}, Direction::SouthWest}};
    // The outline of 2 by 1 tiles has 2 x (2 + 1) = 6 slots: along the front, up the right side,
    // back along the far side and down the left. A tile at a corner comes up once for each of its
    // outer sides.
    for (int slot = 0; slot < 6; ++slot) {
        const auto at = ModularArtifact::WallIndexToPos(slot, size, true);
        EXPECT_EQ(std::pair(at.Tile, at.Direction), expected[slot]) << slot;
    }
    // Slots carry on from storey to storey: 13 = 2 x 6 + 1 is the second slot of floor 2, on tile
    // (1, 0). Its place is (300, 400, 0): the middle of that tile along x, two storeys of 200 up,
    // on the front edge.
    const auto high = ModularArtifact::WallIndexToPos(13, size);
    EXPECT_EQ(std::pair(high.Floor, high.Tile), std::pair(2, Point2(1, 0)));
    // No tiles means no outline, so there is no slot to divide by. The direction comes back as
    // Invalid.
    EXPECT_EQ(ModularArtifact::WallIndexToPos(0, {0, 0}).Direction, Direction::Invalid);
    EXPECT_EQ(ModularArtifact::GetWallPosKey({0, 0}, Direction::SouthEast), "0,0:SouthEast");
    EXPECT_EQ(ModularArtifact::GetWallPosition(13, size).first, Vector3(300, 400, 0));
}

TEST(ArtifactUtil, RefusesRotationsAndDirectionsThatNameNoSide) {
    EXPECT_EQ(ArtifactUtil::RotationToDirection(Rotation::Half), Direction::NorthEast);
    EXPECT_EQ(ArtifactUtil::DirectionToForwardAngle(Direction::NorthWest), Vector3(0, -90, 0));
    // Written out by hand because the text of the error is checked too. The failure added inside
    // is reached when nothing is thrown.
    try {
        ArtifactUtil::RotationToDirection(static_cast<Rotation>(7));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid Rotation - 7");
    }
    EXPECT_THROW(ArtifactUtil::GetDirectionPivot(Direction::Invalid), std::invalid_argument);
    // Eight digits are red, green, blue and alpha in that order, so the last pair, 80 in
    // hexadecimal, is 128 of 255. Text that is not a hexadecimal colour gives an empty result and
    // does not throw.
    EXPECT_EQ(ArtifactUtil::ParseHexColor("FF000080")->a, 128 / 255.0f);
    EXPECT_FALSE(ArtifactUtil::ParseHexColor("red"));
}

TEST_F(Structures, JoinsFencePostsWithWalls) {
    const auto walls = [](Point2 owner) -> ModelComponent* {
        // The tree of walls hangs under the static objects of the chunk that holds the owning
        // tile. With false it is looked up and not made, so it may be null.
        Node* root = TerrainBase::Instance()->GetChunkFromTile(owner)->GetStaticObjectChunk()->GetNode();
        return WallJointGridManager::Instance()->GetWallModelManager(root, false);
    };
    const auto wall = [&](Point2 owner, bool xAligned) -> ModelComponent::IModel& {
        ModelComponent* tree = walls(owner);
        // When a chunk has no walls yet, the shared invalid model stands in, so a test can ask
        // IsNull in either case.
        return tree ? tree->GetModel(WallJointGridManager::ToWallKey(owner, xAligned)) : ModelComponent::InvalidModel();
    };
    const Point2 a = Ground, right = Ground + Point2(1, 0), up = Ground + Point2(0, 1);
    Receive(Appear("a", Fence, a));
    Receive(Appear("right", Fence, right));
    Receive(Appear("up", Fence, up));
    RunFrames(5);

    // Half a tile up in y but none in x: the middle of the left edge of the right post's tile, and
    // so halfway between the two posts. The post with the larger x owns the wall that joins them.
    const Vector3 between = Terrain::Util::TilePositionToClientPosition(Vector2(right.x, right.y + 0.5f));
    ModelComponent::IModel& horizontal = wall(right, true);
    ASSERT_FALSE(horizontal.IsNull());
    EXPECT_EQ(horizontal.GetObject()->Position(), between);
    EXPECT_EQ(horizontal.GetAngle(), Vector3(0, -90, 0));
    // The wall's variant follows from its owner's tile. Ground is at x = 60, so the right post is
    // at 61 and gets "b", while the path asked for at tile (4, 4) below gets "a".
    EXPECT_THAT(static_cast<ModelComponent::Model&>(horizontal).ModelPath,
                testing::EndsWith("fence_wood_wall_b.prefab"))
        << "x = 61 is odd";
    EXPECT_FALSE(wall(up, false).IsNull());
    EXPECT_TRUE(wall(a, true).IsNull()) << "nothing to its left";

    // The same material again changes nothing; a post that goes takes its walls, and leaves the others.
    const WallJointMaterial wood{"fence_wood", std::nullopt};
    Node* before = horizontal.GetObject();
    WallJointGridManager::Instance()->SetWallJoint(right, wood, false, false);
    // Comparing the object itself shows that the wall was not taken down and built again with the
    // same look.
    EXPECT_EQ(wall(right, true).GetObject(), before);
    Connections::Frontend().Handle(Messages::DisappearEntity{.EntityId = "right"});
    RunFrames();
    EXPECT_TRUE(wall(right, true).IsNull());
    EXPECT_FALSE(wall(up, false).IsNull());

    // A gate's ban bits keep walls out of its opening: only the tile on the right side decides its own wall.
    const uint8_t banned = WallJointGridManager::Instance()->ModelKeyToJointType(wood, true, false);
    // The joint's byte keeps the material under the mask and the bans in other bits. The ban set
    // here stops linking along x and leaves y free, and turning the byte back into a material
    // ignores it.
    EXPECT_EQ(banned & WallJointGrid::MaterialMask, 1);
    EXPECT_FALSE(WallJointGridManager::ToBeLinked(banned, true));
    EXPECT_TRUE(WallJointGridManager::ToBeLinked(banned, false));
    EXPECT_EQ(WallJointGridManager::Instance()->JointTypeToModelKey(banned), wood);
    EXPECT_EQ(WallJointGridManager::WallAssetPath("gate_wood", {4, 4}), "Prop/fence/fence_wood_wall_a.prefab");
}

// A gate stands in the joint grid at the corners of its footprint, barring the walls that would run through its opening
// from its far corners; a look of no model takes its joints away.
TEST_F(Structures, AGateJoinsTheGridAtTheCornersOfItsFootprint) {
    // The joint's byte at a tile, when there is one.
    const auto joint = [](Point2 tile) -> std::optional<uint8_t> {
        // A chunk that is not there, a missing grid and a tile without a joint all give nothing,
        // so the byte is read only where a joint exists.
        TerrainChunkBase* chunk = TerrainBase::Instance()->GetChunkFromTile(tile);
        const WallJointGrid* grid = chunk ? chunk->GetWallJointGrid() : nullptr;
        if (!grid || !WallJointGridManager::IsJoint(tile)) return std::nullopt;
        return grid->GetJointType(chunk->FromWorldTile(tile));
    };
    // A tile of the footprint that must hold a joint, and the directions in which that joint may
    // not link. The near corner bans nothing, so a fence can still join the gate from outside.
    struct Corner {
        Point2 Offset;
        bool BanX, BanY;
    };
    // A gate of 3 by 1 has joints at both ends and none on its middle tile. One of 2 by 2 has
    // four, where the corner far along both axes bans both directions.
    const struct {
        Point2 Size;
        std::vector<Corner> Joints;
    } gates[] = {
        {{1, 1}, {{{0, 0}, false, false}}},
        {{3, 1}, {{{0, 0}, false, false}, {{2, 0}, true, false}}},
        {{2, 2}, {{{0, 0}, false, false}, {{1, 0}, true, false}, {{0, 1}, false, true}, {{1, 1}, true, true}}},
    };
    int placed = 0;
    for (const auto& gate : gates) {
        SCOPED_TRACE(testing::Message() << gate.Size.x << " x " << gate.Size.y);
        // The gates are at most two tiles deep and four tiles apart, so none of them touches the
        // joints of another.
        const Point2 origin = Ground + Point2(0, 4 * placed);
        const auto record = Appear(Concat("gate-", placed++), Gate, origin, gate.Size);
        Receive(record);
        for (int x = 0; x < gate.Size.x; ++x) {
            for (int y = 0; y < gate.Size.y; ++y) {
                const auto corner = std::ranges::find(gate.Joints, Point2(x, y), &Corner::Offset);
                const auto found = joint(origin + Point2(x, y));
                // Goes over the whole footprint, not just the listed corners, so a joint on a tile
                // in the opening fails as well.
                ASSERT_EQ(found.has_value(), corner != gate.Joints.end()) << x << ", " << y;
                if (!found) continue;
                EXPECT_EQ(WallJointGridManager::ToBeLinked(*found, true), !corner->BanX) << x << ", " << y;
                EXPECT_EQ(WallJointGridManager::ToBeLinked(*found, false), !corner->BanY) << x << ", " << y;
            }
        }
        Messages::ArtifactDisplay bare = record.Display;
        bare.Parts.clear();
        // The part names stay and their models become empty. This tells a gate without a look
        // apart from a display that has no parts at all.
        for (const auto& [part, model] : record.Display.Parts) bare.Parts.emplace(part, "");
        Connections::Frontend().Handle(bare);
        RunFrames(2);
        for (const Corner& corner : gate.Joints) EXPECT_FALSE(joint(origin + corner.Offset));
    }
}

TEST_F(Structures, LinksFencesAcrossChunks) {
    // x = 63 is the last column of chunk 3, x = 64 the first of chunk 4.
    const Point2 last{63, 72}, first{64, 72};
    Receive(Appear("last", Fence, last));
    Receive(Appear("first", Fence, first));
    // The post with the larger x owns the wall, so the wall belongs to chunk 4 although it reaches
    // over from chunk 3. The other chunk must not get a tree of its own, or the wall could be
    // built twice.
    Node* owner = TerrainBase::Instance()->GetChunkFromTile(first)->GetStaticObjectChunk()->GetNode();
    Node* other = TerrainBase::Instance()->GetChunkFromTile(last)->GetStaticObjectChunk()->GetNode();
    ModelComponent* tree = WallJointGridManager::Instance()->GetWallModelManager(owner, false);
    ASSERT_NE(tree, nullptr);
    EXPECT_GE(tree->IndexOf("64_72_H"), 0);
    EXPECT_EQ(WallJointGridManager::Instance()->GetWallModelManager(other, false), nullptr);
}

// A grid covers 16 by 16 tiles, so 15 is the last index on either axis and tile (15, 15) has the
// index 15 x 16 + 15 = 255. Adding and removing answer whether anything changed, which makes the
// same value again, a tile out of range and a second removal all false.
TEST(WallJointGrid, KeepsOneByteATileOfItsChunk) {
    WallJointGrid grid;
    grid.Init(nullptr);
    EXPECT_TRUE(grid.AddWallJoint({15, 15}, 3));
    EXPECT_FALSE(grid.AddWallJoint({15, 15}, 3)) << "unchanged";
    EXPECT_FALSE(grid.AddWallJoint({16, 0}, 3)) << "out of range";
    EXPECT_EQ(grid.GetJointType({15, 15}), 3);
    EXPECT_EQ(WallJointGrid::GetGridIndex({15, 15}), 255);
    EXPECT_TRUE(grid.RemoveWallJoint({15, 15}));
    EXPECT_FALSE(grid.RemoveWallJoint({15, 15}));
    EXPECT_FALSE(grid.IsJoint({15, 15}));
}

} // namespace
} // namespace Tarvish

namespace Tarvish {
namespace {

// Drives a tree of models without any structure around it. It still needs the island fixture for
// the frames in which models load and for an owner of its listener.
class ModelTree : public Structures {
protected:
    ModelTree() : _root(Node::Create("Models")), _tree(_root, 0) {
        _tree.LoadCompleted.Add(&_stage, [this](bool success) { _completions.push_back(success); });
    }

    /// One load pass that asks for these keys, each with its model key.
    void Pass(const std::vector<std::pair<std::string, std::string>>& wanted) {
        // The whole wish list has to be named between the begin and the end, since a key that is
        // not asked for again is dropped. The frames afterwards let the loading and the removal
        // finish.
        _tree.BeginLoad();
        for (const auto& [key, model] : wanted) _tree.Load(key, model, {}, "props");
        _tree.EndLoad();
        RunFrames(5);
    }

    Node* ObjectOf(const std::string& key) { return _tree.GetModel("props", key).GetObject(); }

    // Declared before the tree because members are set up in this order and the tree is built on
    // this node.
    Node* _root;
    ModelComponent _tree;
    // One entry for each finished pass, holding whether it succeeded.
    std::vector<bool> _completions;
};

TEST_F(ModelTree, KeepsWhatIsAskedForAgainAndDropsTheRest) {
    Pass({{"a", "table_wood"}, {"b", "chair_wood"}});
    // These references do not keep the nodes alive: they turn false once the node is destroyed,
    // which is how the checks below tell a removed model from one that was merely taken out of the
    // tree.
    const Ref<Node> table = ObjectOf("a"), chair = ObjectOf("b");
    ASSERT_TRUE(table && chair);
    EXPECT_EQ(table->Name, "props/a");
    EXPECT_THAT(_completions, testing::ElementsAre(true));

    Pass({{"a", "table_wood"}, {"b", "chair_wood"}});
    EXPECT_EQ(ObjectOf("a"), table.Get()) << "nothing loads again";
    // A pass in which nothing had to load must still report its end, or whoever waits for the
    // signal would wait for good.
    EXPECT_EQ(_completions.size(), 2u) << "and the pass still completes";

    Pass({{"a", "table_wood"}});
    EXPECT_EQ(ObjectOf("a"), table.Get());
    EXPECT_TRUE(_tree.GetModel("props", "b").IsNull());
    RunFrames();
    EXPECT_FALSE(chair) << "the one left out is gone";

    Pass({{"a", "chair_wood"}});
    // The key stays the same while its model changes from a table to a chair, so there is an
    // object again, but the table's node must be gone.
    EXPECT_NE(ObjectOf("a"), nullptr);
    RunFrames();
    EXPECT_FALSE(table) << "another path replaces the object";

    Pass({{"a", "no such model"}});
    EXPECT_TRUE(_tree.GetModel("props", "a").IsNull()) << "a key the table does not know has no model";
}

TEST_F(ModelTree, PassesItsLookDownToEveryModel) {
    // Hidden before anything has been loaded into it, so the model has to take its state from the
    // category on arrival. The later change back reaches a model that is already there.
    _tree.GetCategory("props", true)->SetActive(false);
    Pass({{"a", "table_wood"}});
    ModelComponent::Model& table = static_cast<ModelComponent::Model&>(_tree.GetModel("props", "a"));
    EXPECT_EQ(table.State, ModelComponent::LoadState::Success);
    EXPECT_FALSE(table.GetObject()->IsActiveSelf()) << "a model loaded into a hidden category stays hidden";
    _tree.GetCategory("props", true)->SetActive(true);
    EXPECT_TRUE(table.GetObject()->IsActiveSelf());

    EXPECT_EQ(ModelComponent::GetAssetPath("table_wood", "door", -7), "Prop/furniture/table_wood_door.prefab");
    // An empty model key is an ordinary case and gives no path. Placing the tree itself is treated
    // as a mistake by the caller and throws.
    EXPECT_EQ(ModelComponent::GetAssetPath("", "", 0), std::nullopt);
    EXPECT_THROW(_tree.SetPosition({}), std::logic_error);
}

} // namespace
} // namespace Tarvish
