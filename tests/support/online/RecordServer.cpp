/*
 * Plays one scripted server for one client at a time. Process() accepts a client, hands each
 * packet to Handle and then sends the pushes that are due. Handle tries the owned answers first,
 * then the script's replies, then a refusal, and records what was granted, which later replies,
 * pushes and WasGranted depend on. Send is the way out for whole records, and SendMark for a bare
 * header.
 */
#include "support/online/RecordServer.h"

#include "core/json/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "net/Packet.h"
#include "net/wire/WireError.h"
#include "support/online/WorldTexts.h"

namespace Tarvish::Testing::Online {
namespace {

constexpr int Backlog = 4;

} // namespace

// _uses runs parallel to the script's replies and _due to its pushes, so an index into one is
// valid in the other. Port 0 lets the system choose a free port.
RecordServer::RecordServer(std::string name, const Script& script)
    : _name(std::move(name)), _script(script), _listener({"127.0.0.1", 0}, Backlog), _uses(script.Replies.size()),
      _due(script.Pushes.size()) {}

void RecordServer::Own(std::string request, OwnAnswer answer) {
    // Put in front because Handle takes the first entry of a name: the newest answer wins.
    _own.emplace(_own.begin(), std::move(request), std::move(answer));
}

// Sets every push anew, even one already timed. A push that waits for a request gets no time here;
// one with a delay of 5 started at 100 is due at 105.
void RecordServer::StartPushes() {
    for (size_t index = 0; index < _script.Pushes.size(); ++index) {
        const Push& push = _script.Pushes[index];
        _due[index] = push.AfterRequest.empty() ? std::optional(Time::Real() + push.After) : std::nullopt;
    }
}

void RecordServer::StartPushesAfter(std::string_view request, const JsonValue& fields) {
    for (size_t index = 0; index < _script.Pushes.size(); ++index) {
        const Push& push = _script.Pushes[index];
        // A push already timed is not moved by a second request. With a delay of 2 and requests at
        // 10 and 11 it goes once, at 12; a request at 13 times it again, for 15.
        if (push.AfterRequest == request && !_due[index] && (push.AfterWhen.IsNull() || Holds(fields, push.AfterWhen)))
            _due[index] = Time::Real() + push.After;
    }
}

void RecordServer::PushNow(Messages::RecordView record) {
    Send(record, 0);
}

void RecordServer::Process() {
    if (auto socket = _listener.Accept()) {
        // A client that comes back starts afresh, as after a reconnection to a real server.
        _stream = std::make_unique<Network::FrameStream>(std::move(*socket), 4 * Network::Packet::MaxRecordSize);
        // Sequence numbers in _taken belong to the old connection, and pushes wait for StartPushes
        // again. Grants and reply uses are kept, so the script goes on where it was.
        _taken.clear();
        std::ranges::fill(_due, std::nullopt);
    }
    if (!_stream) return;
    // Handle runs inside the try as well, so a payload that raises a WireError also ends the
    // connection, and no push is sent in that turn.
    try {
        _stream->Receive();
        while (auto packet = _stream->Next()) Handle(*packet);
    } catch (const Network::WireError& error) {
        _errors.push_back(Concat("The ", _name, " could not read the client: ", error.what()));
        _stream.reset();
        return;
    }
    // Due pushes come after the packets, so a reply in this turn goes out before them.
    for (size_t index = 0; index < _due.size(); ++index) {
        if (!_due[index] || *_due[index] > Time::Real()) continue;
        // Cleared so that the push goes once for each time it is set.
        _due[index].reset();
        Send(_script.Pushes[index].Record.At(Time::Unix()).View(), 0);
    }
    _stream->Flush();
}

void RecordServer::Handle(const Network::Packet& packet) {
    const Messages::RecordType* type = Messages::FindRecord(packet.Header.TypeCode);
    if (!type) {
        _errors.push_back(Concat("The ", _name, " was sent a record of unknown type ", packet.Header.TypeCode));
        return;
    }
    std::shared_ptr<void> record = type->Create();
    Network::Packet::DeserializeMsg(packet.Payload, *type, record.get());
    // Changed before anything looks at it, so the lists, the matching and the grants all see the
    // tampered request.
    if (_tamper && _tamper->Request == type->RecordName) record = Tampered(*type, std::move(record));
    const Messages::RecordView request(*type, record.get());
    _heard.emplace_back(type->RecordName);

    const auto own = std::ranges::find(_own, type->RecordName, [](const auto& entry) { return entry.first; });
    const bool isAccepted = _script.Takes(request);
    const bool leftOnPurpose =
        std::ranges::find(_script.LeavesUnanswered, type->RecordName) != _script.LeavesUnanswered.end();
    // Noted before any answer is chosen, so that GaveUp can tell a request that was taken from one
    // that never arrived.
    _taken[packet.Header.Seq] = {std::string(type->RecordName), leftOnPurpose};
    if (own != _own.end()) {
        const auto answers = own->second(request);
        for (size_t index = 0; index < answers.size(); ++index) {
            // Only the record at index 0 carries the request's number. If it is empty, no reply is
            // sent and the rest still go as pushes.
            if (answers[index]) Send(answers[index].View(), index == 0 ? packet.Header.Seq : 0);
        }
    } else if (const Reply* reply = _script.Find(request, _uses, _granted, _grantedFields)) {
        // The distance from the first reply is its index, so Find must return a pointer into
        // _script.Replies.
        ++_uses[reply - _script.Replies.data()];
        // Taken but left unanswered: what waits for the request may follow it, but nothing is pushed after it.
        if (reply->Unanswered) {
            _taken[packet.Header.Seq].second = true;
            _granted.emplace_back(type->RecordName);
            _grantedFields.push_back(Json::ToValue(*type, request.Data()));
            return;
        }
        // A resuming reply answers the number that the packet itself replied to: for Seq 9 with
        // ReplyOf 4 it carries 4.
        const uint32_t answers = reply->Resumes ? packet.Header.ReplyOf : packet.Header.Seq;
        // A reply of several frames that is never closed is a server that falls silent halfway, on purpose.
        if (reply->LeavesOpen) {
            SendMark(answers);
            _taken[packet.Header.Seq].second = true;
        }
        if (reply->Answer) Send(reply->Answer.At(Time::Unix()).View(), answers);
        for (const auto& then : reply->Then) Send(then.At(Time::Unix()).View(), 0);
    } else if (const Messages::AnyRecord refusal = isAccepted ? Messages::AnyRecord() : _script.Refusal(request)) {
        // Refused as a server refuses what it was asked wrongly: nothing that waits for the request follows it, and
        // the journey sees that in what the player has.
        _refused.push_back(Concat(type->RecordName, " ", Json::ToValue(*type, request.Data()).ToString()));
        Log::Warning(Concat("The ", _name, " refused ", _refused.back(), ": no reply of its fixture matches"));
        // Returns before the grant below, so neither pushes nor keyed answers follow a refused
        // request.
        return Send(refusal.View(), packet.Header.Seq);
    } else if (!isAccepted) {
        _errors.push_back(Concat("The ", _name, " was sent an unexpected request: ", Messages::ToString(request)));
        return;
    }
    // A request that the script takes without a reply also gets here: it counts as granted though
    // nothing is sent. Both lists must grow together, since WasGranted reads them by one index.
    _granted.emplace_back(type->RecordName);
    _grantedFields.push_back(Json::ToValue(*type, request.Data()));
    StartPushesAfter(type->RecordName, _grantedFields.back());
}

std::shared_ptr<void> RecordServer::Tampered(const Messages::RecordType& type, std::shared_ptr<void> record) const {
    const JsonValue fields = Json::ToValue(type, record.get());
    for (const JsonValue& changed : _tamper->Apply(fields)) {
        // A fresh record for each try, so that a failed read leaves nothing behind for the next.
        std::shared_ptr<void> tampered = type.Create();
        try {
            Json::ReadInto(type, tampered.get(), changed);
        } catch (const JsonError&) {
            continue; // not of the field's kind: the next way
        }
        const JsonValue became = Json::ToValue(type, tampered.get());
        // Compared after reading back, so a change that the record does not keep counts as none
        // and the next way is tried.
        if (became == fields) continue;
        Log::Warning(Concat("The ", _name, " tampered with ", _tamper->Name(), ": ", fields.ToString(), " became ",
                            became.ToString()));
        return tampered;
    }
    Log::Warning(Concat("The ", _name, " could not tamper with ", _tamper->Name(),
                        ": no such field, or nothing to take away, in ", fields.ToString()));
    return record;
}

// A number not in _taken never reached this connection; one taken and left on purpose is no error.
void RecordServer::GaveUp(uint32_t seq) {
    const auto taken = _taken.find(seq);
    if (taken == _taken.end())
        _errors.push_back(Concat("The client gave up waiting for the ", _name, " to answer its request ", seq,
                                 ", which the ", _name, " never heard"));
    else if (!taken->second.second)
        _errors.push_back(Concat("The client gave up waiting for the ", _name, " to answer ", taken->second.first,
                                 ", which its fixture took without sending the answer"));
}

bool RecordServer::WasGranted(std::string_view request, const JsonValue& when) const {
    for (size_t index = 0; index < _granted.size(); ++index)
        if (_granted[index] == request && (when.IsNull() || Holds(_grantedFields[index], when))) return true;
    return false;
}

// Sends a header without a record, which uses up a sequence number like any other frame.
void RecordServer::SendMark(uint32_t replyOf) {
    if (!_stream) return;
    std::array<uint8_t, Network::Packet::HeaderSize> frame;
    Network::Packet::WritePacketHeader({.Time = Time::Unix(), .Seq = _sequenceNumber++, .ReplyOf = replyOf}, frame);
    _stream->WriteRaw(frame);
}

void RecordServer::Send(const Messages::RecordView& record, uint32_t replyOf) {
    if (!_stream) return;
    // Called before the translation, so NoteSent keeps the untranslated record and a later showing
    // uses the locale of that time. Without a client nothing is sent or noted.
    if (Sent) Sent(record);
    const Messages::AnyRecord said = InLanguage(record, Locale);
    _stream->Write(Time::Unix(), _sequenceNumber++, replyOf, said ? said.View() : record);
}

} // namespace Tarvish::Testing::Online
