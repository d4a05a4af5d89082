/*
 * Ties each of the three archipelago dictionaries to the asset path its rows are registered under.
 */
#include "data/islands/Archipelagos.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(ArchipelagoTemplateDict, "/assets/archipelago_templates");
REGISTER_TABLE(ArchipelagoMissionDict, "/assets/quests/archipelago_todos_client");
REGISTER_TABLE(UnstableFactorDict, "/assets/unstable_factors_client");

} // namespace Tarvish::Yaml
