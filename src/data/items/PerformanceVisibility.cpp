/*
 * Binds the table of display rules for performance values to its asset path.
 */
#include "data/items/PerformanceVisibility.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(PerformanceVisibleInfoDict, "/assets/performance_visible_infos");

} // namespace Tarvish::Yaml
