/*
 * Keeps the animals in a cage in step with the list in the structure's state. Each update gathers
 * the listed ids, lets KeepOnly remove the others and calls MakeAnimal for each one listed. Both
 * work on _animals, where an entry exists from the moment its model is requested and stays null
 * until the animal stands there. The entry therefore prevents a second request and tells the
 * loading callback that the pet is still wanted.
 */
#include "actors/structures/parts/Cage.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetExtension.h"
#include "actors/pets/PetManager.h"
#include "actors/vehicles/VehiclePet.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "data/pets/Animals.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/Pets.h"
#include "world/terrain/Util.h"

#include <cstdlib>
#include <functional>

namespace Tarvish {

namespace {

constexpr float TileSize = 200;
constexpr int GridX = 10;
constexpr int GridZ = 100;

} // namespace

Vector3 CageBase::ClientPos() const {
    return Terrain::Util::TilePositionToClientPosition(WorldTile(), false);
}

Vector3 CageBase::MinArea() const {
    return ClientPos() + Vector3(Margin, 0, Margin);
}

// The margin comes off at both ends: 2 by 3 tiles reach from Margin to 400 - Margin along x and to
// 600 - Margin along z.
Vector3 CageBase::MaxArea() const {
    return ClientPos() + Vector3(Size().x * TileSize, 0, Size().y * TileSize) - Vector3(Margin, 0, Margin);
}

Vector3 CageBase::SpawnPosition(const std::string& entityId) const {
    // The shift clears the hash's top bit, so the number cannot turn negative as a signed one and
    // both remainders below stay within the grid.
    const auto n = static_cast<long long>(std::llabs(static_cast<long long>(std::hash<std::string>{}(entityId) >> 1)));
    const Vector3 step = (MaxArea() - MinArea()) * 0.1f;
    // For n = 1234, x lies 4 tenths along the area and z 34 * 0.1 = 3.4 tenths. The shares end at
    // 0.9 and 0.99, so no animal starts beyond the area, and an id keeps its place when its model
    // is made again.
    return {MinArea().x + static_cast<float>(n % GridX) * step.x, 0,
            MinArea().z + static_cast<float>(n % GridZ) * 0.1f * step.z};
}

void CageBase::MakeAnimal(const std::string& entityId, int animalId, Callback<void(PetAI&)> onLoaded) {
    if (_animals.contains(entityId) || !AssetBundleManager::HasInstance()) return;
    // Entered before the request, so that the callback finds it even if it runs at once, and an
    // update during loading does not ask again.
    _animals[entityId] = nullptr;
    const std::string path = Yaml::AnimalYaml::GetPrefabPath(animalId);
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        path, {this, [this, entityId, animalId, onLoaded](std::shared_ptr<Prefab> prefab) {
                   // The pet may have left the cage while its model loaded.
                   if (!prefab || !_animals.contains(entityId) || !Artifact) return;
                   AnimalBehavior* animal =
                       PetManager::InstantiateAnimalObject(*prefab, SpawnPosition(entityId), entityId, animalId, true);
                   if (!animal) return;
                   // Inactive colliders go too, or one switched on later would bring collisions
                   // back.
                   for (Collider* collider : animal->GetNode()->GetAllInChildren<Collider>(Inactive::Include))
                       collider->Destroy();
                   _animals[entityId] = animal;
                   PetAI& pet = *animal->GetNode()->Get<PetAI>();
                   pet.SetInCage(MinArea(), MaxArea());
                   pet.SetMaster(Artifact->GetNode(), false);
                   // A ridable pet keeps its helmet in the cage, without saddle or reins.
                   if (pet.Vehicle() && pet.Vehicle()->IsRidable) pet.Vehicle()->SetupSaddle(false, true, false);
                   if (onLoaded) onLoaded(pet);
               }});
}

void CageBase::KeepOnly(const std::vector<std::string>& ids) {
    for (auto entry = _animals.begin(); entry != _animals.end();) {
        if (std::ranges::find(ids, entry->first) != ids.end()) {
            ++entry;
            continue;
        }
        // A null entry is still loading and has no node to destroy; erasing it is enough, as the
        // callback then finds no entry and makes nothing.
        if (entry->second) entry->second->GetNode()->Destroy();
        entry = _animals.erase(entry);
    }
}

void CageBase::OnRemoved() {
    for (auto& [id, animal] : _animals)
        if (animal) animal->GetNode()->Destroy();
    // Clearing also drops the entries still loading, so a model that arrives later is not placed.
    _animals.clear();
}

bool Cage::OnUpdateState(double) {
    const auto& cage = Artifact->ArtifactState.Cage;
    const std::vector<Messages::Pet>* pets = nullptr;
    // The state holds one kind of cage at most. If it is neither of these, the pointer stays null
    // and SetAnimals empties the cage.
    if (const auto* plain = cage.As<Messages::Cage>()) pets = &plain->Pets.Data;
    if (const auto* grow = cage.As<Messages::GrowCage>()) pets = &grow->Pets.Data;
    SetAnimals(pets);
    return false;
}

void Cage::SetAnimals(const std::vector<Messages::Pet>* pets) {
    std::vector<std::string> ids;
    if (pets)
        for (const auto& pet : *pets) ids.push_back(pet.EntityId);
    KeepOnly(ids);
    if (!pets) return;
    for (const auto& pet : *pets) {
        // Copied out because the callback may run after the update, when the message that holds
        // the pet may be gone.
        const bool old = pet.Stat.IsOld;
        MakeAnimal(pet.EntityId, PetExtension::GetAnimalType(pet), {Artifact.Get(), [old](PetAI& ai) {
                                                                        if (ai.TargetAnimal)
                                                                            ai.TargetAnimal->SetOld(old);
                                                                    }});
    }
}

bool DomesticCage::OnUpdateState(double) {
    Set(Artifact->ArtifactState.DomesticCage);
    return false;
}

void DomesticCage::Set(const HeapOptional<Messages::DomesticCage>& cage) {
    SetAnimals(cage ? &cage->Reins : nullptr);
}

void DomesticCage::SetAnimals(const std::vector<Messages::DomesticationInfo>* reins) {
    std::vector<std::string> ids;
    if (reins)
        for (const auto& rein : *reins) ids.push_back(rein.ItemId);
    KeepOnly(ids);
    if (!reins) return;
    // The item's id is the key, so two animals of the same type remain separate entries.
    for (const auto& rein : *reins) MakeAnimal(rein.ItemId, rein.EntityType);
}

} // namespace Tarvish
