// Hands each received frame to the handlers of the request that it answers, or to the connection's own handler of its
// record type, and answers with TimedOut a request whose reply does not come.
#pragma once

#include "net/PacketHandlers.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Tarvish::Network {

/// What waits for the reply to one request.
struct ReplyMessageHandler {
    PacketHandlers Typed;
    Callback<void(const Packet&)> Handler;
    bool AllowReplied = false; // whether Handler also sees what a typed handler took
    Callback<void(bool)> Sequence;
    /// On the real clock, when the request was asked or the last frame of its open reply of several frames came: its
    /// time-out counts from then, or from the end of the server's work that a Timer among them announced, or from the
    /// player's answer to a question among them. A request that could not be sent is due at once.
    double AskedAt = 0;
    /// Its TimedOut reaches only its own handlers: the player did not ask for it.
    bool IsQuiet = false;
    /// For a request that has no reply of its own when it is carried out: the types of the notices that may tell its
    /// outcome, and whether one of them does. That one ends the wait as a reply would.
    std::vector<uint32_t> OutcomeTypes;
    Callback<bool(const Packet&)> IsOutcome;

    bool IsWaited() const { return !Typed.IsEmpty() || Handler || Sequence; }
};

/// A client's: it takes no record that makes no sense.
class Dispatcher {
public:
    Dispatcher() { Global.RefusesAbsurdRecords = true; }

    PacketHandlers Global;

    /// Made on first use; it lasts until the request is answered or times out.
    ReplyMessageHandler& ReplyTo(uint32_t seq);
    /// A number for a request that could not leave: whatever is hung on it is told TimedOut with the next expiry.
    uint32_t Unsent();
    /// The client has answered, in a record of its own, what the server asked in the reply to `seq`: the server is due
    /// to go on from now.
    void Answered(uint32_t seq);
    /// The requests of a connection that has gone: their waiters are told TimedOut with the next expiry.
    void ForgetRequests();
    /// Tells TimedOut to every request asked before `askedBefore` whose reply has not begun, or whose reply of several
    /// frames has sent nothing since then, and to the unsent ones, as if the server had answered so; to those a closed
    /// connection forgot as well, but to their own handlers alone. A reply of several frames that is given up is closed
    /// for its handlers after its TimedOut, and what the server sends of it later goes to the connection's handlers.
    /// Returns the numbers of the sent requests that were waited on and given up.
    std::vector<uint32_t> ExpireRequests(double askedBefore);

    /// A payload that does not decode ends the frame's dispatch with an exception.
    void Dispatch(const Packet& packet);

private:
    void DispatchRecord(const Packet& packet);
    /// Ends the waits whose outcome a notice tells, after the connection's handler has taken it, and gives it to their
    /// All or Rest as their answer.
    void EndWaitsToldBy(const Packet& notice);
    /// What the request's own handlers do not take goes to the connection's, unless `toEveryone` is false.
    void Deliver(const Packet& packet, const std::shared_ptr<ReplyMessageHandler>& reply, bool toEveryone = true);
    void ToggleContinuousReply(uint32_t seq);
    std::shared_ptr<ReplyMessageHandler> FindReply(uint32_t seq) const;

    /// Shared, so that an entry outlives a handler that closes the connection.
    std::unordered_map<uint32_t, std::shared_ptr<ReplyMessageHandler>> _replies;
    std::unordered_set<uint32_t> _continuousReplies;
    std::vector<std::shared_ptr<ReplyMessageHandler>> _forgotten;
    /// The entry whose handlers are being given a record of its answer.
    const ReplyMessageHandler* _answering = nullptr;
    uint32_t _unsentNumber = 0;
};

} // namespace Tarvish::Network
