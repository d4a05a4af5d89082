#include "net/Dispatcher.h"

#include "net/messages/session/Replies.h"

namespace Tarvish::Network {

ReplyMessageHandler& Dispatcher::ReplyTo(uint32_t seq) {
    auto& entry = _replies[seq];
    if (!entry) {
        entry = std::make_shared<ReplyMessageHandler>();
        entry->Typed.RefusesAbsurdRecords = true;
    }
    return *entry;
}

void Dispatcher::ForgetRequests() {
    _replies.clear();
    _continuousReplies.clear();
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

    const bool replied = reply && reply->Typed.Deliver(packet);
    if (!replied) Global.Deliver(packet);
    if (!reply) return;

    if (reply->AllowReplied || !replied) reply->Handler(packet);
    if (replied && packet.Is<Messages::Error>()) Global.Deliver(packet);

    // After a close inside a handler the number may already belong to a new request.
    if (!_continuousReplies.contains(seq) && FindReply(seq) == reply) _replies.erase(seq);
}

void Dispatcher::ToggleContinuousReply(uint32_t seq) {
    const auto reply = FindReply(seq);
    const bool opens = _continuousReplies.insert(seq).second;
    if (!opens) {
        _continuousReplies.erase(seq);
        _replies.erase(seq);
    }
    if (reply) reply->Sequence(opens);
}

} // namespace Tarvish::Network
