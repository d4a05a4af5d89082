// The sentences that describe the entries of a timeline.
#pragma once

#include "core/shared/System.h"
#include "core/text/Gettext.h"
#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <vector>

namespace Tarvish::Yaml {

/// One event as each party reads it; `simple_state` stands in for a side that has no text.
struct TimelineMessage {
    Gettext third_person_side;
    Gettext target_side;
    Gettext agent_side;
    Gettext simple_state;
    FIELDS(third_person_side, target_side, agent_side, simple_state)
};

struct TimelineMessagesYaml : Util::Singleton<TimelineMessagesYaml> {
    OrderedMap<Shared::System::TimelineEvent, TimelineMessage> messages;
    FIELDS(messages)
};

struct TimelineCategory {
    Gettext Name;
    std::vector<Shared::System::TimelineEvent> Types;
    SNAKE_FIELDS(Required(Name), Required(Types))
};

} // namespace Tarvish::Yaml
