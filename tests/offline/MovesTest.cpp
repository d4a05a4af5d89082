// A visitor's client says where its character walks, and a stranger's may say anything. The host believes a move only
// as far as the character could have gone since the last one: a fair walk passes however its packets come, while a
// client that jumps across the island is put back, reaches nothing from where it claims to be, and is seen by the
// others where the host holds it.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "net/messages/players/Movement.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Building.h"
#include "net/messages/world/Terrain.h"
#include "offline/ClientHost.h"
#include "offline/Limits.h"
#include "offline/player/Player.h"
#include "offline/world/Cheats.h"
#include "offline/world/World.h"
#include "support/engine/Sandbox.h"
#include "support/offline/LocalIsland.h"

namespace Tarvish::Offline {
namespace {

using namespace Messages;
using namespace testing;
using Testing::IslandClient;

constexpr float TileSize = IslandClient::TileSize;

class Moves : public Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(Files::DataFolder() / "offline");
        island = std::make_unique<Testing::LocalIsland>(ClusterMode::Editable);
        host = std::make_unique<IslandClient>(island->EnterAsHost());
        visitor = std::make_unique<IslandClient>(island->EnterAsVisitor());
        start = visitor->At();
    }

    /// Where the host holds the visitor's character.
    Vector2 Held() const { return island->Game.Island().FindPlayer(visitor->EntityId)->Standing(); }

    Point2 TileOf(Vector2 at) const { return {int(std::floor(at.x / TileSize)), int(std::floor(at.y / TileSize))}; }

    /// Puts up what the order makes, as the build panel does, on the beach's shells too: what stands there matters
    /// here, not what the build grid allows.
    void Construct(const std::string& order) const {
        auto made = Cheats::MakeAppearArtifact(Words(order, " "), {256, 256});
        if (!made || !island->Game.Island().ConstructArtifact(std::move(made->Artifact), made->AddOns))
            throw std::runtime_error("Not put up: " + order);
    }

    /// A gate that the host puts up `east` tiles east of where the visitor landed.
    std::string GateAt(int east) {
        const Point2 tile = TileOf(start) + Point2(east, 0);
        Construct(Concat("prop 6011 position:", tile.x, ",", tile.y));
        for (const auto& [id, placed] : island->Island().Artifacts)
            if (placed.Tile == tile) return id;
        throw std::runtime_error("The gate was not put up");
    }

    bool IsOpen(const std::string& gate) const { return island->Island().Artifacts.at(gate).States.GateOpened; }

    std::unique_ptr<Testing::LocalIsland> island;
    std::unique_ptr<IslandClient> host, visitor;
    Vector2 start;
};

// Walking, running along a road and being carried by a river go at most 600 units a second, and a client sends where
// it has got every half second; packets that come a second late and then together still pass, and so does the
// character's hop onto the seat of what it uses. Nobody is put back, and the host holds each where its client says.
TEST_F(Moves, AFairWayPassesHoweverItsPacketsCome) {
    const auto expectHeldAsClaimed = [&](const char* way) {
        SCOPED_TRACE(way);
        EXPECT_THAT(visitor->Take().All<Teleported>(), IsEmpty());
        EXPECT_LT(glm::distance(Held(), visitor->At()), 1.0f);
    };
    const Point2 home = TileOf(start);
    visitor->WalkTo(home + Point2(20, 0));
    expectHeldAsClaimed("a walk");
    visitor->WalkTo(home + Point2(20, 25), Limits::FastestWalk);
    expectHeldAsClaimed("a run along a road");
    visitor->WalkTo(home, 0.5f * IslandClient::WalkSpeed + 100);
    expectHeldAsClaimed("a swim that a river carries");

    // Two seconds with no packet, then four half seconds' runs at once.
    Time::Advance(2);
    for (int i = 0; i < 4; ++i) visitor->JumpTo(visitor->At() + Vector2(Limits::FastestWalk / 2, 0));
    visitor->Take();
    expectHeldAsClaimed("late packets");
    Time::Advance(1);
    visitor->JumpTo(visitor->At() + Vector2(0, 500));
    visitor->Take();
    expectHeldAsClaimed("a hop onto a seat");
}

