// Networks that exist only for a journey, so that no packet leaves the machine. They need the rights that
// tools/isolated gives.
#pragma once

#include <sys/types.h>

namespace Tarvish::Testing::LocalNetwork {

inline constexpr const char* HostAddress = "10.77.0.1";

/// Moves the calling thread, and the processes it starts from now on, into a new namespace with only a loopback.
void Isolate();
/// Leaves that process alone in the present namespace, and lays a cable to it from a new one.
void JoinAsVisitor(pid_t host);
/// Pulls the visitor's end of the cable, or plugs it in again.
void SetPlugged(bool isPlugged);

} // namespace Tarvish::Testing::LocalNetwork
