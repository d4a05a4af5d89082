#include "engine/io/sockets/Endpoint.h"

#include "engine/io/sockets/SocketContext.h"

#include <asio/ip/tcp.hpp>

namespace Tarvish {

bool Endpoint::IsLoopback() const {
    std::error_code error;
    const auto address = asio::ip::make_address(Address, error);
    return !error && address.is_loopback();
}

std::vector<std::string> ResolveHost(const std::string& host) {
    if (host.empty()) return {};

    std::error_code error;
    const auto literal = asio::ip::make_address(host, error);
    if (!error) return {literal.to_string()};

    // No flags: the default would hide "localhost" on a machine whose only interface is the loopback.
    asio::ip::tcp::resolver resolver(Sockets::Context());
    std::vector<std::string> addresses;
    for (const auto& entry : resolver.resolve(host, "", asio::ip::resolver_base::flags(), error))
        addresses.push_back(entry.endpoint().address().to_string());
    return addresses;
}

} // namespace Tarvish
