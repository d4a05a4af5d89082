#include "actors/pets/PetExtension.h"

#include "data/pets/Pets.h"

namespace Tarvish::PetExtension {

int GetAnimalType(const Messages::Pet& pet) {
    const auto* row = Yaml::Pets::Get(pet.EntityType);
    return row ? row->VehicleEntityType : 0;
}

bool HasEyeTrail(const Messages::Pet& pet) {
    return pet.Rank == Shared::Animal::PetRank::S;
}

} // namespace Tarvish::PetExtension
