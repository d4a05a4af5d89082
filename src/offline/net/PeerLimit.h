// Shares a listener's connections out so that no device can crowd out another, and none the host's own client.
#pragma once

#include "engine/io/sockets/Endpoint.h"

#include <cstddef>

namespace Tarvish::Offline {

struct PeerLimit {
    size_t ForHost;
    size_t ForEachVisitor;
    size_t ForAllVisitors;

    /// `connected` yields the Endpoint of every open connection.
    template <class Endpoints>
    bool Admits(const Endpoint& newcomer, Endpoints&& connected) const {
        size_t fromHost = 0, fromVisitors = 0, fromNewcomer = 0;
        for (const Endpoint& peer : connected) {
            ++(peer.IsLoopback() ? fromHost : fromVisitors);
            fromNewcomer += peer.Address == newcomer.Address;
        }
        if (newcomer.IsLoopback()) return fromHost < ForHost;
        return fromNewcomer < ForEachVisitor && fromVisitors < ForAllVisitors;
    }
};

} // namespace Tarvish::Offline
