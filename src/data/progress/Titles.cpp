/*
 * Registers the title table under its asset path.
 */
#include "data/progress/Titles.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(TitleYaml, "/assets/titles");

} // namespace Tarvish::Yaml
