// The guide's volumes: who sets them off, how often, and what they may set off in the scene.
#include "logic/playguide/triggers/PlayerTrigger.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/messages/map/Warp.h"
#include "support/client/GameSession.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/Util.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {
namespace {

// Tests call Enter on a trigger directly with a player's collider, so no physics step is needed.
// The two players differ in whether they are the local one, which decides if a trigger answers.
class PlayerTriggers : public Testing::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        _local = &Testing::MakePlayer(true);
        PlayerBehavior::SetLocalPlayer(_local);
        _other = &Testing::MakePlayer(false);
    }

    /// A card with one to-do of the key, listed.
    ToDoBase& ListToDo(const std::string& key) {
        // The shared pointers end with this call, so the returned reference is good only as long
        // as the list holds the card and the card holds the item.
        auto card = std::make_shared<ToDoCollection>();
        auto item = std::make_shared<ManualToDo>();
        item->Key = key;
        card->ToDoList.push_back(item);
        ToDoListSystem::Instance()->Add(card, true);
        return *item;
    }

    // GetOrAdd gives the same collider on repeated calls, so a player keeps one body through a
    // whole test.
    Collider& BodyOf(PlayerBehavior& player) { return *player.GetNode()->GetOrAdd<CapsuleCollider>(); }

    PlayerBehavior* _local = nullptr;
    PlayerBehavior* _other = nullptr;
};

TEST_F(PlayerTriggers, OnlyTheLocalPlayerCompletesAToDoAndOnlyOnce) {
    ToDoBase& item = ListToDo("e1.gate");
    Testing::WriteContent("gate.xml", R"(<Node><PlayerTriggerToDo todo-name="e1.gate"/></Node>)");
    auto& trigger = *Templates::Instantiate<PlayerTriggerToDo>("gate");
    trigger.Enter(BodyOf(*_other));
    EXPECT_FALSE(item.IsCompleted) << "another player's walk does not count";
    trigger.Enter(BodyOf(*_local));
    EXPECT_TRUE(item.IsCompleted);
    // The argument picks the direction, true for entering and false for leaving, and each is spent
    // on its own.
    EXPECT_FALSE(trigger.IsEnabled(true)) << "once in, it is spent that way";
    EXPECT_TRUE(trigger.IsEnabled(false));
    // Clearing Activated blocks the trigger in both directions, even the leaving one that was
    // still unspent.
    trigger.Activated = false;
    EXPECT_FALSE(trigger.CanBeTriggered(BodyOf(*_local), false));
}

TEST_F(PlayerTriggers, ACheckPointKeepsTheTileCutToWholeNumbersOnAnOnlineIsland) {
    // The fractions show that the tile is cut and not rounded: 12.7 becomes 12, where rounding
    // would give 13. The trigger below is not once-only, so it can answer both entries.
    _local->GetNode()->SetPosition(Terrain::Util::TilePositionToClientPosition(Vector2(12.7f, 3.2f)));
    Testing::WriteContent("camp.xml", R"(<Node><PlayerTriggerMakeCheckPoint only-once="false"/></Node>)");
    auto& trigger = *Templates::Instantiate<PlayerTriggerMakeCheckPoint>("camp");
    // A local island keeps no point of return, and is asked for none.
    GameManager::ClusterMode = ClusterMode::Offline;
    trigger.Enter(BodyOf(*_local));
    GameManager::ClusterMode = ClusterMode::Online;
    trigger.Enter(BodyOf(*_local));
    Server->Deliver();
    EXPECT_EQ(Server->Expect<Messages::SetReturningPoint>().Tile, Point2(12, 3));
    // Expect has taken one message. Had the offline entry sent one as well, it would be left over
    // here.
    EXPECT_EQ(std::ranges::count(Server->Unexpected(), "SetReturningPoint"), 0) << "one point of return, not two";
}

// A lighthouse's lamp catches when a player first reaches the tower's foot, and not before; another lighthouse's stays
// as it was.
TEST_F(PlayerTriggers, ReachingALighthouseLightsItsOwnLamp) {
    const auto lighthouse = [](float x) -> Node& {
        Node& tower = *Templates::Instantiate("Models/Landmark/lighthouse");
        // Far from where the players stand, who walk in only when the test says so.
        tower.SetPosition({x, 0, 20000});
        return tower;
    };
    Node& other = lighthouse(20000);
    Node& reached = lighthouse(40000);
    auto& keeper = *reached.FindDescendant("Keeper")->Get<PlayerTriggerCustomCommand>();
    // The lamp's scale shows its state: close to 0 is dark and 1 is fully lit.
    const auto lamp = [](Node& tower) { return tower.FindDescendant("LighthouseLamp")->LocalScale().x; };
    Testing::RunFor(1);
    EXPECT_LT(lamp(reached), 0.05f);
    keeper.Enter(BodyOf(*_other));
    // This wait is as long as the one after the local player's entry, so a lamp wrongly lit would
    // have had time to show.
    Testing::RunFor(2);
    EXPECT_LT(lamp(reached), 0.05f) << "another player's walk lights nothing here";
    keeper.Enter(BodyOf(*_local));
    Testing::RunFor(2);
    EXPECT_FLOAT_EQ(lamp(reached), 1);
    EXPECT_LT(lamp(other), 0.05f);
}

// Actions are matched by name against a fixed list, and a name outside it is refused. A new action
// must be added to that list before a trigger can set it off.
TEST(PlayerTriggerCustomCommand, SetsOffOnlyTheActionsOfItsList) {
    EXPECT_TRUE(PlayerTriggerCustomCommand::IsAllowed("Activate"));
    EXPECT_TRUE(PlayerTriggerCustomCommand::IsAllowed("PlayTweens"));
    EXPECT_FALSE(PlayerTriggerCustomCommand::IsAllowed("Destroy"));
    EXPECT_FALSE(PlayerTriggerCustomCommand::IsAllowed("SendMessage"));
}

} // namespace
} // namespace Tarvish::Logic::PlayGuide
