/*
 * Turns the server's pet messages into bodies in the scene. A pet's appearance stores its record,
 * requests its prefab and, once that has loaded, builds the body, fills it from the newest record
 * and binds it to its master. Records, bodies and pets waiting for a master are kept apart, so a
 * pet can have a record well before it has a body, and lookups of a body must allow for null.
 * Later records overwrite the stored one and refresh the body if there is one. The list of grazing
 * pets runs beside this, with its own manager and its own set of ids.
 */
#include "actors/pets/PetManager.h"
#include "actors/pets/PetSkillStates.h"
#include "ui/screens/pets/DomesticationRewardPopup.h"

#include "actors/ObjectIdentifier.h"
#include "actors/ai/GrazingPetManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetExtension.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "actors/vehicles/VehiclePet.h"
#include "app/GameManager.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "core/shared/Ability.h"
#include "core/text/L10N.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/players/Mounts.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {
namespace {

/// The most pets of others kept at once: an island's herd out to graze and a pet beside each visitor, with room to
/// spare. A host that floods is not let have a model made for each of thousands; the player's own are always kept.
constexpr size_t MostPets = 300;
/// Refusals are logged once until there is room again.
bool refusedPetsLogged = false;

} // namespace

DEFINE_COMPONENT(PetManager);

// Created here, so the message handlers and SkillStates() can dereference it without a null check.
PetManager::PetManager() : _skillStates(std::make_unique<PetSkillStates>()) {}
// Defined here because the header only forward declares the types held by unique_ptr, and deleting
// them needs their full definitions.
PetManager::~PetManager() = default;

void PetManager::OnStart() {
    // Emptying the maps before a reconnect matters: OnAppearPet spawns nothing for an id that is
    // still recorded.
    GameManager::Instance()->PreReconnect.Add(this, &PetManager::Clear);
    PlayerManager::Instance()->PlayerAppeared.Add(this, &PetManager::OnPlayerAppeared);
    AddInteractionHandlers();
    Network::Connection& frontend = Connections::Frontend();
    frontend.On<Messages::AppearPet>(this, &PetManager::OnAppearPet);
    frontend.On<Messages::DisappearPet>(this, &PetManager::OnDisappearPet);
    // A record of an unknown pet is dropped. Storing it would make a later AppearPet take the pet
    // for a known one and skip its spawn.
    frontend.On<Messages::Pet>(this, [this](const Messages::Pet& pet) {
        if (_pets.contains(pet.EntityId)) UpdateRecord(pet);
    });
    frontend.On<Messages::FeedingSuccess>(this, [this](const Messages::FeedingSuccess& record) {
        if (PetAI* pet = GetPetObject(record.PetId)) pet->EatOut();
    });
    frontend.On<Messages::DomesticationResult>(
        this, [this](const Messages::DomesticationResult& record) { OnDomesticationResult.Raise(record); });
    // A pet bought in the shop arrives as a pushed result that names its reins.
    OnDomesticationResult.Add(
        this, [](const Messages::DomesticationResult& record) { DomesticationRewardPopup::ShowPurchased(record); });
    frontend.On<Messages::GrazedPets>(this, &PetManager::OnGrazedPets);
    frontend.On<Messages::PetActiveSkillUsed>(this, [this](const Messages::PetActiveSkillUsed& record) {
        // The state changes before the event is raised, so listeners that read SkillStates()
        // already see the use; cancelling keeps the same order.
        _skillStates->Used(record.SkillId);
        PetActiveSkillUsed.Raise(record);
    });
    frontend.On<Messages::PetActiveSkillCanceled>(this, [this](const Messages::PetActiveSkillCanceled& record) {
        _skillStates->Canceled(record.SkillId);
        PetActiveSkillCanceled.Raise(record);
    });
    if (InteractionSystem::HasInstance())
        InteractionSystem::Instance()->RegisterContextActionFinder({this, &PetManager::ContextActionFinder});
    // The server ends a balloon flight: the client gets off and answers once down.
    frontend.On<Messages::UnmountAirBalloon>(this, [this] {
        const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
        if (local && local->Driver && local->Driver->Vehicle()) UnmountAirbaloon();
    });
    GameManager::Instance()->AddOnReady(this, &PetManager::FetchGrazedPets);
}

// The grazing manager is created by KeepPasture with the first list that is not empty; until then
// there is nothing to update.
void PetManager::OnUpdate() {
    if (_grazingPetManager) _grazingPetManager->Update();
}

