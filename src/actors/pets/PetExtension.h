// What a pet record tells beyond its fields: the animal it looks like, and its marks of rank.
#pragma once

#include "net/messages/pets/Pets.h"

#include <string>

namespace Tarvish::PetExtension {

/// The animal entity type whose model and motions the pet uses; 0 when the pet table lacks the kind.
int GetAnimalType(const Messages::Pet& pet);
/// Only the best pets trail light from their eyes.
bool HasEyeTrail(const Messages::Pet& pet);
/// The name with the rank's mark before it; an invalid rank leaves it bare.
std::string GetRankedName(const std::string& name, Shared::Animal::PetRank rank);
/// The pet's own name, or its kind's when it has none (its kind's number for a kind the table lacks), as a label shows
/// it: a name that a player gave (and that goes with the pet to whoever buys it) carries no markup.
std::string GetPetName(const Messages::Pet& pet, bool ranked = false);

} // namespace Tarvish::PetExtension
