// The queue in front of a full server, whose pace the client works out from the positions that it is told.
#pragma once

#include <optional>

namespace Tarvish {

class HardcapQueue {
public:
    /// Between one request and the next, in seconds.
    static constexpr double IdleTimeInHardcap = 15;

    /// Notes a reply at that real time, and gives the seconds left; none until the queue has been seen to move.
    std::optional<double> Advance(int position, double now);
    bool IsCheckDue(double now) const { return now - _lastReplyTime >= IdleTimeInHardcap; }

private:
    double _lastReplyTime = 0;
    int _lastPosition = -1;
    std::optional<double> _secondsPerPosition;
};

} // namespace Tarvish