// Returns a copy, so the result stays valid when the map entry is overwritten or erased.
// UpdateRecord and the prefab callback rely on that.
std::optional<Messages::Pet> PetManager::GetPet(const std::string& entityId) const {
    const auto found = _pets.find(entityId);
    return entityId.empty() || found == _pets.end() ? std::nullopt : std::optional(found->second);
}

// Null for an empty or unknown id, and also for a recorded pet whose prefab is still loading or
// could not be spawned.
PetAI* PetManager::GetPetObject(const std::string& entityId) const {
    const auto found = _petObjects.find(entityId);
    return entityId.empty() || found == _petObjects.end() ? nullptr : found->second.Get();
}

void PetManager::FetchGrazedPets() {
    const bool personal = GameManager::Region && GameManager::Region->Role() == Shared::Region::Role::Personal;
    // The answer comes as a GrazedPets push, and stands for the pasture of this island as it was.
    _grazedPetIds.reset();
    // In Online cluster mode only a personal region asks for the list; in the other modes the
    // request goes out whatever the region.
    if (personal || GameManager::ClusterMode != ClusterMode::Online)
        Connections::Frontend().Send(Messages::GetGrazedPets{});
}

void PetManager::OnGrazedPets(const Messages::GrazedPets& record) {
    // The first list is the pasture as it stood; a pet of the player's that joins it later was just put out.
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // With no earlier list nothing is announced. If the first list holds A and B and the next
    // holds A, B and C, only C is announced, and only when the local player is its tamer.
    if (player && _grazedPetIds)
        for (const Messages::Pet& pet : record.Data)
            if (pet.TamerEntityId == player->EntityId && !_grazedPetIds->contains(pet.EntityId))
                UIManager::SystemMsg(L10N::T::_("{0:을} 목초지에 방목했습니다.", EscapeMarkup(pet.Name)));
    // The set is rebuilt rather than added to, so a pet that left the pasture counts as new when
    // it comes back.
    _grazedPetIds.emplace();
    for (const Messages::Pet& pet : record.Data) _grazedPetIds->insert(pet.EntityId);
    KeepPasture(record.Data);
}

void PetManager::KeepPasture(const std::vector<Messages::Pet>& pets) {
    // An empty list creates no manager, but an existing one still receives it, so that the earlier
    // pets do not stay listed.
    if (!_grazingPetManager && pets.empty()) return;
    if (!_grazingPetManager) _grazingPetManager = std::make_unique<GrazingPetManager>();
    _grazingPetManager->Set(pets);
}

void PetManager::OnAppearPet(const Messages::AppearPet& record) {
    if (!record.PetData) return;
    // Read before UpdateRecord, which inserts the id and would make every pet look known.
    const bool known = _pets.contains(record.EntityId);
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const bool own = player && record.PetData->TamerEntityId == player->EntityId;
    // The size counts all records, the player's own included. At 300 a stranger's new pet is
    // refused, while updates of known pets and the player's own pets still pass.
    if (!known && !own && _pets.size() >= MostPets) {
        // The exchange sets the flag and yields its old value, so only the first refusal of a run
        // gets logged.
        if (!std::exchange(refusedPetsLogged, true))
            Log::Warning(Concat("Not showing more than ", MostPets, " pets at once; later refusals are not logged"));
        return;
    }
    // A newly accepted pet arms the warning again; a mere update of a known pet does not.
    if (!known) refusedPetsLogged = false;
    UpdateRecord(*record.PetData);
    if (known) return;
    // Must follow UpdateRecord, since Spawn reads the stored record with at(), which throws when
    // the id is missing.
    Spawn(record.EntityId, record.IsAlive);
    if (own) _playerPetId = record.EntityId;
}

void PetManager::UpdateRecord(const Messages::Pet& pet) {
    if (pet.EntityId.empty()) return;
    // Copied before the overwrite, so that PetChanged can hand listeners both the old and the new
    // record.
    std::optional<Messages::Pet> previous = GetPet(pet.EntityId);
    _pets[pet.EntityId] = pet;
    // Without a body this is skipped and nothing is lost: the prefab callback in Spawn applies
    // whatever record is stored by then.
    if (PetAI* object = GetPetObject(pet.EntityId); object && object->TargetAnimal)
        UpdatePet(pet, *object->TargetAnimal);
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    if (local && pet.TamerEntityId == local->EntityId) _skillStates->Set(pet);
    // A first record raises nothing here; the pet is announced by PetAppeared once its body
    // exists.
    if (previous) PetChanged.Raise(*previous, pet);
}

