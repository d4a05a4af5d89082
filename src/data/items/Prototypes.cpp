/*
 * Registers the item prototypes and picks one record of an id, either by level or simply the
 * first.
 */
#include "data/items/Prototypes.h"

#include "data/util/LevelRange.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(PrototypeYaml, "/assets/item/prototype_data");

const Prototype* PrototypeYaml::GetItemPrototype(const std::string& id, int level) {
    return Util::FindForLevel(Get(id), level);
}

const Prototype* PrototypeYaml::GetItemPrototype(const std::string& id) {
    const auto* records = Get(id);
    // An unknown id and an empty list both give null.
    return records && !records->empty() ? &records->front() : nullptr;
}

} // namespace Tarvish::Yaml
