/*
 * Registers the pets, their experience and their tasks, and evaluates how much a task yields.
 */
#include "data/pets/Pets.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(Pets, "/assets/pet/pets_for_client");
REGISTER_TABLE(PetExp, "/assets/pet/pet_exp");
REGISTER_TABLE(PetTasks, "/assets/pet/pet_task");

int PetTask::GetProductQuantity(float animalProductQuantity) const {
    // The key must match the variable's name in the table's formulas.
    return ProductQuantity.Evaluate<int>({{"animal_product_quantity", animalProductQuantity}});
}

} // namespace Tarvish::Yaml