void PetManager::Spawn(const std::string& entityId, bool alive) {
    const Messages::Pet& record = _pets.at(entityId);
    const std::string path = Yaml::AnimalYaml::GetPrefabPath(PetExtension::GetAnimalType(record));
    // The record stays even when no body can be made, so GetPet answers while GetPetObject gives
    // null.
    if (path.empty() || !AssetBundleManager::HasInstance()) return;
    // The callback captures the id by value and looks the record up again, because the reference
    // taken above may no longer be valid when the load ends.
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        path, {this, [this, entityId, alive](std::shared_ptr<Prefab> prefab) {
                   // Between the request and the load the pet may have gone, or its record changed.
                   const auto stored = GetPet(entityId);
                   const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
                   if (!prefab || !stored || !local) return;
                   // Only the local player's pet that is not alive is placed on the player. Any
                   // other starts HiddenOffset away on two axes: with the player at x 10 and z 5,
                   // the body stands at x 20010 and z 20005.
                   const bool atMaster = stored->TamerEntityId == local->EntityId && !alive;
                   const Vector3 position =
                       local->CurrentPosition() + (atMaster ? Vector3(0) : Vector3(HiddenOffset, 0, HiddenOffset));
                   AnimalBehavior* body = InstantiateAnimalObject(*prefab, position, entityId,
                                                                  PetExtension::GetAnimalType(*stored), alive);
                   if (!body) return;
                   UpdatePet(*stored, *body);
                   // The dereference holds because InstantiateAnimalObject adds a PetAI when the
                   // prefab has none.
                   PetAI& pet = *body->GetNode()->Get<PetAI>();
                   // A pet that cannot be bound yet is queued with a copy of its record, and
                   // OnPlayerAppeared tries again when its tamer appears.
                   if (!TrySetTamerPlayer(pet, *stored)) _petsWaitingMaster.push_back(*stored);
                   // Registered before PetAppeared is raised, so a listener can already find the
                   // pet through GetPetObject.
                   _petObjects[stored->EntityId] = &pet;
                   body->ShowEyeTrail(PetExtension::HasEyeTrail(*stored));
                   PetAppeared.Raise(body);
               }});
}

AnimalBehavior* PetManager::InstantiateAnimalObject(const Prefab& prefab, Vector3 position, const std::string& entityId,
                                                    int animalEntityType, bool alive) {
    // Checked on the original before anything is instantiated, so a refused prefab leaves no stray
    // node, and the AnimalBehavior fetched below is known to exist.
    if (!ValidatePetObject(prefab.Original())) return nullptr;
    Node* object = prefab.Instantiate();
    if (!object) return nullptr;
    object->SetPosition(position);
    auto* body = object->Get<AnimalBehavior>();
    body->TurnToYaw(Random::Range(0.0f, 360.0f), true);
    // Touched and attacked as any creature is, and told apart as a pet.
    object->Tag = ObjectIdentifier::CreatureTag;
    PetAI* pet = TesselTools::AddMissingComponent<PetAI>(object);
    body->EntityId = entityId;
    body->EntityTypeId = animalEntityType;
    body->SetAlive(alive, true);
    pet->Init(animalEntityType);
    return body;
}

// Requires a VehiclePet and an AnimalBehavior on the prefab. PetAI is not asked for, as it is
// added after instantiation. A null original fails without a log entry.
bool PetManager::ValidatePetObject(const Node* original) {
    if (!original) return false;
    if (!original->Get<VehiclePet>()) {
        Log::Error("Requires components : Vehicle");
        return false;
    }
    if (!original->Get<AnimalBehavior>()) {
        Log::Error("Requires components : Animal");
        return false;
    }
    return true;
}

