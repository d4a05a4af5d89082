// The records of the timers of actions.
#pragma once

#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// Stops every running timer of the local player.
struct Canceled {
    RECORD(2038)
};

/// The timer lasts Time + AdditionalTime, of which Current has passed.
struct StartTimer {
    std::string EntityId;
    std::string Subject;
    float Current = 0;
    float Time = 0;
    float AdditionalTime = 0;
    RECORD(124, EntityId, Subject, Current, Time, AdditionalTime)
};

/// The answer to a request that starts a timed action.
struct Timer {
    float Duration = 0;
    RECORD(1134, Duration)
    SENT_BY_LOCAL_SERVER
};

struct TimerEnded {
    std::string EntityId;
    std::string Subject;
    RECORD(14, EntityId, Subject)
};

// ---- Part of the protocol, but not used by this client ----

struct Cancel {
    RECORD(2036)
};

} // namespace Tarvish::Messages
