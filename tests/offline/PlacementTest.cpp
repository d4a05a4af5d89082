// Where the local island lets a structure stand, whoever asks and whatever that player's own tiles show: it reads the
// structures that it keeps, so a house that a client's tiles have lost under a removed bed still holds its ground.
#include "core/text/L10N.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/structures/Building.h"
#include "net/messages/world/Terrain.h"
#include "support/offline/LocalIsland.h"

namespace Tarvish::Offline {
namespace {

using namespace Messages;
using namespace testing;
using Testing::IslandClient;
using Testing::Received;

/// Three tiles a side from (66, 70), one storey, on the grass behind the beach.
constexpr const char* House = "prop 6001 size:3,3 tile:plank pillar:wood wall:wood position:66,70";
constexpr const char* BedInside = "prop 6040 position:67,70 floor:0";
constexpr const char* PavilionOnTheBedsPlace = "prop 6002 position:67,70";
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
    const auto house = Built(host, House);
    ASSERT_EQ(island.Island().Artifacts.at(house).EntityType, 6001);
    const auto bed = Built(host, BedInside);

    const std::pair<const char*, std::string> refused[] = {
        {"prop 6040 position:67,71 floor:0", L10N::T::_("그 자리에는 이미 다른 것이 놓여 있습니다.")},
        {"prop 6040 position:76,70 floor:0", L10N::T::_("집 안에만 놓을 수 있습니다.")},
        {"prop 6040 position:68,70 floor:1", L10N::T::_("이 집은 그만큼 높지 않습니다.")},
        // Half inside and half out.
        {"prop 6040 position:68,72 floor:0", L10N::T::_("집 안에만 놓을 수 있습니다.")},
        // Furniture needs a floor to stand on inside.
        {"prop 6040 position:68,70", InTheWay(6001)},
        {"prop 6002 position:65,69", InTheWay(6001)},
        {"prop 6001 size:3,3 position:68,72", InTheWay(6001)},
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
    EXPECT_THAT(RefusalIn(host.Command(PavilionOnTheBedsPlace)), Optional(InTheWay(6001)));
    EXPECT_THAT(RefusalIn(visitor.Command(PavilionOnTheBedsPlace)), Optional(InTheWay(6001)));
    Built(visitor, BedInside);
    // Beside the house the ground is free.
    Built(host, "prop 6002 position:69,70");
}

// A bed removed just before the game ends, and the island opened again from its files.
TEST(Placement, TheRuleHoldsForAnIslandOpenedAgain) {
    {
        Testing::LocalIsland island;
        IslandClient host = island.EnterAsHost();
        host.Ask(AtHome);
        Built(host, House);
        host.Ask(DestructArtifact{Built(host, BedInside)});
        island.AwaitSaves();
    }
    Testing::LocalIsland island;
    IslandClient host = island.EnterAsHost();
    host.Ask(AtHome);
    const auto before = island.Island().Artifacts.size();
    EXPECT_EQ(before, 1u);
    EXPECT_THAT(RefusalIn(host.Command(PavilionOnTheBedsPlace)), Optional(InTheWay(6001)));
    EXPECT_THAT(RefusalIn(host.Command("prop 6002 position:66,72")), Optional(InTheWay(6001)));
    EXPECT_EQ(island.Island().Artifacts.size(), before);
}

} // namespace
} // namespace Tarvish::Offline
