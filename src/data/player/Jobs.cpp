/*
 * Binds the table of starting jobs to its asset path.
 */
#include "data/player/Jobs.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(JobsYaml, "/assets/player/jobs");

} // namespace Tarvish::Yaml
