// The trees, shrubs and rocks that stand on islands.
#pragma once

#include "core/text/CatalogueText.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Natural {
    std::string collectible_id;
    std::string icon;
    std::vector<std::string> sprite_names;
    CatalogueText name;
    bool additive = false;
    std::string particle;
    OrderedMap<std::string, bool> survivability; ///< By biome name in snake case.
    bool is_craft = false;                       ///< Can be placed on the creative island.
    FIELDS(collectible_id, icon, sprite_names, name, additive, particle, survivability, is_craft)
};

/// By entity type.
struct NaturalDict : Util::SingletonDict<NaturalDict, int, Natural> {};

} // namespace Tarvish::Yaml
