// The island's own animals, which only this game sees: ambient ones that idle and wander about their homes, and a
// flock that runs its route once someone comes near, and is gone.
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/ClientAnimalActor.h"
#include "actors/animals/ClientAnimalGroup.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"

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

/// By the keys, or by the stick, a short way along the ground's axis on which the target lies farthest.
void StepToward(Player& player, Vector3 target) {
    const Vector3 away = target - Here();
    const bool alongZ = std::abs(away.z) >= std::abs(away.x);
    const float sign = alongZ ? (away.z > 0 ? 1.0f : -1.0f) : (away.x > 0 ? 1.0f : -1.0f);
    constexpr double Seconds = 0.4;
    if (player.IsMobile()) {
        const Vector2 stick(Screen::Width() * 0.2f, Screen::Height() * 0.25f);
        const Vector2 push = alongZ ? Vector2(0, sign) : Vector2(sign, 0);
        player.Drag(stick, stick + push * (Screen::Height() * 0.15f), Seconds);
    } else {
        player.Hold(alongZ ? (sign > 0 ? KeyCode::W : KeyCode::S) : (sign > 0 ? KeyCode::D : KeyCode::A), Seconds);
    }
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
    for (int step = 0; step < 40 && !flock->IsPlayed(); ++step) StepToward(player, flock->GetNode()->Position());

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

} // namespace Tarvish::Testing
