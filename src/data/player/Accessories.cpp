/*
 * Binds the table of wearable accessories to its asset path.
 */
#include "data/player/Accessories.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(Accessories, "/assets/accessories");

} // namespace Tarvish::Yaml
