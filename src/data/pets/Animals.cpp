/*
 * Registers the animals by entity type and gives their names and prefab paths.
 */
#include "data/pets/Animals.h"

#include "core/formatting/Format.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(AnimalYaml, "/assets/entity_types/animal");

std::string Animal::PrefabPath() const {
    return Strings::Format("Models/Animals/{0}.prefab", ModelPath);
}

std::string AnimalYaml::GetName(int entityType) {
    const Animal* animal = Get(entityType);
    return animal ? animal->Name.ToString() : std::to_string(entityType);
}

std::string AnimalYaml::GetPrefabPath(int entityType) {
    const Animal* animal = Get(entityType);
    // The row is tested here because an empty one would still give a path, Models/Animals/.prefab,
    // instead of an empty text.
    return animal ? animal->PrefabPath() : "";
}

} // namespace Tarvish::Yaml
