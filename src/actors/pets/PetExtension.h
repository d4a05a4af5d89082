// What a pet record tells beyond its fields: the animal it looks like, and its marks of rank.
#pragma once

#include "net/messages/pets/Pets.h"

namespace Tarvish::PetExtension {

/// The animal entity type whose model and motions the pet uses; 0 when the pet table lacks the kind.
int GetAnimalType(const Messages::Pet& pet);
/// Only the best pets trail light from their eyes.
bool HasEyeTrail(const Messages::Pet& pet);

} // namespace Tarvish::PetExtension
