// The player's pet against the online world: it appears near its master, follows when the master walks off, is
// brought back beside a master who went far away, eats beside a basket when fed, and walks home when sent there.
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/VehiclePet.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/players/Movement.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

constexpr const char* PetId = "online-pet-mossy";

Messages::AppearPet MossyAppears() {
    Messages::Pet pet{
        .EntityId = PetId, .EntityType = 3001, .TamerEntityId = "online-robin", .Name = std::string("Mossy")};
    pet.Stat = {.PlaybackRate = 1, .Life = Gauge::Constant(100, 0, 100), .Hungry = Gauge::Constant(100, 0, 80)};
    pet.Statistics.Level = 5;
    pet.Statistics.DerivedAbilities[Shared::Ability::Derived::Speed] = 420;
    return {.EntityId = PetId, .EntityType = 2001, .IsAlive = true, .PetData = pet};
}

PetAI* Mossy() {
    return PetManager::HasInstance() ? PetManager::Instance()->GetPetObject(PetId) : nullptr;
}

float FlatDistanceToPlayer() {
    const Vector3 offset = Mossy()->GetNode()->Position() - PlayerBehavior::LocalPlayer()->CurrentPosition();
    return glm::length(Vector2(offset.x, offset.z));
}

} // namespace

JOURNEY(online_pet) {
    Online::OnlineWorld world(Online::Fixture::Named("pets"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the pet appearing near its master");
    world.Push(MossyAppears());
    player.WaitUntil("the pet's body", [] { return Mossy() && Mossy()->CurState() != PetState::Invalid; }, 15);
    player.Expect(PetManager::Instance()->GetPlayerPetId() == PetId, "the pet to be the local player's");
    player.Expect(Mossy()->IsLocalPlayersPet(), "the pet to follow the local player");
    player.WaitUntil(
        "the pet beside its master",
        [] {
            return Mossy()->CurState() == PetState::Idle &&
                   FlatDistanceToPlayer() < Mossy()->Vehicle()->FollowDistance() + 300;
        },
        30);
    player.Look("pet_beside_master");

    player.Step("the pet following its master");
    Road::Walk(player, 4);
    player.WaitUntil(
        "the pet to catch up",
        [] {
            return Mossy()->CurState() != PetState::Chase &&
                   FlatDistanceToPlayer() < Mossy()->Vehicle()->FollowDistance() + 300;
        },
        30);
    player.Look("pet_followed");

    player.Step("the pet brought back to a master who went far away");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    world.Push(Messages::Teleported{.Tile = here + Point2(24, 0), .Type = Shared::Teleport::TeleportType::Unknown});
    player.WaitUntil(
        "the master far from the pet", [] { return FlatDistanceToPlayer() > Mossy()->Vehicle()->MaxFollowDistance(); },
        10);
    player.WaitUntil(
        "the pet beside its master again",
        [] { return FlatDistanceToPlayer() < Mossy()->Vehicle()->MaxFollowDistance(); }, 30);

    player.Step("the pet eating beside a basket");
    player.WaitUntil(
        "the pet settled",
        [] { return Mossy()->CurState() == PetState::Idle || Mossy()->CurState() == PetState::Normal; }, 30);
    world.Push(Messages::FeedingSuccess{.PetId = PetId});
    player.WaitUntil("the pet to eat", [] { return Mossy()->CurState() == PetState::EatOut; }, 5);
    const auto basket = [] { return Mossy() ? Mossy()->MealProp() : nullptr; };
    player.WaitUntil("the feed basket before it", [&] { return basket() != nullptr; }, 5);
    player.Wait(1);
    player.Look("pet_eating");
    player.WaitUntil("the meal to end", [] { return Mossy()->CurState() != PetState::EatOut; }, 15);
    player.Expect(basket() == nullptr, "the basket taken away after the meal");

    player.Step("the pet sent home");
    Ref<Node> body(Mossy()->GetNode());
    world.Push(Messages::DisappearPet{.EntityId = PetId, .TamerEntityId = "online-robin"});
    player.WaitUntil("the pet to leave the registry", [] { return Mossy() == nullptr; }, 5);
    player.WaitUntil("the pet to walk home and go", [&] { return !body; }, 30);
}

} // namespace Tarvish::Testing
