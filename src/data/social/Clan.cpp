/*
 * Registers the table of clan levels with its asset path.
 */
#include "data/social/Clan.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(ClanYaml, "/assets/clan");

} // namespace Tarvish::Yaml
