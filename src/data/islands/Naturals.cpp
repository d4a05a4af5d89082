/*
 * Ties the dictionary of naturals to its asset path.
 */
#include "data/islands/Naturals.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(NaturalDict, "/assets/entity_types/natural");

} // namespace Tarvish::Yaml