// A client that says its character stands forty tiles away is believed only as far as the character could have walked,
// is told where the host holds it, and opens no gate beside the place that it claims; the host, who watches, sees the
// visitor where the host holds it. Once it walks there, it may.
TEST_F(Moves, ATeleportIsPutBackAndReachesNothing) {
    const std::string gate = GateAt(40);
    host->Take();
    Time::Advance(5);
    visitor->JumpTo(start + Vector2(40 * TileSize, 0));
    const auto told = visitor->Take().All<Teleported>();
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_LT(glm::distance(start, (told[0].Tile.ToVector2() + 0.5f) * TileSize), Limits::StrideAtOnce + TileSize);
    EXPECT_LT(glm::distance(start, Held()), Limits::StrideAtOnce + TileSize);

    const auto seen = host->Take().All<Move>();
    ASSERT_THAT(seen, Not(IsEmpty()));
    const Vector2 seenAt = seen.back().Movements.back().Path.back().Position.ToVector2();
    EXPECT_EQ(seen.back().EntityId, visitor->EntityId);
    EXPECT_LT(glm::distance(start, seenAt), Limits::StrideAtOnce + 1);

    const auto answer = visitor->Ask(OpenGate{gate});
    ASSERT_THAT(answer.All<Abort>(), SizeIs(1)) << answer.Names();
    EXPECT_EQ(answer.All<Abort>()[0].Text, L10N::T::_("너무 멀리 있습니다."));
    EXPECT_FALSE(IsOpen(gate));

    // Its client has gone where it was told; from there it walks.
    visitor->JumpTo((told[0].Tile.ToVector2() + 0.5f) * TileSize);
    visitor->WalkTo(TileOf(start) + Point2(39, 0));
    EXPECT_THAT(visitor->Ask(OpenGate{gate}).All<Abort>(), IsEmpty());
    EXPECT_TRUE(IsOpen(gate));
}

// Every client plays all of a move's movements, so a jump followed by a movement without a way, or one that stands
// still, is held as a jump that ends there: the others never see the character beyond where the host holds it.
TEST_F(Moves, AJumpHiddenBeforeAnotherMovementIsPutBackAllTheSame) {
    const Location far{.Position = {start.x + 60 * TileSize, start.y}};
    const Location here{.Position = {start.x, start.y}};
    const std::pair<const char*, std::vector<Movement>> cases[] = {
        {"a movement without a way after it", {{.Path = {far}}, {}}},
        {"several without a way", {{.Path = {far}}, {}, {.MotionName = "idle"}}},
        {"a way back after it", {{.Path = {far}}, {.Path = {here}}}},
    };
    for (const auto& [name, movements] : cases) {
        SCOPED_TRACE(name);
        Time::Advance(5);
        host->Take();
        const Vector2 before = Held();
        visitor->Send(Move{.Movements = movements});
        EXPECT_THAT(visitor->Take().All<Teleported>(), SizeIs(1));
        EXPECT_LT(glm::distance(before, Held()), Limits::StrideAtOnce + TileSize);
        const auto seen = host->Take().All<Move>();
        ASSERT_THAT(seen, SizeIs(1));
        for (const Movement& movement : seen[0].Movements) {
            for (const Location& point : movement.Path)
                EXPECT_LT(glm::distance(before, point.Position.ToVector2()), Limits::StrideAtOnce + TileSize);
        }
    }
}

// A link that stalls for longer than late packets may take brings a walk's moves all at once. The host cannot tell that
// from a client that saved its walk up to cross the island in a moment, so it believes as much of the way as the
// leeway allows and puts the character back once, onto the way that it walked; from there the walk goes on.
TEST_F(Moves, AWalkThatStalledIsPutBackOnceOntoItsOwnWay) {
    Time::Advance(10);
    constexpr int HalfSeconds = 12;
    const Vector2 step(IslandClient::WalkSpeed / 2, 0);
    for (int i = 1; i <= HalfSeconds; ++i) visitor->JumpTo(start + step * float(i));
    const auto told = visitor->Take().All<Teleported>();
    ASSERT_THAT(told, SizeIs(1));
    const Vector2 back = (told[0].Tile.ToVector2() + 0.5f) * TileSize;
    EXPECT_NEAR(back.y, start.y, TileSize);
    EXPECT_NEAR(back.x - start.x, Limits::StrideAtOnce, TileSize);

    visitor->JumpTo(back);
    visitor->WalkTo(TileOf(start + step * float(HalfSeconds)));
    EXPECT_THAT(visitor->Take().All<Teleported>(), IsEmpty());
    EXPECT_LT(glm::distance(Held(), visitor->At()), 1.0f);
}

// A stream of small jumps, each within what a late packet may bring, is held to the same pace: however a client slices
// its claims, its character goes no faster than a walk and a hop.
TEST_F(Moves, SmallJumpsAddUpToNoMoreThanAWalk) {
    for (int i = 1; i <= 40; ++i) {
        Time::Advance(0.1);
        visitor->JumpTo(start + Vector2(i * 300.0f, 0));
        visitor->Take();
    }
    const double seconds = 40 * 0.1;
    EXPECT_LT(glm::distance(start, Held()), Limits::StridePerSecond * seconds + Limits::StrideAtOnce);
    EXPECT_GT(glm::distance(start, visitor->At()), 10000);
}

