// The queue that lets players in by the time of their arrival. The ticket is the server's time in its first reply.
#pragma once

#include <optional>

namespace Tarvish {

class JsonValue;

class TimedTicketQueue {
public:
    // In seconds.
    static constexpr double TimedTicketCheckPeriod = 15;
    /// Information older than this means that the queue is not being kept, and lets the player through.
    static constexpr double TimedTicketInfoUpdateTimeLimit = 180;

    struct Place {
        int Position = 0;
        double WaitSeconds = 0;
    };

    /// Notes a reply at that real time. None when the player may enter.
    std::optional<Place> Advance(const JsonValue& reply, double now);
    bool IsCheckDue(double now) const { return now - _lastCheckTime >= TimedTicketCheckPeriod; }

private:
    struct Arrival {
        double ServerTime = 0;
        double ClientTime = 0;
    };

    std::optional<Arrival> _arrival;
    double _lastCheckTime = 0;
};

} // namespace Tarvish
