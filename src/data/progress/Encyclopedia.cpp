/*
 * Registers the encyclopedia tables and finds an item in two steps, first by type and then by key,
 * so one key can stand for different items under different types.
 */
#include "data/progress/Encyclopedia.h"

#include "core/collections/Collections.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(EncyclopediaCategories, "/assets/encyclopedia/encyclopedia_categories");
REGISTER_TABLE(EncyclopediaItems, "/assets/encyclopedia/encyclopedia_items");
REGISTER_TABLE(EncyclopediaModifiersYaml, "/assets/encyclopedia/encyclopedia_modifiers");

const EncyclopediaItem* EncyclopediaItems::Get(Shared::Encyclopedia::EncyclopediaType type, const std::string& key) {
    return Collections::TryGet(GetOrEmpty(type), key);
}

} // namespace Tarvish::Yaml
