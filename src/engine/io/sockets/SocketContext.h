// What the socket classes share of Asio. Only their source files include this.
#pragma once

#include "engine/io/sockets/Endpoint.h"

#include <asio/error.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/address.hpp>

namespace Tarvish::Sockets {

/// Never destroyed, because sockets held by statics are closed during exit.
inline asio::io_context& Context() {
    static auto* context = new asio::io_context(1);
    return *context;
}

inline bool WouldBlock(const std::error_code& error) {
    return error == asio::error::would_block || error == asio::error::try_again || error == asio::error::interrupted;
}

template <class AsioEndpoint>
Endpoint FromAsio(const AsioEndpoint& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

} // namespace Tarvish::Sockets
