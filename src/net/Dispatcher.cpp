#include "net/Dispatcher.h"

#include "engine/base/Time.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/session/Replies.h"
#include "net/wire/WireError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvish::Network {
namespace {

/// Above any number that a connection gives its requests.
constexpr uint32_t FirstUnsentSeq = 0x80000000u;

/// The reply that a request is told when none came, as the server would send it.
Packet TimedOutReplyTo(uint32_t seq) {
    static const Bytes payload = [] {
        Bytes frame;
        Packet::SerializeMsg(0, 0, 0, Messages::TimedOut{}, frame);
        return Bytes(frame.begin() + Packet::HeaderSize, frame.end());
    }();
    return {PacketHeader{.Time = 0,
                         .ReplyOf = seq,
                         .TypeCode = Messages::TimedOut::TypeCode,
                         .PayloadSize = static_cast<uint32_t>(payload.size())},
            payload};
}

/// From when the time-out of an open reply of several frames counts once this frame of it has come: a Timer tells how
/// long the server works before its next frame, and a question to the player leaves the server waiting for the
/// player's answer, from which it counts again (`Answered`).
double DueAfter(const Packet& packet) {
    const double now = Time::Real();
    if (packet.Is<Messages::EnergyWarning>()) return std::numeric_limits<double>::infinity();
    if (!packet.Is<Messages::Timer>()) return now;
    try {
        const float seconds = Packet::DeserializeMsg<Messages::Timer>(packet.Payload).Duration;
        return std::isfinite(seconds) && seconds > 0 ? now + seconds : now;
    } catch (const WireError&) {
        return now;
    }
}

} // namespace

ReplyMessageHandler& Dispatcher::ReplyTo(uint32_t seq) {
    auto& entry = _replies[seq];
    if (!entry) {
        entry = std::make_shared<ReplyMessageHandler>();
        entry->Typed.RefusesAbsurdRecords = true;
        entry->AskedAt = seq >= FirstUnsentSeq ? -std::numeric_limits<double>::infinity() : Time::Real();
    }
    return *entry;
}

uint32_t Dispatcher::Unsent() {
    return FirstUnsentSeq + (_unsentNumber++ % FirstUnsentSeq);
}

void Dispatcher::ForgetRequests() {
    for (auto& [seq, reply] : _replies) {
        // A request whose handler closed the connection on taking its answer has had that answer.
        const bool isAnswered = reply.get() == _answering && !_continuousReplies.contains(seq);
        if (!isAnswered) _forgotten.push_back(std::move(reply));
    }
    _replies.clear();
    _continuousReplies.clear();
}

void Dispatcher::Answered(uint32_t seq) {
    if (const auto reply = FindReply(seq)) reply->AskedAt = Time::Real();
}

std::vector<uint32_t> Dispatcher::ExpireRequests(double askedBefore) {
    // What a closed connection forgot is told to its own handlers alone: the closing is the news, which the
    // connection tells by itself, and not a server that went silent.
    for (const auto& reply : std::exchange(_forgotten, {})) {
        if (reply->IsWaited()) Deliver(TimedOutReplyTo(0), reply, false);
    }
    // The number of a reply of several frames stays among the open ones, so that its late closing mark closes it
    // rather than opening another.
    std::vector<std::pair<std::shared_ptr<ReplyMessageHandler>, bool>> expired;
    std::vector<uint32_t> givenUp;
    for (auto at = _replies.begin(); at != _replies.end();) {
        if (at->second->AskedAt < askedBefore) {
            if (at->first < FirstUnsentSeq && at->second->IsWaited()) givenUp.push_back(at->first);
            expired.emplace_back(std::move(at->second), _continuousReplies.contains(at->first));
            at = _replies.erase(at);
        } else {
            ++at;
        }
    }
    for (const auto& [reply, wasOpen] : expired) {
        if (reply->IsWaited()) Deliver(TimedOutReplyTo(0), reply);
        if (wasOpen) reply->Sequence(false);
    }
    return givenUp;
}

std::shared_ptr<ReplyMessageHandler> Dispatcher::FindReply(uint32_t seq) const {
    const auto found = _replies.find(seq);
    return found != _replies.end() ? found->second : nullptr;
}

void Dispatcher::Dispatch(const Packet& packet) {
    if (packet.Header.TypeCode == 0)
        ToggleContinuousReply(packet.Header.ReplyOf);
    else
        DispatchRecord(packet);
}

void Dispatcher::DispatchRecord(const Packet& packet) {
    const uint32_t seq = packet.Header.ReplyOf;
    const auto reply = FindReply(seq);
    if (!reply) {
        Global.Deliver(packet);
        return EndWaitsToldBy(packet);
    }

    const ReplyMessageHandler* const outer = std::exchange(_answering, reply.get());
    try {
        Deliver(packet, reply);
    } catch (...) {
        _answering = outer;
        throw;
    }
    _answering = outer;
    // After a close inside a handler the number may already belong to a new request.
    if (FindReply(seq) != reply) return;
    if (_continuousReplies.contains(seq))
        reply->AskedAt = DueAfter(packet);
    else
        _replies.erase(seq);
}

void Dispatcher::EndWaitsToldBy(const Packet& notice) {
    std::vector<std::shared_ptr<ReplyMessageHandler>> told;
    for (auto at = _replies.begin(); at != _replies.end();) {
        const auto& reply = *at->second;
        const bool tells = !_continuousReplies.contains(at->first) &&
                           std::ranges::find(reply.OutcomeTypes, notice.Header.TypeCode) != reply.OutcomeTypes.end() &&
                           reply.IsOutcome(notice);
        if (tells) {
            told.push_back(std::move(at->second));
            at = _replies.erase(at);
        } else {
            ++at;
        }
    }
    for (const auto& reply : told) reply->Handler(notice);
}

void Dispatcher::Deliver(const Packet& packet, const std::shared_ptr<ReplyMessageHandler>& reply, bool toEveryone) {
    const bool replied = reply->Typed.Deliver(packet);
    if (!replied && toEveryone && !(reply->IsQuiet && packet.Is<Messages::TimedOut>())) Global.Deliver(packet);
    if (reply->AllowReplied || !replied) reply->Handler(packet);
    if (replied && packet.Is<Messages::Error>()) Global.Deliver(packet);
}

void Dispatcher::ToggleContinuousReply(uint32_t seq) {
    const auto reply = FindReply(seq);
    const bool opens = _continuousReplies.insert(seq).second;
    if (!opens) {
        _continuousReplies.erase(seq);
        _replies.erase(seq);
    } else if (reply) {
        reply->AskedAt = Time::Real();
    }
    if (reply) reply->Sequence(opens);
}

} // namespace Tarvish::Network
