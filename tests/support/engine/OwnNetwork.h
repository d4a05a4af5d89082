// The network namespace of its own that tools/isolated gives a test program, and a cable in it that a test can pull,
// for what only a real network shows: a host that cannot be reached for a while, then can again.
#pragma once

namespace Tarvish::Testing {

/// Whether this process has a namespace with nothing but its loopback device, where it may change the network.
bool HasOwnNetwork();

/// While one exists, the loopback address cannot be reached, as a host's cannot once the cable to it is pulled:
/// connecting fails at once with "network unreachable", and what an open connection sends is lost, though it stays
/// open. Needs `HasOwnNetwork`.
class PulledCable {
public:
    PulledCable();
    PulledCable(const PulledCable&) = delete;
    /// Plugs it in again.
    ~PulledCable();
};

} // namespace Tarvish::Testing
