// The island's own animals, which only this game sees: ambient ones that idle and wander about their homes, whose
// eyes blink and glow in the dark, and a flock that runs its route once someone comes near, and is gone.
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/animals/ClientAnimalActor.h"
#include "actors/animals/ClientAnimalGroup.h"
#include "actors/movement/MotionOption.h"
#include "actors/movement/PathMovable.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/IslandClock.h"
#include "journeys/Journey.h"
#include "journeys/MapSteps.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionUtil.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/players/Entities.h"
#include "net/messages/players/Revival.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/screens/playguide/TargetFloatingNode.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/environment/TimeGauge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace Tarvish::Testing {
namespace {

/// Farther than any animal of the island stands from where the player lands.
constexpr float Nearby = 3500;
/// Screen units about a tap on an animal kept clear of anything else to tap.
constexpr float ClearReach = 10;
/// How far beside an animal, in screen units, a player may tap it where a crown hides its head: well within the
/// reach by which the game takes a tap as meant for an animal.
constexpr float TapBeside = 20;
/// How far, in world units, a player steps aside round what holds them up.
constexpr float Detour = 200;
/// Near enough an animal, in world units, for it to stand by the middle of the screen.
constexpr float Close = 250;
/// Steps that bring the player no nearer an animal before they try another.
constexpr int StepsBeforeAnother = 6;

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
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");

    player.Step("meeting the animals near the landing");
    player.WaitUntil("animals about the landing", [] { return !AmbientAnimals().empty(); }, 20);
    std::map<ClientAnimalActor*, Vector3> homes;
    for (ClientAnimalActor* actor : AmbientAnimals()) homes[actor] = actor->GetNode()->Position();
    player.Look("animals");

