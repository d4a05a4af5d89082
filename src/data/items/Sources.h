// Where materials come from, and the names of the things that they are gathered from.
#pragma once

#include "core/shared/Item.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>

namespace Tarvish::Yaml {

/// One way to get an item that fits a material slot. `type` says which of the other fields apply.
struct SlotSourceInfo {
    Shared::Item::SourceDescription type{};
    std::string collectible_id;
    std::string generator_id;
    std::string recipe_id;
    std::string recipe_id2; ///< When set, makes the item from the result of the first recipe.
    std::string prototype_id;
    Gettext text;
    FIELDS(type, collectible_id, generator_id, recipe_id, recipe_id2, prototype_id, text)
};

struct GeneratorData {
    Gettext name;
    FIELDS(name)
};

struct GeneratorYaml : Util::SingletonDict<GeneratorYaml, std::string, GeneratorData> {};

struct CollectibleYaml : Util::SingletonDict<CollectibleYaml, std::string, Gettext> {};

} // namespace Tarvish::Yaml
