// One end of a network conversation, and the look-up of host names.
#pragma once

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

namespace Tarvish {

struct Endpoint {
    std::string Address; // an IPv4 or IPv6 literal
    uint16_t Port = 0;

    bool IsLoopback() const;
    bool operator==(const Endpoint&) const = default;
};

/// Thrown where a port cannot be bound because another socket of this or another program holds it.
struct PortTaken : std::system_error {
    PortTaken(std::error_code code, uint16_t port, bool isDatagram);

    uint16_t Port;
    bool IsDatagram;
};

/// The addresses of a host name or address literal; empty when it has none. Waits for the name service.
std::vector<std::string> ResolveHost(const std::string& host);
/// Those of this device's own name.
std::vector<std::string> OwnAddresses();

} // namespace Tarvish
