/*
 * Checks that a dumped personal island becomes a slot among the offline saves of the current
 * cluster, and that a dump which could not be loaded again is refused. The tests change the
 * fixture's island, hand it to PersonalIslandDump::Save, and the first reads the result back
 * through a new Offline::Server.
 */
#include "app/settings/PersonalIslandDump.h"

#include "app/GameManager.h"
#include "engine/io/Files.h"
#include "net/messages/session/Developer.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldContext.h"
#include "offline/server/Server.h"
#include "support/engine/Sandbox.h"

namespace Tarvish {
namespace {

using namespace testing;

class IslandDump : public Test {
protected:
    ~IslandDump() override { GameManager::ClusterKey = _usualKey; }

    Messages::DumpedPersonalIsland island = [] {
        Messages::DumpedPersonalIsland made;
        made.PlayerSlot = 2;
        made.TerrainId = "pe10sn_3";
        made.AppearPlayer = {.EntityId = "robin", .Name = "Robin", .Level = 31};
        made.InventoryItems = {{.Id = "axe"}};
        made.Artifacts = {{.EntityId = "house"}};
        return made;
    }();

private:
    // Swaps in the test's cluster and remembers the former one, which the destructor restores even
    // when a fatal assertion ends the test early.
    const std::string _usualKey = std::exchange(GameManager::ClusterKey, "north");
};

TEST_F(IslandDump, BecomesASlotOfItsClusterAndReplacesAnEarlierOne) {
    ASSERT_TRUE(PersonalIslandDump::Save(island));
    island.Artifacts.push_back({.EntityId = "gate"});
    ASSERT_TRUE(PersonalIslandDump::Save(island));

    // One slot is expected after two saves, because both had slot 2. Its artifacts include "gate",
    // so the later dump won.
    const auto slots = Offline::Server("north", {}).Contexts();
    ASSERT_THAT(slots, SizeIs(1));
    EXPECT_EQ(slots[0].PlayerSlot(), 2);
    EXPECT_EQ(slots[0].EntityId(), "robin");
    EXPECT_EQ(slots[0].Player->PlayerInfo->PlayerLevel, 31);
    EXPECT_THAT(slots[0].Player->InventoryItems, ElementsAre(Field(&Messages::Item::Id, "axe")));
    EXPECT_TRUE(slots[0].World->Persistent);
    EXPECT_EQ(slots[0].World->TerrainId, "pe10sn_3");
    EXPECT_THAT(slots[0].World->Artifacts, ElementsAre(Key("house"), Key("gate")));
}

TEST_F(IslandDump, FailsUnlessItCanBeLoadedAgain) {
    // A folder that is not empty stands where the player's file belongs, so the file cannot be
    // written.
    std::filesystem::create_directories(Files::DataFolder() / "offline/north/2.player/in the way");
    EXPECT_FALSE(PersonalIslandDump::Save(island));
    EXPECT_THAT(Testing::TakeErrors(), HasSubstr("Cannot save"));

    island.PlayerSlot = -1;
    EXPECT_FALSE(PersonalIslandDump::Save(island));

    // The slot is no longer negative, so the refusal below comes from the cluster key, which would
    // lead out of the data folder.
    island.PlayerSlot = 0;
    GameManager::ClusterKey = "../../outside";
    EXPECT_FALSE(PersonalIslandDump::Save(island));
}

} // namespace
} // namespace Tarvish
