// Counts the bytes of the frames that the client's connections send and receive, for the developer overlay, and
// names the record of a wire type code.
#pragma once

#include "net/wire/Record.h"

#include <cstdint>

namespace Tarvish::Network {

struct PacketWatcher {
    /// Wide enough never to wrap in a session.
    uint64_t TotalSendSize = 0;
    uint64_t TotalReceiveSize = 0;

    static PacketWatcher& Instance() {
        static PacketWatcher instance;
        return instance;
    }

    void RecordSendPacket(uint64_t frameSize) { TotalSendSize += frameSize; }
    void RecordReceivePacket(uint64_t frameSize) { TotalReceiveSize += frameSize; }

    /// The record of a wire type code, or null.
    static const Messages::RecordType* GetMessageType(uint32_t typeCode) { return Messages::FindRecord(typeCode); }
    /// False, with 0, for a record that travels only inside others.
    static bool TryGetTypeCode(const Messages::RecordType& type, uint32_t& typeCode) {
        typeCode = type.Code;
        return typeCode != 0;
    }
};

} // namespace Tarvish::Network
