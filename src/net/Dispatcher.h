// Hands each received frame to the handlers of the request that it answers, or to the connection's own handler of its
// record type.
#pragma once

#include "net/PacketHandlers.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace Tarvish::Network {

/// What waits for the reply to one request.
struct ReplyMessageHandler {
    PacketHandlers Typed;
    Callback<void(const Packet&)> Handler;
    bool AllowReplied = false; // whether Handler also sees what a typed handler took
    Callback<void(bool)> Sequence;
};

/// A client's: it takes no record that makes no sense.
class Dispatcher {
public:
    Dispatcher() { Global.RefusesAbsurdRecords = true; }

    PacketHandlers Global;

    /// Made on first use; it lasts until the request is answered or ForgetRequests.
    ReplyMessageHandler& ReplyTo(uint32_t seq);
    void ForgetRequests();

    /// A payload that does not decode ends the frame's dispatch with an exception.
    void Dispatch(const Packet& packet);

private:
    void DispatchRecord(const Packet& packet);
    void ToggleContinuousReply(uint32_t seq);
    std::shared_ptr<ReplyMessageHandler> FindReply(uint32_t seq) const;

    /// Shared, so that an entry outlives a handler that closes the connection.
    std::unordered_map<uint32_t, std::shared_ptr<ReplyMessageHandler>> _replies;
    std::unordered_set<uint32_t> _continuousReplies;
};

} // namespace Tarvish::Network
