/*
 * Registers the names of generators and of collectibles, both looked up by id.
 */
#include "data/items/Sources.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(GeneratorYaml, "/assets/item/generator_client_data");
REGISTER_TABLE(CollectibleYaml, "/assets/item/collectible_names");

} // namespace Tarvish::Yaml
