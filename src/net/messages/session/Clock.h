// The records of the clock exchange and the keepalive.
#pragma once

#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// Time is the sender's wall clock in Unix seconds. Answered by Clock.
struct GetClock {
    double Time = 0;
    RECORD(4000, Time)
};

/// Keeps the idle chat connection open.
struct Keepalive {
    RECORD(254)
};

/// ClientTime echoes the request, so that the round trip can be measured.
struct Clock {
    double ClientTime = 0;
    double ServerTime = 0;
    RECORD(4001, ClientTime, ServerTime)
    SENT_BY_LOCAL_SERVER
};

} // namespace Tarvish::Messages