    player.Step("tapping an animal, which only an online server lets the player tame or hunt");
    const auto onScreen = [](const AnimalBehavior& body) {
        return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(body.GetNode())));
    };
    // Nothing to pick, nor any of the interface, about a spot: the animal may step a little before the finger lifts.
    const auto clearAround = [](Vector2 at) {
        for (const Vector2& offset : {Vector2(0), Vector2(ClearReach, 0), Vector2(-ClearReach, 0),
                                      Vector2(0, ClearReach), Vector2(0, -ClearReach)}) {
            bool passed = false;
            if (EventCamera::Raycast(at + offset) ||
                InteractionUtil::PickingObject(nullptr, MainCamera::Instance()->ScreenPointToRay(at + offset),
                                               at + offset, passed))
                return false;
        }
        return true;
    };
    // A player taps an animal where it shows in the open: on it, or just beside it, clear of a tree's crown.
    const auto openSpotBy = [&](const AnimalBehavior& body) -> std::optional<Vector2> {
        const Vector2 at = onScreen(body);
        // Away from the edges, where the gauges, the map and the buttons are.
        const Vector2 screen(Screen::Width(), Screen::Height());
        if (!glm::all(glm::greaterThan(at, screen * 0.2f)) || !glm::all(glm::lessThan(at, screen * 0.7f)))
            return std::nullopt;
        for (const Vector2& beside :
             {Vector2(0), Vector2(0, TapBeside), Vector2(TapBeside, 0), Vector2(-TapBeside, 0), Vector2(0, -TapBeside)})
            if (clearAround(at + beside)) return beside;
        return std::nullopt;
    };
    // The camera follows the player a moment after each step, and the animals wander: the one tapped is one that
    // stays in the open while the camera settles.
    const AnimalBehavior* animal = nullptr;
    Vector2 beside(0);
    const auto oneStandsInTheOpen = [&] {
        for (ClientAnimalActor* actor : AmbientAnimals()) {
            const auto* body = actor->GetNode()->Get<AnimalBehavior>();
            const auto spot = body ? openSpotBy(*body) : std::nullopt;
            if (!spot) continue;
            const Vector2 was = onScreen(*body);
            player.Wait(0.3);
            if (glm::distance(onScreen(*body), was) < ClearReach / 2 && clearAround(onScreen(*body) + *spot)) {
                animal = body;
                beside = *spot;
                return true;
            }
        }
        return false;
    };
    // Toward the nearest animal; should the player come no nearer to it for a while, or it stay by a tree once near,
    // toward the next.
    const auto distance = [](const ClientAnimalActor* one) {
        return glm::distance(one->GetNode()->Position(), Here());
    };
    std::set<const ClientAnimalActor*> approached;
    const ClientAnimalActor* toward = nullptr;
    float nearest = 0;
    int stepsNoNearer = 0;
    bool found = oneStandsInTheOpen();
    for (int step = 0; step < 60 && !found; ++step) {
        if (!toward || stepsNoNearer >= StepsBeforeAnother) {
            if (toward) approached.insert(toward);
            if (approached.size() >= AmbientAnimals().size()) approached.clear();
            toward = nullptr;
            for (const ClientAnimalActor* actor : AmbientAnimals())
                if (!approached.contains(actor) && (!toward || distance(actor) < distance(toward))) toward = actor;
            nearest = distance(toward);
            stepsNoNearer = 0;
        }
        const Vector3 was = Here();
        if (distance(toward) > Close) {
            Road::StepToward(player, was, toward->GetNode()->Position(), 0.3);
            // Held up by a rock or a tree on the way, a player steps round it.
            if (glm::distance(Here(), was) < Detour / 4) {
                const Vector3 away = toward->GetNode()->Position() - was;
                const float side = Detour * (step % 2 ? 1.0f : -1.0f);
                const Vector3 aside = std::abs(away.z) >= std::abs(away.x) ? Vector3(side, 0, 0) : Vector3(0, 0, side);
                Road::StepToward(player, Here(), Here() + aside, 0.5);
            }
        } else {
            // Near enough, yet the player, or what the player stands against, covers every spot about the animal: a
            // player steps back from it for a clear look, a quarter turn aside every other time should that be blocked.
            Vector3 back = was - toward->GetNode()->Position();
            back.y = 0;
            back = glm::length(back) < 1 ? Vector3(Detour, 0, 0) : glm::normalize(back) * Detour;
            if (step % 2) back = Vector3(-back.z, 0, back.x);
            Road::StepToward(player, was, was + back, 0.3);
        }
        if (distance(toward) < nearest - Detour / 4) {
            nearest = distance(toward);
            stepsNoNearer = 0;
        } else {
            ++stepsNoNearer;
        }
        found = oneStandsInTheOpen();
    }
    player.Expect(found, "an animal in the open on the screen");
    player.ClickAt(onScreen(*animal) + beside);
    const std::string onlineOnly = L10N::T::_("야생 동물은 온라인 서버에서만 길들이거나 사냥할 수 있습니다.");
    player.WaitUntil("the player told why nothing more happens",
                     [&] { return player.Read().find(onlineOnly) != std::string::npos; });
    player.Expect(!InteractionMenuListWidgetBase::IsShow, "no ring of what stands behind the animal");
    player.Look("animal_tapped");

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
    int dashesHeard = 0;
    const Owner listening;
    Audio::Posted().Add(&listening, [&](std::string_view event) { dashesHeard += event == "sfx_flock_dash"; });
    for (int step = 0; step < 40 && !flock->IsPlayed(); ++step)
        Road::StepToward(player, Here(), flock->GetNode()->Position(), 0.4);

    player.Step("watching the flock run its route");
    player.WaitUntil("the flock to set off", [&] { return flock->IsPlayed() && !flock->Animals().empty(); }, 30);
    player.Expect(dashesHeard > 0, "the flock to be heard as it dashes off");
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

/// Late evening: the night then lasts longer than the landing and the watching together.
constexpr double NightHour = 22;

/// The awake ambient animal nearest the player, whose eyes glow at night.
AnimalBehavior* NearestAwakeAnimal() {
    AnimalBehavior* nearest = nullptr;
    for (ClientAnimalActor* actor : AmbientAnimals()) {
        auto* body = actor->GetNode()->Get<AnimalBehavior>();
        if (!body || !body->IsAlive() || !body->GetNode()->Find("Model/EyesNight")) continue;
        if (!nearest ||
            glm::distance(body->CurrentPosition(), Here()) < glm::distance(nearest->CurrentPosition(), Here()))
            nearest = body;
    }
    return nearest;
}

