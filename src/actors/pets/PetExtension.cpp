/*
 * Turns a pet's record into what a label or model needs, looking up the pet table by entity type
 * and coping with kinds that the table lacks.
 */
#include "actors/pets/PetExtension.h"

#include "core/text/L10N.h"
#include "data/pets/Pets.h"
#include "engine/reflect/Enum.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::PetExtension {

int GetAnimalType(const Messages::Pet& pet) {
    const auto* row = Yaml::Pets::Get(pet.EntityType);
    return row ? row->VehicleEntityType : 0;
}

bool HasEyeTrail(const Messages::Pet& pet) {
    return pet.Rank == Shared::Animal::PetRank::S;
}

std::string GetRankedName(const std::string& name, Shared::Animal::PetRank rank) {
    using Shared::Animal::PetRank;
    if (rank == PetRank::Invalid) return name;
    const std::string letter(EnumName(rank));
    // The best rank's letter is wrapped in an extra emphasis tag inside its box; the other ranks
    // get the plain letter.
    return rank == PetRank::S ? L10N::T::Format("[preset=circle_box?<em>{1}</em>] {0}", name, letter)
                              : L10N::T::Format("[preset=circle_box?{1}] {0}", name, letter);
}

std::string GetPetName(const Messages::Pet& pet, bool ranked) {
    // Escaping comes before the rank's mark is added: the player's text must lose its markup,
    // while the mark's own has to keep working.
    std::string name = EscapeMarkup(pet.Name);
    if (name.empty()) {
        const auto* row = Yaml::Pets::Get(pet.EntityType);
        // A kind that this client's table lacks still names the pet, by its number.
        name = row ? row->Name.ToString() : std::to_string(pet.EntityType);
    }
    return ranked ? GetRankedName(name, pet.Rank) : name;
}

} // namespace Tarvish::PetExtension
