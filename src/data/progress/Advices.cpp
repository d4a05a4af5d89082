/*
 * Registers the advice table and its category table under their asset paths.
 */
#include "data/progress/Advices.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(AdviceYaml, "/assets/advices");
REGISTER_TABLE(AdviceCategoriesYaml, "/assets/advice_categories");

} // namespace Tarvish::Yaml
