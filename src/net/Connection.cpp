/*
 * Runs one TCP connection to a game server, from trying the host's addresses to handing out its
 * records. The owner calls Process again and again: it completes the connect, reads frames into a
 * queue, dispatches them, expires old requests and flushes what was written. Outgoing records are
 * offered to the hooks first and written to the stream only if none takes them. Close puts the
 * per-connection state back to its start, so the same object can connect again.
 */
#include "net/Connection.h"

#include "core/logging/Debug.h"
#include "core/text/Strings.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "net/FrameStream.h"
#include "net/PacketWatcher.h"
#include "net/messages/session/Clock.h"
#include "net/wire/RecordSense.h"
#include "net/wire/WireError.h"

#include <algorithm>

namespace Tarvish::Network {
namespace {

// Carried by records that PushRecord queues locally; they take no number from `_sequenceNumber`.
constexpr uint32_t InjectedSeq = 0xffffffff;

// The queue must not be empty. The item leaves it before it is used, so a handler may clear or
// extend the queue meanwhile.
template <class T>
T TakeFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

Connection::Connection(bool timeSynchronize) : _timeSynchronize(timeSynchronize) {}

Connection::~Connection() = default;

// Splits at the last colon: "localhost:9000" gives "localhost" and 9000. Without a colon the host
// is empty, the port 0 and the result false. The port's range is not checked here: 70000 parses,
// and ConnectAsync then tries no address for it.
bool Connection::TryParse(std::string_view address, std::string& host, int& port) {
    const size_t colon = address.rfind(':');
    const bool hasColon = colon != address.npos;
    const auto number = hasColon ? Strings::TryInt(address.substr(colon + 1)) : std::nullopt;
    host = hasColon ? address.substr(0, colon) : "";
    port = number.value_or(0);
    return number.has_value();
}

void Connection::ConnectAsync(const std::string& host, int port) {
    _untriedAddresses.clear();
    _wasUnreadable = false;
    // Copied once per connect, so a change of the setting does not affect a connection already
    // under way.
    _takesOnlyLocalServerRecords = TakesOnlyLocalServerRecords;
    if (port > 0 && port <= UINT16_MAX) std::ranges::move(ResolveHost(host), std::back_inserter(_untriedAddresses));
    _port = static_cast<uint16_t>(port);
    TryNextAddress();
}

// Each address is taken off the list before it is tried, so one that throws is not tried twice.
// When none is left, `_stream` stays null and no event is raised.
void Connection::TryNextAddress() {
    Close(false);
    while (!_stream && !_untriedAddresses.empty()) {
        try {
            _stream = std::make_unique<FrameStream>(TcpSocket({TakeFront(_untriedAddresses), _port}), BufferCapacity);
            _connectingSince = Time::Real();
        } catch (const std::system_error& error) {
            Log::Exception(error);
        }
    }
}

bool Connection::Connected() const {
    return _stream && _stream->IsOpen();
}

// `_wasUnreadable` is left alone, so the cause can still be read after closing; ConnectAsync
// clears it.
void Connection::Close(bool callClosedHandler) {
    const bool hadSocket = std::exchange(_stream, nullptr) != nullptr;
    _established = false;
    _willBeClosed = false;
    _sequenceNumber = 1;
    _keepaliveSentAt = 0;
    _lastHeardAt = 0;
    _unheardSince = 0;
    _packetQueue.clear();
    _relayedQueue.clear();
    _dispatcher.ForgetRequests();
    _clock.Reset();
    // Raised last, when all state is reset, so a handler may connect again at once. A second Close
    // finds no socket and raises nothing.
    if (callClosedHandler && hadSocket) ConnectionClosed.Raise();
}

void Connection::Process() {
    // A handler may go back to the title, where the holder lets go of this connection.
    const auto keepAlive = weak_from_this().lock();

    CheckConnectionSucceed();
    ProcessClock();
    ReceiveFrames();
    ProcessPacketQueue();
    ProcessRelayedQueue();
    for (const uint32_t seq : _dispatcher.ExpireRequests(Time::Real() - ReplySeconds)) {
        Log::Warning(Concat("No answer came in time to request ", seq));
        GaveUpWaiting.Raise(this, seq);
    }
    // Comes after the handlers, so that what they wrote goes out in the same call.
    Flush();
    // Closing waits until here, so frames read before an unreadable one are still dispatched. An
    // attempt not yet established is left to CheckConnectionSucceed, which moves on to the next
    // address.
    if (_established && (_willBeClosed || !Connected())) Close();
}

void Connection::Flush() {
    if (Connected() && !_willBeClosed) _stream->Flush();
}

void Connection::CheckConnectionSucceed() {
    if (!_stream || _established) return;
    switch (_stream->Socket().Poll()) {
    case TcpSocket::State::Connecting:
        if (Time::Real() - _connectingSince > ConnectSeconds) TryNextAddress();
        break;
    case TcpSocket::State::Closed: TryNextAddress(); break;
    case TcpSocket::State::Open:
        _established = true;
        _lastHeardAt = Time::Real();
        ConnectionSucceed.Raise();
        break;
    }
}

void Connection::ProcessClock() {
    if (!_timeSynchronize || !Connected()) return;

    // Shared by samples and ping checks, which differ only in the clock method that takes the two
    // times.
    const auto ask = [this](void (ServerClock::*take)(double, double)) {
        return Send(Messages::GetClock{.Time = Time::Unix()})
            .On<Messages::Clock>(this, [this, take](const Messages::Clock& reply) {
                (_clock.*take)(reply.ClientTime, reply.ServerTime);
            });
    };
    // A synchronisation asks for one sample at a time, so a request that gets no Clock must not hold up the rest.
    if (_clock.BeginSample()) ask(&ServerClock::AddSample).Rest(this, [this] { _clock.AbandonSample(); });
    if (_clock.BeginPingCheck()) ask(&ServerClock::AddPingCheck);
}

// Counts from the first request sent since bytes last arrived. With requests at 100 and 103 and
// silence since, it gives 5 at 105; any bytes received set it back to 0.
double Connection::UnansweredSeconds() const {
    return Connected() && _unheardSince > 0 ? Time::Real() - _unheardSince : 0;
}

void Connection::ReceiveFrames() {
    // Any bytes count as hearing from the host, even if they do not complete a frame yet.
    if (!_established || _stream->Receive() == 0) return;
    _lastHeardAt = Time::Real();
    _unheardSince = 0;
    try {
        while (auto packet = _stream->Next())
            if (Takes(*packet)) _packetQueue.push_back(std::move(*packet));
    } catch (const WireError& error) {
        Log::Exception(error);
        _willBeClosed = _wasUnreadable = true;
    }
}

bool Connection::Takes(const Packet& packet) {
    const auto* type = Messages::FindRecord(packet.Header.TypeCode);
    // A local server brackets no reply of several frames either (type 0): a host's marks would only hold requests open.
    if (!_takesOnlyLocalServerRecords || (type && type->IsSentByLocalServer)) return true;
    // The set makes each dropped type appear in the log once, however many of its records follow.
    if (_droppedTypes.insert(packet.Header.TypeCode).second) {
        const std::string what = type ? Concat("a record ", type->RecordName)
                                 : packet.Header.TypeCode == 0
                                     ? std::string("a mark of a reply of several frames")
                                     : Concat("a record of unknown type ", packet.Header.TypeCode);
        Log::Warning(Concat("Dropped ", what,
                            " from the host, which a local server does not send; later ones are not "
                            "logged"));
    }
    return false;
}

void Connection::ProcessPacketQueue() {
    while (!_packetQueue.empty()) {
        const Packet packet = TakeFront(_packetQueue);
        // Noted before the dispatch, so handlers already see a clock that knows this frame's time.
        _clock.NoteFrame(packet.Header.Time);
        if (Debug::IsDebugBuild())
            PacketWatcher::Instance().RecordReceivePacket(Packet::HeaderSize + packet.Payload.size());
        try {
            _dispatcher.Dispatch(packet);
        } catch (const WireError& error) {
            // A record that cannot be read leaves the two sides disagreeing on what has happened.
            const auto* type = Messages::FindRecord(packet.Header.TypeCode);
            Log::Error(Concat("Closing the connection: a record ", type ? type->RecordName : "of an unknown type",
                              " cannot be read (", error.what(), ")"));
            _willBeClosed = _wasUnreadable = true;
            _packetQueue.clear();
            return;
        } catch (const AbsurdRecord& error) {
            // Here the record itself is refused, but the stream stays readable, so the connection
            // goes on; the log names each type once.
            if (_refusedTypes.insert(packet.Header.TypeCode).second) Log::Error(Concat("Refused ", error.what()));
        } catch (...) {
            LogCurrentException();
        }
    }
}

// Relies on the queue being in time order, as it stops at the first entry still ahead. At 10.3,
// entries for 10.0 and 10.2 run and one for 10.5 waits.
void Connection::ProcessRelayedQueue() {
    const double now = GetBufferedServerTime();
    while (!_relayedQueue.empty() && _relayedQueue.front().Time <= now) {
        const Relayed relayed = TakeFront(_relayedQueue);
        relayed.Exec(CheckBufferedTimePassed(relayed.Time));
    }
}

float Connection::CheckBufferedTimePassed(double baseTime) const {
    // Subtracts as double and only then narrows, since a float could not hold a large server time
    // finely enough. The floor keeps the result from going negative.
    return std::max(0.0f, static_cast<float>(GetBufferedServerTime() - baseTime));
}

void Connection::MaybeSendKeepalive() {
    const double now = Time::Real();
    if (!Connected() || now - _keepaliveSentAt <= KeepalivePeriod) return;
    Send(Messages::Keepalive{});
    _keepaliveSentAt = now;
}

ReplyMessageHandlerRegistrar Connection::SendRecord(Messages::RecordView msg, bool noReply, uint32_t replyOf) {
    const auto hooked = OfferToHooks(msg, noReply, replyOf);
    // Read before WriteFrame advances the number, so the reply handlers wait on the number the
    // frame carries.
    const uint32_t seq = hooked.value_or(_sequenceNumber);
    const bool written = !hooked && Connected() && WriteFrame(msg, replyOf);
    const bool taken = hooked || written;
    // A request counts as answered only if the reply was really taken by a hook or written.
    if (taken && replyOf != 0) _dispatcher.Answered(replyOf);
    if (noReply) return ReplyMessageHandlerRegistrar::Empty;
    // Only written requests that expect a reply start the silence count; the host never sees a
    // hooked one.
    if (written && _established && _unheardSince == 0) _unheardSince = Time::Real();
    return taken ? ReplyMessageHandlerRegistrar(_dispatcher, seq)
                 : ReplyMessageHandlerRegistrar(_dispatcher, _dispatcher.Unsent(), false);
}

std::optional<uint32_t> Connection::OfferToHooks(Messages::RecordView msg, bool noReply, uint32_t replyOf) {
    // The hook added last is asked first. A hook may remove others while it runs, so the index is
    // checked again before each use.
    for (size_t i = _hooks.size(); i-- > 0;) {
        if (i >= _hooks.size() || !_hooks[i]->HookSendingMessage(*this, _sequenceNumber, msg, noReply, replyOf))
            continue;
        // The number is the one after whatever the hook itself sent on this connection, which took its own.
        const uint32_t seq = _sequenceNumber++;
        if (Debug::IsDebugBuild()) {
            Bytes frame;
            PacketWatcher::Instance().RecordSendPacket(Packet::SerializeMsg(0, seq, replyOf, msg, frame));
        }
        return seq;
    }
    return std::nullopt;
}

bool Connection::WriteFrame(Messages::RecordView msg, uint32_t replyOf) {
    const size_t before = _stream->GatheredSize();
    const auto result = _stream->Write(GetPredictedServerTime(), _sequenceNumber++, replyOf, msg);
    // Must come before Close, which destroys the stream that is asked for its size.
    if (Debug::IsDebugBuild()) PacketWatcher::Instance().RecordSendPacket(_stream->GatheredSize() - before);
    if (result == FrameStream::WriteResult::BufferFull) Close();
    return result == FrameStream::WriteResult::Written;
}

// Serialises the record and reads its header back, so that it passes through the same queue and
// dispatch as one from the host, though not through Takes. One that does not serialise within the
// capacity is dropped.
void Connection::PushRecord(Messages::RecordView msg, uint32_t replyOf) {
    Bytes frame;
    if (Packet::SerializeMsg(0, InjectedSeq, replyOf, msg, frame, BufferCapacity) == 0) return;

    PacketHeader header = Packet::ReadPacketHeader(std::span(frame).first<Packet::HeaderSize>());
    header.Time = GetBufferedServerTime(); // not cut to milliseconds
    _packetQueue.push_back({header, Bytes(frame.begin() + Packet::HeaderSize, frame.end())});
}

void Connection::RemoveHook(IConnectionHook* hook) {
    if (const auto found = std::ranges::find(_hooks, hook); found != _hooks.end()) _hooks.erase(found);
}

} // namespace Tarvish::Network
