/*
 * Checks how animals near the local player are reported to the server as discoveries, and how a
 * pushed change of tension reaches an animal in the scene. The fixture provides the session, the
 * player and the animal registry, and each test places its animals by hand. RunFor moves time on
 * so that the search for animals can run. The answer to a report decides whether the same kind may
 * be reported again, so reports are answered one at a time.
 */
#include "actors/ObjectIdentifier.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/player/PlayerBehavior.h"
#include "logic/map/DiscoverInfo.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

/// Logged in, with the local player at the origin and the island's animals placed by hand.
class IslandAnimals : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        PlayerBehavior::SetLocalPlayer(&MakePlayer());
        // The registry of the island scene, which a plain session has not loaded.
        if (!AnimalManager::HasInstance()) Node::Create("Animals")->Add<AnimalManager>();
    }

    // The id, the type and the position are set before the animal is registered. The registry uses
    // the same id by which the server's messages name the animal.
    AnimalBehavior& Animal(const std::string& id, int type, Vector3 position) {
        Node* node = Node::Create(id);
        node->Tag = ObjectIdentifier::CreatureTag;
        auto* animal = node->Add<AnimalBehavior>();
        animal->EntityId = id;
        animal->EntityTypeId = type;
        animal->SetCurrentPosition(position);
        AnimalManager::Instance()->ForceAddAnimal(id, *animal);
        return *animal;
    }

    Logic::Map::DiscoverInfo& Discovery() { return *MapSystem::Instance()->Discover; }
};

TEST_F(IslandAnimals, EachNewKindNearThePlayerIsReportedOnceAndOneThatFailsIsReportedAgain) {
    // Kind 2001 is still to be found, 2002 is known already and 2003 is not listed. The first
    // animal of 2001 stands 300 away and its twin only 200, so the report of a_near shows that the
    // nearest one is not preferred.
    Discovery().Set({.AnimalTypes = {{2001, false}, {2002, true}}});
    Animal("a_near", 2001, {300, 0, 0});
    Animal("b_twin", 2001, {0, 0, -200});
    Animal("c_known", 2002, {100, 0, 0});
    Animal("d_far", 2003, {900, 0, 0});

    RunFor(1.1);
    const auto first = Server->Expect<Messages::DiscoverAnimal>();
    EXPECT_EQ(first.EntityId, "a_near") << "one report for the kind, of the first of its animals";
    Server->Reply(first, Messages::Error{.Text = "busy"});
    EXPECT_FALSE(Discovery().IsDiscovered(2001)) << "a failed report leaves the kind to be found again";

    RunFor(1.1);
    const auto again = Server->Expect<Messages::DiscoverAnimal>();
    Server->Reply(again, Messages::OK{});
    EXPECT_TRUE(Discovery().IsDiscovered(2001));
    // Twice the wait that was enough for each report above, so a repeated report would have had
    // time to show.
    RunFor(2.2);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("DiscoverAnimal")))
        << "a kind found, one known already and one out of reach are not reported";
}

TEST_F(IslandAnimals, AChangeOfTensionTintsThePresentAnimalAndIgnoresOneThatIsNot) {
    AnimalBehavior& animal = Animal("boar", 2001, {});
    Server->Push(Messages::TensionChanged{
        .EntityId = "boar", .TensionChangedText = "angry", .RenderEffects = {{"color", "ff0000"}}});
    // No animal has this id. The message must be passed over without disturbing the change
    // delivered along with it.
    Server->Push(Messages::TensionChanged{.EntityId = "gone", .TensionChangedText = "never shown"});
    Server->Deliver();
    // Gives the tint time to arrive in full. The text ff0000 has no alpha part, and the colour
    // expected is opaque red.
    RunFor(2);
    EXPECT_EQ(animal.TensionColor(), Color(1, 0, 0, 1));
}

} // namespace
} // namespace Tarvish::Testing
