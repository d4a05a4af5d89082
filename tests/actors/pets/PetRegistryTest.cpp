/*
 * Checks how the client keeps pets, by pushing server messages into the frontend connection and
 * reading the result from PetManager. The fixture lands on an island, counts appearances and
 * collects the names from pet changes. A body comes some time after its message, so the tests run
 * frames or wait for Body() before they look. They cover another player's pet, the player's own,
 * one taken away early, and ids shared with an animal.
 */
#include "actors/ObjectManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehiclePet.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/players/Entities.h"
#include "net/messages/players/Movement.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

// The pet's data carries this type, while the appearance message, like that of a plain animal,
// carries the body type below.
constexpr uint16_t Mossback = 3001;
constexpr uint16_t MossbackBody = 2001;

/// The pets that the server tells of on the local island, as another player's and the player's own.
class PetRegistry : public IslandSession {
protected:
    // The handlers are added after Land(), so anything announced during the landing is not
    // counted.
    void SetUp() override {
        IslandSession::SetUp();
        Land();
        Pets().PetAppeared.Add(this, [this](AnimalBehavior*) { ++Appeared; });
        Pets().PetChanged.Add(this,
                              [this](const Messages::Pet&, const Messages::Pet& now) { Changes.push_back(now.Name); });
    }

    static PetManager& Pets() { return *PetManager::Instance(); }

    // The id goes into both the message and its pet data. The tamer decides whose pet it is:
    // Me().EntityId makes it the player's own.
    static Messages::AppearPet Appear(const std::string& id, const std::string& tamer, const std::string& name,
                                      bool alive = true) {
        return {.EntityId = id,
                .EntityType = MossbackBody,
                .IsAlive = alive,
                .PetData = Messages::Pet{.EntityId = id, .EntityType = Mossback, .TamerEntityId = tamer, .Name = name}};
    }

    static void Push(Messages::RecordView record) { Connections::Frontend().PushPacket(record); }

    // Null both while the pet is unknown and while it is known but has no animal yet, which makes
    // it fit as a condition for RunUntil.
    static AnimalBehavior* Body(const std::string& id) {
        const PetAI* pet = Pets().GetPetObject(id);
        return pet ? pet->TargetAnimal : nullptr;
    }

    int Appeared = 0;
    std::vector<std::string> Changes;
};

TEST_F(PetRegistry, AStrangersPetStandsAsideUntilItsMasterComesAndIsMadeOnce) {
    Push(Appear("pet-1", "stranger", "Mossy"));
    ASSERT_TRUE(RunUntil([] { return Body("pet-1") != nullptr; }));
    // While its master is absent the pet is parked off the player's position by the same offset in
    // x and z.
    const Vector3 away = Me().CurrentPosition() + Vector3(PetManager::HiddenOffset, 0, PetManager::HiddenOffset);
    EXPECT_LT(glm::distance(Body("pet-1")->GetNode()->Position(), away), 1);
    EXPECT_TRUE(Pets().GetPlayerPetId().empty());

    // Told of again, it is only brought up to date.
    Push(Appear("pet-1", "stranger", "Clover"));
    // A full second leaves time for a second body to be made, which would raise Appeared to 2.
    RunFor(1);
    EXPECT_EQ(Appeared, 1);
    EXPECT_THAT(Changes, testing::ElementsAre("Clover"));
    EXPECT_EQ(Pets().GetPet("pet-1")->Name, "Clover");

    // Ridden, its moves are its master's; a pet that nobody told of is not moved here at all.
    auto boarded = *Appear("pet-1", "stranger", "Clover").PetData;
    // Held by value, because the message it is taken from is a temporary.
    boarded.IsBoarding = true;
    Push(boarded);
    RunFrames(2);
    EXPECT_TRUE(Pets().HandleMoveMsg({.EntityId = "pet-1"}));
    EXPECT_FALSE(Pets().HandleMoveMsg({.EntityId = "pet-unknown"}));

    Push(Messages::AppearPlayer{.EntityId = "stranger", .IsAlive = true, .Name = "Robin"});
    ASSERT_TRUE(RunUntil([] { return PlayerManager::Instance()->GetPlayer("stranger") != nullptr; }));
    RunFrames(2);
    const PlayerBehavior& master = *PlayerManager::Instance()->GetPlayer("stranger");
    ASSERT_NE(master.Driver, nullptr);
    // The pet was there first, so this binding can't have been made when the pet appeared.
    EXPECT_EQ(master.Driver->Vehicle(), Pets().GetPetObject("pet-1")->Vehicle()) << "bound once its master came";
}

TEST_F(PetRegistry, APetGoneBeforeItsModelCameIsNotMadeAndTheOwnDeadOneLiesAtThePlayer) {
    Push(Appear("pet-2", "stranger", "Brief"));
    // Pushed with no frame between, so the pet is gone before its body is made. The second that
    // follows would let a late load show itself.
    Push(Messages::DisappearPet{.EntityId = "pet-2", .TamerEntityId = "stranger"});
    RunFor(1);
    EXPECT_EQ(Pets().GetPetObject("pet-2"), nullptr);
    EXPECT_FALSE(Pets().GetPet("pet-2"));
    EXPECT_EQ(Appeared, 0);

    // Dead and the player's own: it lies within one unit of the player, not at the hidden offset.
    Push(Appear("pet-3", Me().EntityId, "Still", false));
    ASSERT_TRUE(RunUntil([] { return Body("pet-3") != nullptr; }));
    EXPECT_EQ(Pets().GetPlayerPetId(), "pet-3");
    EXPECT_LT(glm::distance(Body("pet-3")->GetNode()->Position(), Me().CurrentPosition()), 1);
}

// Who answers to an id: an animal before a pet of the same id; a pet's id alone finds its body.
TEST_F(PetRegistry, AnIdKnownAsBothAnAnimalAndAPetFindsTheAnimal) {
    Push(Appear("pet-4", Me().EntityId, "Twin"));
    Push(Messages::AppearAnimal{.EntityId = "pet-4", .EntityType = MossbackBody, .IsAlive = true});
    Push(Appear("pet-5", Me().EntityId, "Alone"));
    ASSERT_TRUE(
        RunUntil([] { return Body("pet-4") && Body("pet-5") && AnimalManager::Instance()->GetAnimal("pet-4"); }));
    AnimalBehavior* animal = AnimalManager::Instance()->GetAnimal("pet-4");
    // Two separate bodies must exist under the one id, or the lookup below would prove nothing
    // about which comes first.
    ASSERT_NE(animal, Body("pet-4"));
    EXPECT_EQ(ObjectManager::FindCharacter("pet-4"), animal);
    EXPECT_EQ(ObjectManager::FindCharacter("pet-5"), Body("pet-5"));
}

} // namespace
} // namespace Tarvish::Testing