// No character stands out on the open sea, nor off the island: a move there stops where the ground or the shallows end.
TEST_F(Moves, NobodyStandsOnTheOpenSeaOrOffTheIsland) {
    const TerrainData& terrain = island->Game.Island().Terrain();
    const auto rules = ClientHost::Current().WaterDepthRules();
    std::optional<Point2> shore, sea;
    for (int y = 0; y < terrain.Height && !sea; ++y) {
        for (int x = 0; x + 1 < terrain.Width && !sea; ++x) {
            const Point2 here(x, y), beyond(x + 1, y);
            if (terrain.TileMinDepth(here, rules).value_or(1) < 0.99f && terrain.TileMinDepth(beyond, rules) >= 1.0f)
                shore = here, sea = beyond;
        }
    }
    ASSERT_TRUE(sea) << "The island has no shore on the open sea";
    // The map's warp is the host's own move of the character, and goes nowhere that a walk cannot.
    const auto toSea = visitor->Command(Concat("m ", sea->x, " ", sea->y));
    EXPECT_THAT(toSea.All<Teleported>(), IsEmpty());
    EXPECT_THAT(toSea.One<Error>().Text, Not(IsEmpty()));
    visitor->Command(Concat("m ", shore->x, " ", shore->y));
    visitor->JumpTo((shore->ToVector2() + 0.5f) * TileSize);
    visitor->Take();
    EXPECT_EQ(TileOf(Held()), *shore);

    for (const auto& [name, tile] : {std::pair{"the open sea", *sea}, {"off the island", Point2(-3, shore->y)}}) {
        SCOPED_TRACE(name);
        Time::Advance(1);
        visitor->JumpTo((tile.ToVector2() + 0.5f) * TileSize);
        visitor->Take();
        EXPECT_EQ(TileOf(Held()), *shore);
    }
}

// A character stands above the ground only on a storey of a building that stands there: a claim of another floor is
// cut where it was made, and the others see the character on the floor where it last stood.
TEST_F(Moves, NobodyStandsOnAStoreyThatIsNotThere) {
    const Point2 corner = TileOf(start) + Point2(3, 0);
    Construct(Concat("prop 6001 size:3,3 tile:plank pillar:wood wall:wood position:", corner.x, ",", corner.y));
    const auto& built = island->Island().Artifacts;
    const auto house = std::ranges::find(built, corner, [](const auto& entry) { return entry.second.Tile; });
    ASSERT_NE(house, built.end());
    host->Ask(ExtendFloor{.EntityId = house->first});
    ASSERT_EQ(island->Island().Artifacts.at(house->first).Stories, 2);

    const auto standOn = [&](Point2 tile, uint8_t floor) {
        Time::Advance(2);
        const Vector2 at = (tile.ToVector2() + 0.5f) * TileSize;
        visitor->Send(Move{.Movements = {{.Path = {{.Position = {at.x, at.y}, .Floor = floor, .Height = 10}}}}});
        visitor->Take();
        return island->Game.Island()
            .FindPlayer(visitor->EntityId)
            ->Context()
            .AppearPlayer.Move.Movements.at(0)
            .Path.back();
    };
    const Point2 inside = corner + Point2(1, 1);
    const std::tuple<const char*, Point2, uint8_t, uint8_t, Point2> cases[] = {
        {"upstairs in the house", inside, 1, 1, inside},
        {"a storey that the house has not", inside + Point2(0, 1), 2, 1, inside},
        {"upstairs beside the house", corner - Point2(1, 0), 1, 1, inside},
        {"back down on the ground", corner - Point2(1, 0), 0, 0, corner - Point2(1, 0)},
        {"a storey in the air", corner - Point2(2, 0), 1, 0, corner - Point2(1, 0)},
    };
    for (const auto& [name, tile, floor, held, heldTile] : cases) {
        SCOPED_TRACE(name);
        const Location stood = standOn(tile, floor);
        EXPECT_EQ(stood.Floor, held);
        EXPECT_EQ(TileOf(stood.Position.ToVector2()), heldTile);
    }
}

// The map warps a visitor anywhere on the island, which is the host's own doing: the moves that its client sent before
// it heard of the warp come from the old place, and neither drag the character back nor put it back again.
TEST_F(Moves, TheMapsWarpIsTheHostsOwnMove) {
    const Point2 far = TileOf(start) + Point2(60, 10);
    const auto answer = visitor->Command(Concat("m ", far.x, " ", far.y));
    ASSERT_THAT(answer.All<Teleported>(), SizeIs(1));
    visitor->JumpTo(start + Vector2(100, 0));
    EXPECT_THAT(visitor->Take().All<Teleported>(), IsEmpty());
    visitor->JumpTo((far.ToVector2() + 0.5f) * TileSize);
    visitor->Take();
    visitor->WalkTo(far + Point2(5, 0));
    EXPECT_THAT(visitor->Take().All<Teleported>(), IsEmpty());
    EXPECT_EQ(TileOf(Held()), far + Point2(5, 0));
}

} // namespace
} // namespace Tarvish::Offline