/// How long the animal is watched for a pose or a blink in sight.
constexpr double SightPatience = 30;
/// Near enough that the animal stays on screen with the camera brought down to it.
constexpr float CloseBy = 250;
/// A step that moves the player less than this has met something in its way.
constexpr float Blocked = 20;

/// Steps toward the animal by the keys or the stick, and round whatever stands in the way.
void WalkUpTo(Player& player, const Ref<AnimalBehavior>& animal) {
    for (int step = 0; step < 40 && animal && glm::distance(animal->CurrentPosition(), Here()) > CloseBy; ++step) {
        const Vector3 before = Here(), away = animal->CurrentPosition() - before;
        Road::StepToward(player, before, animal->CurrentPosition(), 0.3);
        if (glm::distance(Here(), before) >= Blocked) continue;
        const bool alongZ = std::abs(away.z) >= std::abs(away.x);
        const Vector3 aside =
            alongZ ? Vector3(away.x >= 0 ? Nearby : -Nearby, 0, 0) : Vector3(0, 0, away.z >= 0 ? Nearby : -Nearby);
        Road::StepToward(player, before, before + aside, 0.6);
    }
}

bool FacesCamera(const AnimalBehavior& animal) {
    const Vector3 looking = MainCamera::Instance()->GetNode()->Forward(), facing = animal.GetNode()->Forward();
    return glm::dot(glm::normalize(Vector2(looking.x, looking.z)), glm::normalize(Vector2(facing.x, facing.z))) < -0.6f;
}

bool OnScreen(const AnimalBehavior& animal) {
    const Vector3 seen = MainCamera::WorldToScreenPos(animal.CurrentPosition());
    return seen.z > 0 && seen.x > Screen::Width() * 0.1f && seen.x < Screen::Width() * 0.9f &&
           seen.y > Screen::Height() * 0.1f && seen.y < Screen::Height() * 0.9f;
}

/// Walks up to an animal that wandered off, and a step toward one that is near but out of the picture, which brings the
/// camera round to it.
void KeepInSight(Player& player, const Ref<AnimalBehavior>& animal) {
    if (!animal) return;
    if (glm::distance(animal->CurrentPosition(), Here()) > CloseBy * 1.5f)
        WalkUpTo(player, animal);
    else if (!OnScreen(*animal))
        Road::StepToward(player, Here(), animal->CurrentPosition(), 0.2);
}

bool EyesGlow(const AnimalBehavior& animal) {
    const Node* eyes = animal.GetNode()->Find("Model/EyesNight");
    return animal.GetEyeStatus() == AnimalBehavior::EyeStatus::Night && eyes && eyes->IsActive();
}

} // namespace

