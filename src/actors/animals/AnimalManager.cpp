/*
 * Turns the server's appear records into animal bodies and tracks them by entity id. A new id
 * first gets a null entry and a load number, then its prefab is requested, and on arrival the body
 * is filled from the record and watched until its object is destroyed. A record for a body that
 * still exists updates it instead. The entry of a body is removed by its Destroyed event, not by
 * the disappear message, and everything is dropped before a reconnect.
 */
#include "actors/animals/AnimalManager.h"

#include "actors/ObjectIdentifier.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/movement/PathMovable.h"
#include "app/GameManager.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "data/pets/Animals.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/gathering/GatheringSystem.h"
#include "net/Connections.h"
#include "net/messages/players/Entities.h"
#include "render/particles/ParticleManager.h"

#include <utility>

namespace Tarvish {
namespace {

constexpr auto WarpGuardParticle = "Particle/FX_Targeting_Common_02.prefab";
/// The most creatures kept at once. A server shows the few dozen around the player; a host that floods is not let
/// have a model and its animations made for each of thousands.
constexpr size_t MostAnimals = 500;
/// Refusals are logged once until there is room again.
bool refusedAnimalsLogged = false;

// A record without a collectible display is passed on as null instead of being skipped, so the
// gathering system hears of that as well.
void ShowCollectible(const Messages::AppearAnimal& record) {
    if (!GatheringSystem::HasInstance()) return;
    const auto& display = record.Display.CollectibleDisplay;
    GatheringSystem::Instance()->UpdateCollectibleDisplay(record.EntityId, display ? &*display : nullptr);
}

} // namespace

DEFINE_COMPONENT(AnimalManager);

void AnimalManager::OnStart() {
    GameManager::Instance()->PreReconnect.Add(this, &AnimalManager::Clear);
    if (GatheringSystem::HasInstance())
        GatheringSystem::Instance()->CollectiblePermissionChanged.Add(this,
                                                                      &AnimalManager::OnCollectiblePermissionChanged);
    Connections::Frontend().On<Messages::AppearAnimal>(this, &AnimalManager::OnAppearAnimal);
}

AnimalBehavior* AnimalManager::GetAnimal(const std::string& id) const {
    const auto found = _animals.find(id);
    return found != _animals.end() ? found->second.Get() : nullptr;
}

void AnimalManager::OnAppearAnimal(const Messages::AppearAnimal& record) {
    if (const auto known = _animals.find(record.EntityId); known != _animals.end()) {
        // Back within its fade: the same body, opaque again, and where, how strong and how hurt the server now
        // says; it may have walked on out of sight, where no moves of it come.
        if (AnimalBehavior* animal = known->second.Get()) {
            animal->Appear();
            animal->Level = record.Level;
            animal->Role = record.Role.value_or("");
            animal->GetNode()->SetLocalScale(Vector3(record.Display.BaseScale));
            animal->HandleMoveMsg(record.Move);
            animal->SetAlive(record.IsAlive);
            animal->SetSurvivalGauge(record.Survival.Life.value_or(Gauge()), record.Survival.Gauges);
        }
        return ShowCollectible(record);
    }
    // Animals still loading count too, since their null entries are in the map. With 500 entries a
    // new id is refused, while known ids have returned above and go on being updated.
    if (_animals.size() >= MostAnimals) {
        // exchange returns the old flag and sets it, so a run of refusals gives one warning until
        // an animal is accepted.
        if (!std::exchange(refusedAnimalsLogged, true))
            Log::Warning(
                Concat("Not showing more than ", MostAnimals, " creatures at once; later refusals are not logged"));
        return;
    }
    refusedAnimalsLogged = false;
    MakeAnimalObject(record);
}

// Checks neither the limit nor whether the id is known; OnAppearAnimal does both before it calls
// this.
void AnimalManager::MakeAnimalObject(const Messages::AppearAnimal& record) {
    const std::string id = record.EntityId;
    _animals[id] = nullptr;
    // Both entries must be in place before the request, because the callback ignores a prefab
    // whose load number it cannot find. If load 7 is dropped and the animal is asked for again as
    // load 8, the prefab of 7 finds 8 and is ignored.
    const int load = _loading[id] = ++_lastLoad;
    // The record is captured by value, since the prefab can arrive after the message is gone.
    const auto arrived = [this, record, load](std::shared_ptr<Prefab> prefab) {
        const auto loading = _loading.find(record.EntityId);
        if (loading == _loading.end() || loading->second != load) return;
        _loading.erase(loading);
        // The null entry goes before the outcome is known: a failed load leaves the id unknown, so
        // a later record can try again, and a good one is registered anew by Watch.
        _animals.erase(record.EntityId);
        Node* object = prefab ? prefab->Instantiate() : nullptr;
        auto* animal = object ? object->Get<AnimalBehavior>() : nullptr;
        if (!animal) {
            if (object) object->Destroy();
            return;
        }
        FillAnimal(*animal, record);
    };
    const std::string path = Yaml::AnimalYaml::GetPrefabPath(record.EntityType);
    // Without a path or an accepted request no callback will come, so both entries are undone;
    // otherwise the id would count as loading for good.
    if (path.empty() || !AssetBundleManager::Instance()->RequestAsset<Prefab>(path, {this, arrived})) {
        _loading.erase(id);
        _animals.erase(id);
    }
}

// Places the body first, where the record's path has it at the buffered server time, then sets its
// identity, and only then registers and announces it. Listeners of AnimalAppeared can therefore
// already find it through GetAnimal.
void AnimalManager::FillAnimal(AnimalBehavior& animal, const Messages::AppearAnimal& record) {
    const Messages::Location location =
        PathMovable::GetLocation(record.Move, Connections::Frontend().GetBufferedServerTime());
    animal.SetCurrentPosition(location.Position.ToClientPosition());
    animal.TurnToYaw(location.Yaw, true);
    animal.Floor = location.Floor;
    animal.EntityId = record.EntityId;
    animal.EntityTypeId = record.EntityType;
    animal.Level = record.Level;
    animal.Role = record.Role.value_or("");
    animal.GetNode()->SetLocalScale(Vector3(record.Display.BaseScale));
    // What the server knows of is a creature that a tap touches and a fight targets; the templates that the island's
    // own animals share with it carry no tag, since those are nobody's to touch.
    animal.GetNode()->Tag = ObjectIdentifier::CreatureTag;
    animal.SetAlive(record.IsAlive, true);
    Watch(record.EntityId, animal);
    animal.HandleMoveMsg(record.Move);
    animal.SetSurvivalGauge(record.Survival.Life.value_or(Gauge()), record.Survival.Gauges);
    if (animal.Role == WarpGuardRole) ParticleManager::EmitFollow(WarpGuardParticle, animal.GetNode());
    AnimalAppeared.Raise(&animal);
    ShowCollectible(record);
}

// The handler looks up the body's own EntityId, not the id given here, so the two must agree
// before this call, as both callers see to.
void AnimalManager::Watch(const std::string& id, AnimalBehavior& animal) {
    animal.Destroyed.Add(this, [this](AnimalBehavior* gone) {
        AnimalDisappeared.Raise(gone);
        const auto found = _animals.find(gone->EntityId);
        // An entry that already points to another body under the same id is kept.
        if (found != _animals.end() && (!found->second || found->second.Get() == gone)) _animals.erase(found);
    });
    _animals[id] = &animal;
}

// An id that is loading counts as known as well. AnimalAppeared is not raised for such a body, but
// AnimalDisappeared is when it is destroyed.
void AnimalManager::ForceAddAnimal(const std::string& id, AnimalBehavior& animal) {
    if (_animals.contains(id)) return Log::Error("The animal " + id + " is known already");
    animal.EntityId = id;
    Watch(id, animal);
}

bool AnimalManager::HandleMoveMsg(const Messages::Move& move) {
    AnimalBehavior* animal = GetAnimal(move.EntityId);
    if (!animal) return false;
    animal->HandleMoveMsg(move);
    return true;
}

bool AnimalManager::HandleDisappearMsg(const Messages::DisappearEntity& record) {
    const auto found = _animals.find(record.EntityId);
    if (found == _animals.end()) return false;
    if (found->second) {
        // The entry stays while the body fades, which lets OnAppearAnimal bring the same body
        // back.
        found->second->Disappear();
    } else {
        // With its load number gone, the prefab is ignored when it arrives.
        _loading.erase(record.EntityId);
        _animals.erase(found);
    }
    return true;
}

void AnimalManager::OnCollectiblePermissionChanged(const std::string& entityId, bool permission) {
    if (AnimalBehavior* animal = GetAnimal(entityId)) animal->IsLootable = permission;
}

void AnimalManager::Clear() {
    StopAllRoutines();
    // Prefabs still on their way find no load number and make no bodies after the reconnect.
    _loading.clear();
    // A copy: each destruction removes its own entry.
    const auto animals = _animals;
    for (const auto& [id, animal] : animals) {
        if (animal) animal->GetNode()->Destroy();
    }
    // Removes what the destructions leave, such as the null entries of animals that were loading.
    _animals.clear();
}

} // namespace Tarvish
