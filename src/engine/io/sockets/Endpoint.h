// One end of a network conversation, and the look-up of host names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvish {

struct Endpoint {
    std::string Address; // an IPv4 or IPv6 literal
    uint16_t Port = 0;

    bool IsLoopback() const;
    bool operator==(const Endpoint&) const = default;
};

/// The addresses of a host name or address literal; empty when it has none. Waits for the name service.
std::vector<std::string> ResolveHost(const std::string& host);
/// Those of this device's own name.
std::vector<std::string> OwnAddresses();

} // namespace Tarvish
