// Where the local island lets a structure stand, whoever asks and whatever that player's own tiles show: it reads the
// structures that it keeps, so a house that a client's tiles have lost under a removed bed still holds its ground.
#include "core/text/L10N.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "net/messages/world/Terrain.h"
#include "offline/player/Player.h"
#include "offline/world/Cheats.h"
#include "offline/world/World.h"
#include "support/offline/LocalIsland.h"

namespace Tarvish::Offline {
namespace {

using namespace Messages;
using namespace testing;
using Testing::IslandClient;
using Testing::LocalIsland;
using Testing::Received;

/// Three tiles a side from (66, 70), on the grass behind the beach, with room about it that the test clears first of
/// what grows there, as the build grid asks.
constexpr Point2 HouseTile{66, 70};

Point2 HouseCorner(LocalIsland& island) {
    island.ClearGround(HouseTile - Point2::one, {12, 5});
    return HouseTile;
}

/// A structure's order at a place about the house's corner.
std::string At(LocalIsland& island, std::string_view order, Point2 offset, std::string_view rest = "") {
    const Point2 tile = HouseCorner(island) + offset;
    return Concat(order, " position:", tile.x, ",", tile.y, rest);
}

/// Three tiles a side, one storey; the bed inside it, and a pavilion where the bed stands.
std::string House(LocalIsland& island) {
    return At(island, "prop 6001 size:3,3 tile:plank pillar:wood wall:wood", {0, 0});
}
std::string BedInside(LocalIsland& island) {
    return At(island, "prop 6040", {1, 0}, " floor:0");
}
std::string PavilionOnTheBedsPlace(LocalIsland& island) {
    return At(island, "prop 6002", {1, 0});
}
const SetChunk AtHome{{3, 4}};

std::optional<std::string> RefusalIn(const Received& answer) {
    for (const auto& error : answer.All<Error>()) return error.Text;
    for (const auto& abort : answer.All<Abort>()) return abort.Text;
    return std::nullopt;
}

std::string Built(IslandClient& client, const std::string& command) {
    const auto answer = client.Command(command);
    EXPECT_EQ(RefusalIn(answer), std::nullopt) << command;
    const auto appeared = answer.All<AppearArtifact>();
    return appeared.empty() ? std::string() : appeared.front().EntityId;
}

std::string InTheWay(int entityType) {
    return L10N::T::_("{0:이} 자리를 차지하고 있습니다. 먼저 치워 주세요.",
                      Yaml::ArtifactPrototypeDict::GetBlueprint(entityType)->name.ToString());
}

TEST(Placement, FurnitureStandsInsideAHouseAndNothingElseOnIt) {
    Testing::LocalIsland island;
    IslandClient host = island.EnterAsHost(), visitor = island.EnterAsVisitor();
    host.Ask(AtHome);
    visitor.Ask(AtHome);
    const auto house = Built(host, House(island));
    ASSERT_EQ(island.Island().Artifacts.at(house).EntityType, 6001);
    const auto bed = Built(host, BedInside(island));

    const std::pair<std::string, std::string> refused[] = {
        {At(island, "prop 6040", {1, 1}, " floor:0"), L10N::T::_("그 자리에는 이미 다른 것이 놓여 있습니다.")},
        {At(island, "prop 6040", {10, 0}, " floor:0"), L10N::T::_("집 안에만 놓을 수 있습니다.")},
        {At(island, "prop 6040", {2, 0}, " floor:1"), L10N::T::_("이 집은 그만큼 높지 않습니다.")},
        // Half inside and half out.
        {At(island, "prop 6040", {2, 2}, " floor:0"), L10N::T::_("집 안에만 놓을 수 있습니다.")},
        // Furniture needs a floor to stand on inside.
        {At(island, "prop 6040", {2, 0}), InTheWay(6001)},
        {At(island, "prop 6002", {-1, -1}), InTheWay(6001)},
        {At(island, "prop 6001 size:3,3", {2, 2}), InTheWay(6001)},
    };
    for (IslandClient* client : {&host, &visitor}) {
        for (const auto& [command, reason] : refused) {
            const auto before = island.Island().Artifacts.size();
            const auto refusal = RefusalIn(client->Command(command));
            ASSERT_TRUE(refusal) << command;
            if (!reason.empty()) EXPECT_EQ(*refusal, reason) << command;
            EXPECT_EQ(island.Island().Artifacts.size(), before) << command;
        }
    }

    // The bed's tiles go back to the house when it is removed: a pavilion may stand on none of them, a bed may.
    host.Ask(DestructArtifact{bed});
    ASSERT_FALSE(island.Island().Artifacts.contains(bed));
    EXPECT_THAT(RefusalIn(host.Command(PavilionOnTheBedsPlace(island))), Optional(InTheWay(6001)));
    EXPECT_THAT(RefusalIn(visitor.Command(PavilionOnTheBedsPlace(island))), Optional(InTheWay(6001)));
    Built(visitor, BedInside(island));
    // Beside the house the ground is free.
    Built(host, At(island, "prop 6002", {3, 0}));
}

// A bed removed just before the game ends, and the island opened again from its files.
TEST(Placement, TheRuleHoldsForAnIslandOpenedAgain) {
    {
        Testing::LocalIsland island;
        IslandClient host = island.EnterAsHost();
        host.Ask(AtHome);
        Built(host, House(island));
        host.Ask(DestructArtifact{Built(host, BedInside(island))});
        island.AwaitSaves();
    }
    Testing::LocalIsland island;
    IslandClient host = island.EnterAsHost();
    host.Ask(AtHome);
    const auto before = island.Island().Artifacts.size();
    EXPECT_EQ(before, 1u);
    EXPECT_THAT(RefusalIn(host.Command(PavilionOnTheBedsPlace(island))), Optional(InTheWay(6001)));
    EXPECT_THAT(RefusalIn(host.Command(At(island, "prop 6002", {0, 2}))), Optional(InTheWay(6001)));
    EXPECT_EQ(island.Island().Artifacts.size(), before);
}

Vector2 StandingOf(LocalIsland& island, const IslandClient& client) {
    for (const auto& player : island.Game.Island().Players()) {
        if (player->EntityId() == client.EntityId)
            return player->Context().AppearPlayer.Move.Movements.at(0).Path.back().Position.ToVector2();
    }
    throw std::runtime_error("No such player on the island");
}

// A visitor comes ashore at the island's entry, at a tile's corner: when the host has built over it, the visitor lands
// at the nearest corner clear of what stands there, and not inside its walls.
TEST(Placement, AVisitorLandsClearOfWhatTheHostBuiltAtTheEntry) {
    Testing::LocalIsland island;
    IslandClient host = island.EnterAsHost();
    const Point2 entry = island.Game.Island().Terrain().EntryPoint();
    const Vector2 entryCorner = entry.ToVector2() * IslandClient::TileSize;
    {
        IslandClient first = island.EnterAsVisitor("Friday");
        EXPECT_EQ(StandingOf(island, first), entryCorner) << "open ground keeps the island's own landing";
    }
    // Built as the host's build panel builds it, whatever grows there now.
    const std::string order =
        Concat("prop 6001 size:3,3 tile:plank pillar:wood wall:wood position:", entry.x - 1, ",", entry.y - 1);
    auto made = Cheats::MakeAppearArtifact(Words(order, " "), {256, 256});
    ASSERT_TRUE(made);
    const std::string house = made->Artifact.EntityId;
    ASSERT_TRUE(island.Game.Island().ConstructArtifact(std::move(made->Artifact), made->AddOns));
    const auto& built = island.Island().Artifacts.at(house);

    IslandClient visitor = island.EnterAsVisitor("Crusoe");
    const Vector2 landed = StandingOf(island, visitor);
    EXPECT_NE(landed, entryCorner);
    EXPECT_LE(glm::distance(landed, entryCorner), 4 * IslandClient::TileSize) << "the nearest clear corner";
    const Point2 corner{int(landed.x / IslandClient::TileSize), int(landed.y / IslandClient::TileSize)};
    for (const Point2 tile : {corner, corner - Point2(1, 0), corner - Point2(0, 1), corner - Point2::one}) {
        const Point2 inside = tile - built.Tile;
        EXPECT_FALSE(inside.x >= 0 && inside.y >= 0 && inside.x < 3 && inside.y < 3)
            << "the tile " << tile.ToString() << " of the landing is in the house";
    }
}

} // namespace
} // namespace Tarvish::Offline
