// Cages show the animals that the server keeps in them as live animals roaming inside the fence, kept a tile in
// from its edge. `Cage` shows the pets of a pen or a grow cage, `DomesticCage` the animals being tamed in reins.
#pragma once

#include "actors/structures/ArtifactComponent.h"
#include "engine/base/Callback.h"
#include "engine/base/HeapOptional.h"

#include <map>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct DomesticationInfo;
struct DomesticCage;
struct Pet;
} // namespace Tarvish::Messages

namespace Tarvish {

class AnimalBehavior;
class PetAI;

class CageBase : public ArtifactComponent {
public:
    /// The roaming area keeps this far from the footprint's edge: one tile.
    static constexpr float Margin = 200;

    Vector3 ClientPos() const;
    Vector3 MinArea() const;
    Vector3 MaxArea() const;
    /// Where an animal of that id roams from: a place fixed by its id on a grid over the area.
    Vector3 SpawnPosition(const std::string& entityId) const;
    /// Spawns it once; nothing while it is there or still loading.
    void MakeAnimal(const std::string& entityId, int animalId, Callback<void(PetAI&)> onLoaded = {});
    /// The shown animals by id; one still loading is there as null.
    const std::map<std::string, Ref<AnimalBehavior>>& Animals() const { return _animals; }

protected:
    /// Lets go of every shown animal whose id the list lacks.
    void KeepOnly(const std::vector<std::string>& ids);

private:
    void OnRemoved() override;

    std::map<std::string, Ref<AnimalBehavior>> _animals;
};

/// The part of the blueprint components "Cage" and "GrowCage".
class Cage final : public CageBase {
public:
    void SetAnimals(const std::vector<Messages::Pet>* pets);

private:
    bool OnUpdateState(double eventTime) override;
};

/// The part of the blueprint component "DomesticCage".
class DomesticCage final : public CageBase {
public:
    void Set(const HeapOptional<Messages::DomesticCage>& cage);
    void SetAnimals(const std::vector<Messages::DomesticationInfo>* reins);

private:
    bool OnUpdateState(double eventTime) override;
};

} // namespace Tarvish
