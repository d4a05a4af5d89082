#include "data/social/Timeline.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(TimelineMessagesYaml, "/assets/timeline_messages");

} // namespace Tarvish::Yaml
