// The island's own animals, which only this game sees: ambient ones that idle and wander about their homes, and a
// flock that runs its route once someone comes near, and is gone.
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/animals/ClientAnimalActor.h"
#include "actors/animals/ClientAnimalGroup.h"
#include "actors/movement/MotionOption.h"
#include "actors/movement/PathMovable.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "net/Connections.h"
#include "net/messages/players/Entities.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/NavigateGroup.h"

#include <map>

namespace Tarvish::Testing {
namespace {

/// Farther than any animal of the island stands from where the player lands.
constexpr float Nearby = 3500;

std::vector<ClientAnimalActor*> AmbientAnimals() {
    std::vector<ClientAnimalActor*> ambient;
    for (ClientAnimalActor* actor : Scene::FindAll<ClientAnimalActor>()) {
        if (!actor->GetNode()->Parent() || !actor->GetNode()->Parent()->Get<ClientAnimalGroup>())
            ambient.push_back(actor);
    }
    return ambient;
}

ClientAnimalGroup* NearestFlock() {
    const Vector3 here = PlayerBehavior::LocalPlayer()->CurrentPosition();
    ClientAnimalGroup* nearest = nullptr;
    for (ClientAnimalGroup* group : Scene::FindAll<ClientAnimalGroup>()) {
        const float distance = glm::distance(group->GetNode()->Position(), here);
        if (distance < Nearby && (!nearest || distance < glm::distance(nearest->GetNode()->Position(), here)))
            nearest = group;
    }
    return nearest;
}

Vector3 Here() {
    return PlayerBehavior::LocalPlayer()->CurrentPosition();
}

} // namespace

JOURNEY(animals) {
    Road::ReachIsland(player);

    player.Step("meeting the animals near the landing");
    player.WaitUntil("animals about the landing", [] { return !AmbientAnimals().empty(); }, 20);
    std::map<ClientAnimalActor*, Vector3> homes;
    for (ClientAnimalActor* actor : AmbientAnimals()) homes[actor] = actor->GetNode()->Position();
    player.Look("animals");

    player.Step("walking while an animal moves from its place");
    Road::Walk(player, 1);
    const auto someMoved = [&] {
        for (const auto& [actor, home] : homes) {
            const auto* body = actor->GetNode()->Get<AnimalBehavior>();
            if (body && glm::distance(body->CurrentPosition(), home) > 100) return true;
        }
        return false;
    };
    player.WaitUntil("an animal to have left its place", someMoved, 60);
    player.Look("wandered");

    player.Step("walking up to the flock");
    const Ref<ClientAnimalGroup> flock = NearestFlock();
    player.Expect(flock != nullptr, "a flock near the landing");
    player.Expect(!flock->IsPlayed(), "the flock to wait until someone comes near");
    for (int step = 0; step < 40 && !flock->IsPlayed(); ++step)
        Road::StepToward(player, Here(), flock->GetNode()->Position(), 0.4);

    player.Step("watching the flock run its route");
    player.WaitUntil("the flock to set off", [&] { return flock->IsPlayed() && !flock->Animals().empty(); }, 30);
    player.Look("flock");
    const Ref<Node> last = flock->GetNode()->Find("W3");
    const auto reachedLast = [&] {
        for (const auto& runner : flock->Animals()) {
            if (runner && glm::distance(runner->GetNode()->Position(), last->Position()) < 250) return true;
        }
        return false;
    };
    player.Wait(1.5);
    player.Look("flock_running");
    player.WaitUntil("a runner at the last waypoint", reachedLast, 30);
    const auto bodies = [&] { return flock->GetNode()->GetAllInChildren<AnimalBehavior>(Inactive::Include).size(); };
    player.WaitUntil("the flock to be gone", [&] { return !flock->HasSpawnsLeft() && bodies() == 0; }, 30);
    player.Look("flock_gone");
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

constexpr auto OnlineAnimalId = "online-mossback";
/// Farther than the paths' points lie apart, nearer than a body's length.
constexpr float OnItsPath = 50;

/// A walk from where the player stands, a tile and a half to its right over six seconds, starting now.
Messages::Move WalkBesidePlayer(double now) {
    WorldPosition from;
    from.SetFromClientPosition(PlayerBehavior::LocalPlayer()->CurrentPosition() + Vector3(150, 0, 150));
    std::vector<Messages::Location> path;
    for (int second = 0; second <= 6; ++second)
        path.push_back(
            {.Position = {from.x + 50.0f * second, from.y + 20.0f * second}, .Yaw = 68, .Time = now + second});
    return {.EntityId = OnlineAnimalId, .Movements = {{"Walk", MotionOption::LOOPING, 1, 0, std::move(path)}}};
}

} // namespace

JOURNEY(online_animals) {
    Online::OnlineWorld world(Online::Fixture::Named("animals"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("an animal appearing stunned beside the player");
    const double begin = Connections::Frontend().GetBufferedServerTime();
    Messages::AppearAnimal appear{.EntityId = OnlineAnimalId,
                                  .EntityType = 2001,
                                  .IsAlive = true,
                                  .Display = {.EntityId = OnlineAnimalId, .BaseScale = 1},
                                  .Level = 4,
                                  .Move = WalkBesidePlayer(begin)};
    appear.Survival = {.EntityId = OnlineAnimalId, .Life = Gauge::Constant(120, 0, 90)};
    appear.Survival.Gauges["groggy"] = Gauge::Constant(100, 0, 0);
    world.Push(appear);
    player.WaitUntil("the animal to appear", [] { return AnimalManager::Instance()->GetAnimal(OnlineAnimalId); }, 10);
    const Ref<AnimalBehavior> animal = AnimalManager::Instance()->GetAnimal(OnlineAnimalId);
    player.Expect(animal->IsStunShown(), "the stun stars of a groggy animal");
    for (double second : {1.0, 2.0, 3.0}) {
        player.WaitUntil(
            "the animal's clock to move on",
            [&] { return Connections::Frontend().GetBufferedServerTime() >= begin + second; }, 10);
        const double now = Connections::Frontend().GetBufferedServerTime();
        const Vector3 expected = PathMovable::GetLocation(WalkBesidePlayer(begin), now).Position.ToClientPosition();
        const float off =
            glm::length(Vector2(animal->CurrentPosition().x - expected.x, animal->CurrentPosition().z - expected.z));
        player.Expect(off < OnItsPath, Concat("the animal on its path at ", second, " s, not ", off, " units off"));
    }
    player.Expect(animal->CurrentAnimClipName() == "Walk", "the animal to walk, not " + animal->CurrentAnimClipName());
    player.Look("online_animal");

    player.Step("a mark over what the player may take from it");
    world.Push(Messages::CollectibleDisplay{.EntityId = std::string(OnlineAnimalId),
                                            .DistributableEntities = {GameManager::PlayerId}});
    const auto marked = [] {
        const auto* navigation = UIManager::FindScript<NavigateGroup>();
        return navigation && navigation->Floating().IndexOf(std::string(OnlineAnimalId)) >= 0;
    };
    player.WaitUntil("the mark over the animal", marked);
    player.Wait(1.2);
    player.Look("collectible_mark");
    world.Push(Messages::CollectibleDisplay{.EntityId = std::string(OnlineAnimalId)});
    player.WaitUntil("the mark to go once the animal is no longer the player's to take", [&] { return !marked(); });

    player.Step("the animal going");
    world.Push(Messages::DisappearEntity{.EntityId = OnlineAnimalId});
    const double gone = Time::Now();
    player.WaitUntil("the animal to start fading", [&] { return animal && animal->IsFading(); }, 5);
    player.WaitUntil("2.6 s to pass", [&] { return Time::Now() - gone >= 2.6; }, 10);
    player.Expect(animal && std::abs(animal->Opacity() - 0.5f) < 0.1f,
                  Concat("the animal about half faded, not at ", animal ? animal->Opacity() : 0));
    player.Look("online_animal_fading");
    player.WaitUntil("5.6 s to pass", [&] { return Time::Now() - gone >= 5.6; }, 10);
    player.Expect(!animal && !AnimalManager::Instance()->GetAnimal(OnlineAnimalId), "the animal to be gone");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
