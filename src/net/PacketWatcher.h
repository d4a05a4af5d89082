// Counts the bytes of the frames that the client's connections send and receive, for the developer overlay.
#pragma once

#include <cstdint>

namespace Tarvish::Network {

struct PacketWatcher {
    uint64_t TotalSendSize = 0;
    uint64_t TotalReceiveSize = 0;

    static PacketWatcher& Instance() {
        static PacketWatcher instance;
        return instance;
    }

    void RecordSendPacket(uint64_t frameSize) { TotalSendSize += frameSize; }
    void RecordReceivePacket(uint64_t frameSize) { TotalReceiveSize += frameSize; }
};

} // namespace Tarvish::Network
