/*
 * Registers the player's body data and level statistics under their asset paths.
 */
#include "data/player/PlayerEntities.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(PlayerEntities, "/assets/entity_types/players");
REGISTER_TABLE(PlayerStatistics, "/assets/statistics/player");

} // namespace Tarvish::Yaml