// Copies the displayed and ridden values of a record onto a body. It runs both at spawn and on
// each later record, so it sets every value anew and does not build on earlier ones.
void PetManager::UpdatePet(const Messages::Pet& pet, AnimalBehavior& body) {
    body.SetName(pet.Name);
    body.Level = pet.Statistics.Level;
    body.SetSurvivalGauge(pet.Stat.Life, std::nullopt);
    body.SetOld(pet.Stat.IsOld);
    if (auto* vehicle = body.GetNode()->Get<VehiclePet>()) {
        const auto& abilities = pet.Statistics.DerivedAbilities;
        const auto speed = abilities.find(Shared::Ability::Derived::Speed);
        // A record without a derived speed gives a move speed of 0, not the previous one.
        vehicle->SetMoveSpeed(speed == abilities.end() ? 0 : speed->second);
        const auto* row = Yaml::Pets::Get(pet.EntityType);
        // A kind with no row in the pet table counts as not ridable.
        vehicle->IsRidable = row && row->IsRidable;
    }
    if (auto* ai = body.GetNode()->Get<PetAI>()) ai->SetHungryGauge(pet.Stat.Hungry);
}

// False means that the pet is not bound and the caller should keep it waiting: the tamer is not in
// the scene, has no Driver, or is the local player in an air balloon.
bool PetManager::TrySetTamerPlayer(PetAI& pet, const Messages::Pet& record) {
    PlayerBehavior* master = PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(record.TamerEntityId);
    if (!master || !master->Driver) return false;
    if (master->IsLocalPlayer() && master->Driver->IsVehicleKindOf<VehicleAirBalloon>()) return false;
    master->Driver->SetVehicle(pet.Vehicle(), true);
    pet.SetMaster(master->GetNode(), record.IsBoarding);
    return true;
}

void PetManager::OnPlayerAppeared(PlayerBehavior* player) {
    // Every waiting pet of the player is bound; one whose body is gone no longer waits, and the scan goes on.
    for (auto entry = _petsWaitingMaster.end(); entry != _petsWaitingMaster.begin();) {
        // Walking backwards keeps erasing simple: erase returns the element after the removed one,
        // and this step then lands on the one before. With A, B, C and B erased, the iterator
        // points at C and moves on to A.
        --entry;
        if (entry->TamerEntityId != player->EntityId) continue;
        PetAI* pet = GetPetObject(entry->EntityId);
        if (!pet || TrySetTamerPlayer(*pet, *entry)) entry = _petsWaitingMaster.erase(entry);
    }
}

// The record and map entry go at once, but the body may stay until its rider has got off, so
// PetDisappeared can be raised later than this call.
void PetManager::OnDisappearPet(const Messages::DisappearPet& record) {
    if (record.EntityId == _playerPetId) {
        _playerPetId.clear();
        _skillStates->Set(std::nullopt);
    }
    _pets.erase(record.EntityId);
    // Taken before the map entry is erased, then captured by value in goHome, which may run after
    // this method has returned.
    Ref<PetAI> pet(GetPetObject(record.EntityId));
    _petObjects.erase(record.EntityId);
    if (!pet) return;
    std::erase_if(_petsWaitingMaster, [&](const Messages::Pet& each) { return each.EntityId == record.EntityId; });
    const auto goHome = [this, pet] {
        if (!pet) return;
        // Fetched before Return so that the event can still name the body afterwards.
        AnimalBehavior* body = pet->TargetAnimal;
        pet->Return();
        PetDisappeared.Raise(body);
    };
    PlayerBehavior* master = PlayerManager::Instance()->GetPlayerIncludeLocalPlayer(record.TamerEntityId);
    const VehicleBase* ridden = master && master->Driver ? master->Driver->Vehicle() : nullptr;
    // Only a master whose current vehicle is this very pet has to dismount first; goHome then runs
    // as the callback of ReturnVehicle. Otherwise it runs right away.
    if (ridden && ridden->EntityId() == record.EntityId)
        master->Driver->ReturnVehicle(true, {this, goHome});
    else
        goHome();
}

// A ridden pet still yields true although its body is not moved here: the message counts as
// handled. False is for a pet without a record or a body.
bool PetManager::HandleMoveMsg(const Messages::Move& move) {
    const auto record = GetPet(move.EntityId);
    PetAI* pet = GetPetObject(move.EntityId);
    if (!record || !pet || !pet->TargetAnimal) return false;
    // The master's movement carries a pet that is ridden.
    if (!record->IsBoarding) pet->TargetAnimal->HandleMoveMsg(move);
    return true;
}

// Bodies are removed directly, with no dismount and no PetDisappeared. This has to come before the
// maps are emptied, as they hold the references used to reach the bodies.
void PetManager::Clear() {
    for (const auto& [id, pet] : _petObjects) {
        if (pet) pet->RemovePet();
    }
    _petObjects.clear();
    _petsWaitingMaster.clear();
    _pets.clear();
}

} // namespace Tarvish