JOURNEY(animals_night) {
    SetIslandHour(NightHour);
    Road::ReachIsland(player);
    player.Expect(!TimeGauge::IsSunUp(), "night on the island");

    player.Step("walking up to an animal in the dark");
    player.WaitUntil("animals about the landing", [] { return NearestAwakeAnimal() != nullptr; }, 20);
    Ref<AnimalBehavior> animal = NearestAwakeAnimal();
    WalkUpTo(player, animal);
    player.Wait(1);
    // Down to the animal, by the wheel or by spreading two fingers.
    MapSteps::ZoomIn(player);
    MapSteps::ZoomIn(player);
    player.Wait(1);

    player.Step("its eyes glowing");
    player.WaitUntil("the animal's eyes to glow", [&] { return animal && EyesGlow(*animal); }, 10);
    // Shot once it looks this way, if it does so soon; the player keeps close, and in sight of it, if it wanders off.
    for (double waited = 0; waited < SightPatience && !(FacesCamera(*animal) && OnScreen(*animal) && EyesGlow(*animal));
         waited += 0.1) {
        KeepInSight(player, animal);
        player.Wait(0.1);
    }
    player.Expect(OnScreen(*animal), "the animal in sight");
    player.Look("night_eyes");

    player.Step("its eyes blinking");
    // It blinks every 3 to 7 s, shut for a fifth of a second.
    const auto shut = [&] {
        return animal && animal->GetEyeStatus() == AnimalBehavior::EyeStatus::Closed &&
               animal->EyeClosedRatio() > 0.9f && OnScreen(*animal);
    };
    for (double waited = 0; waited < SightPatience && !shut(); waited += player.FrameSeconds) {
        KeepInSight(player, animal);
        player.Wait(player.FrameSeconds);
    }
    player.Expect(shut(), "a blink in sight");
    player.Look("night_blink");
    player.WaitUntil("the eyes to open and glow again", [&] { return animal && EyesGlow(*animal); }, 2);
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

using Interaction = InteractionData::Interaction;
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

    player.Step("the stunned animal that the world holds beside the player, walking off");
    const double begin = Connections::Frontend().GetBufferedServerTime();
    player.WaitUntil("the animal to appear", [] { return AnimalManager::Instance()->GetAnimal(OnlineAnimalId); }, 10);
    const Ref<AnimalBehavior> animal = AnimalManager::Instance()->GetAnimal(OnlineAnimalId);
    player.Expect(animal->IsStunShown(), "the stun stars of a groggy animal");
    world.Push(WalkBesidePlayer(begin));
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

    player.Step("a mark over what the player may take from it, once felled");
    world.Push(Messages::EntityDied{.EntityId = std::string(OnlineAnimalId), .At = Times::ServerNow()});
    player.WaitUntil("the animal to fall", [&] { return animal && !animal->IsAlive(); });
    world.Push(Messages::CollectibleDisplay{.EntityId = std::string(OnlineAnimalId),
                                            .DistributableEntities = {GameManager::PlayerId}});
    const auto marked = [] {
        const auto* navigation = UIManager::FindScript<NavigateGroup>();
        return navigation && navigation->Floating().IndexOf(std::string(OnlineAnimalId)) >= 0;
    };
    const auto markShown = [] {
        const Node* marks = UIManager::FindScript<NavigateGroup>()->Floating().GetNode();
        const auto sprites = marks->GetAllInChildren<UISprite>();
        return std::ranges::any_of(sprites, [](const UISprite* sprite) { return sprite->GetNode()->IsActive(); });
    };
    player.WaitUntil("the mark over the animal", [&] { return marked() && markShown(); });
    player.Wait(1.2);
    player.Look("collectible_mark");

    player.Step("taking its moss, then giving up the right to it, asked first");
    // Touched as the interface does: the PC pointer rests on it first.
    const auto onScreen = [&] {
        return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(animal->GetNode())));
    };
    if (!player.IsMobile()) {
        player.Point(onScreen(), false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen());
    player.WaitUntil("the ring to offer giving up the loot",
                     [] { return Ring::Entry(Interaction::GiveUpDistribution) && Ring::Entry(Interaction::Collect); });
    player.Wait(0.6);
    // The ring's entries stand where the animal's mark floats: the mark makes way while the ring is open.
    player.Expect(!markShown(), "the loot's mark out of the way of the ring's entries");
    player.Look("give_up_ring");
    // What the animal carries comes first: its moss, into the bag.
    player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::Collect)->GetNode()));
    player.WaitUntil("the moss in the bag", [] { return InventorySystem::Instance()->FindItem("leaf-1"); }, 15);
    player.WaitUntil("the ring still offering to give up the loot",
                     [] { return Ring::Entry(Interaction::GiveUpDistribution); });
    player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::GiveUpDistribution)->GetNode()));
    player.WaitFor(Player::Label("전리품의 권한을 포기하시겠습니까?"));
    player.Expect(world.TimesHeard("GiveUpDistribution") == 0, "nothing sent before the player confirms");
    player.Wait(0.4);
    player.Look("give_up_confirm");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the server to hear it", [&] { return world.TimesHeard("GiveUpDistribution") == 1; }, 30);
    player.WaitUntil("the ring to close", [] { return !Ring::Entry(Interaction::GiveUpDistribution); });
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
