/*
 * Registers the client's quest table under its asset path.
 */
#include "data/progress/Quests.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(QuestsYml, "/assets/quests/quests_for_client");

} // namespace Tarvish::Yaml
