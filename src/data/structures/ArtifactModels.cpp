/*
 * Registers the tables that locate structure models and effects, each with its own asset path.
 */
#include "data/structures/ArtifactModels.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(ArtifactModelDict, "/assets/building/artifact_models");
REGISTER_TABLE(ArtifactEffectDict, "/assets/building/artifact_effects");

} // namespace Tarvish::Yaml
