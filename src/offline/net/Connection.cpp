/*
 * Turns the frames of one client's stream into handler calls and sends the answers back over it.
 * Process takes one packet from NextPacket and delivers it to its handler, which answers through
 * Send. A request that cannot be handled costs the client only that request, by way of Refuse,
 * while broken framing or a full send buffer ends in Close, which empties _stream.
 */
#include "offline/net/Connection.h"

#include "core/text/L10N.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "net/messages/session/Replies.h"
#include "net/wire/RecordSense.h"
#include "net/wire/WireError.h"
#include "offline/net/MeasureRecord.h"

namespace Tarvish::Offline {

using Network::FrameStream;
using Network::Packet;

// _peer is declared ahead of _stream, so the address is read before the socket is moved away.
Connection::Connection(TcpSocket socket)
    : _peer(socket.Remote()),
      _stream(std::in_place, std::move(socket), BufferCapacity, BufferCapacity - Packet::HeaderSize) {}

void Connection::Close() {
    if (!_stream) return;
    _stream->Finish(Limits::SecondsToSeeOff);
    _stream.reset();
}

bool Connection::IsCongested() const {
    return _stream && _stream->GatheredSize() > BufferCapacity / 4;
}

bool Connection::Send(SentRecord record, uint32_t replyOf) {
    if (!IsOpen()) return false;
    const auto result = _stream->Write(Time::Unix(), _sequenceNumber++, replyOf, record);
    // This can happen inside a handler, whose later sends then return false.
    if (result == FrameStream::WriteResult::BufferFull) Close();
    return result == FrameStream::WriteResult::Written;
}

bool Connection::Process() {
    const auto packet = NextPacket();
    if (!packet) return false;

    // Checked ahead of decoding, since a small frame can unfold into megabytes.
    if (packet->RecordSize() > Limits::LargeRequest)
        Refuse(packet->Header.Seq, "it is larger than a client can send");
    else
        Guarded([&] {
            try {
                // Admits runs inside Deliver without the header, so it finds the seq to refuse
                // here.
                _delivering = packet->Header.Seq;
                if (!_handlers.Deliver(*packet) && Unhandled) Unhandled(*packet);
            } catch (const Network::AbsurdRecord& error) {
                // A stranger's nonsense is refused as what is too large is, not taken for a fault of ours.
                Refuse(packet->Header.Seq, error.what());
            } catch (const Network::WireError& error) {
                // So is a request that does not read as its record; the frames after it are whole, and so kept.
                Refuse(packet->Header.Seq, error.what());
            }
        });
    return true;
}

void Connection::Refuse(uint32_t seq, std::string_view why) {
    Send(Messages::Abort{Messages::LocalizedText::Entry("서버가 읽을 수 없는 요청입니다.")}, seq);
    // Only the log line is limited to one a connection; each refused request is still answered.
    if (std::exchange(_refusalLogged, true)) return;
    Log::Warning(Concat("Refused a request from ", _peer.Address, ": ", why, "; later refusals are not logged"));
}

std::optional<Packet> Connection::NextPacket() {
    if (!_stream) return std::nullopt;
    try {
        // Frames already received go first: when three came in one read, the next two calls take
        // theirs without reading the socket.
        if (auto packet = _stream->Next()) return packet;
        if (_stream->Receive() > 0) return _stream->Next();
        if (!_stream->IsOpen()) Close();
    } catch (const Network::WireError& error) {
        // Here the framing itself failed, so there is no request to refuse and no later frame to
        // trust.
        Log::Exception(error);
        Close();
    }
    return std::nullopt;
}

bool Connection::Admits(Messages::RecordView request, size_t maxSize) {
    // Unsound exceeds every limit, so this also turns away a record that is small but malformed.
    if (MeasureRecord(request) <= maxSize) return true;
    Refuse(_delivering, Concat("a ", request.Type().RecordName, " too large or unsound"));
    return false;
}

void Connection::Flush() {
    if (_stream) _stream->Flush();
}

} // namespace Tarvish::Offline
