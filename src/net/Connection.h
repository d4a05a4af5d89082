// One TCP connection to a server: sends records, matches replies to requests and keeps the server's clock.
//
//     connection.On<Messages::Weather>(this, &WeatherManager::OnWeather);
//     connection.Send(Messages::JoinClan{.ClanId = id})
//         .On<Messages::OK>(this, [this] { ShowApplied(); })
//         .All(this, [done](const Packet& reply) { done(Packet::IsSuccess(reply)); });
//
// A handler takes (record, header), (record) or nothing, and lapses with its owner. Everything happens on the main
// thread, inside Process. The connection never reconnects by itself; handlers, hooks and subscribers survive Close.
#pragma once

#include "engine/base/Event.h"
#include "net/ReplyMessageHandlerRegistrar.h"
#include "net/ServerClock.h"

#include <deque>
#include <optional>
#include <set>

namespace Tarvish::Network {

class Connection;
class FrameStream;

/// Sees every outgoing record first, connected or not, and so can stand in for a server.
class IConnectionHook {
public:
    /// True swallows the record.
    virtual bool HookSendingMessage(Connection& connection, uint32_t sequence, Messages::RecordView msg, bool noReply,
                                    uint32_t replyOf) = 0;

protected:
    ~IConnectionHook() = default;
};

class Connection : public Owner, public std::enable_shared_from_this<Connection> {
public:
    static constexpr size_t BufferCapacity = 256 * 1024;
    static constexpr double KeepalivePeriod = 30;
    /// How long one address may take to accept, before the next is tried.
    static constexpr double ConnectSeconds = 8;
    /// How long any request waits for the beginning of its reply, or a reply of several frames for its next frame,
    /// before it is told TimedOut.
    static constexpr double ReplySeconds = 15;

    /// Set while the server is a host on the local network, whom the player does not know: then only the records that
    /// a local server sends (marked SENT_BY_LOCAL_SERVER) are taken from it, and any other is dropped unread, with a
    /// warning, so that a host cannot make the game show or do what only the online service may. It holds from the
    /// next connect on.
    bool TakesOnlyLocalServerRecords = false;

    Event<> ConnectionSucceed;
    /// Raised after everything has been reset, so a subscriber may connect again at once.
    Event<> ConnectionClosed;
    /// Raised for every connection when it gives up waiting for the answer to a request that it sent: the request's
    /// number.
    static inline Event<const Connection*, uint32_t> GaveUpWaiting;

    explicit Connection(bool timeSynchronize = false);
    Connection(const Connection&) = delete;
    ~Connection();

    /// Splits "host:port" at its last colon.
    static bool TryParse(std::string_view address, std::string& host, int& port);

    /// Tries the host's addresses in turn. When all fail, both queries below turn false and no event is raised.
    void ConnectAsync(const std::string& host, int port);
    bool Connected() const;
    bool IsAttemptingToConnect() const { return _stream && !Connected(); }
    /// Whether the last connection ended because the server sent what could not be read. Lasts until the next connect.
    bool WasUnreadable() const { return _wasUnreadable; }
    /// How long the server has sent nothing at all while a request of ours waited for it; 0 while it keeps answering.
    /// Only what arrives counts, so a frame of our own that stalls does not make a server look silent.
    double UnansweredSeconds() const;
    /// When the server was last heard, or the connection was made; 0 without one.
    double LastHeardAt() const { return _lastHeardAt; }
    void Close(bool callClosedHandler = true);

    /// Once a frame: receives, dispatches, delivers what is due, tells TimedOut to the requests that waited too long,
    /// and sends.
    void Process();
    /// Sends what is waiting now, and not with the next Process.
    void Flush();
    void MaybeSendKeepalive();

    /// The registrar is empty when no reply can come: `noReply`, no connection, or a record that could not be written;
    /// but for `noReply`, what is hung on it is then told TimedOut with the next Process.
    template <Messages::TopLevelRecord T>
    ReplyMessageHandlerRegistrar Send(const T& msg, bool noReply = false, uint32_t replyOf = 0) {
        return SendRecord(msg, noReply, replyOf);
    }

    /// Sets the one handler of the T's that no request takes. True when it replaced another.
    template <Messages::TopLevelRecord T, class O, class F>
    bool On(O* owner, F handler) {
        return _dispatcher.Global.Set<T>(owner, std::move(handler));
    }

    /// As On, but each record waits until the buffered server time has reached its frame's time. The handler takes the
    /// record and the seconds by which it is late.
    template <Messages::TopLevelRecord T, class O, class F>
    bool RegisterRelayHandler(O* owner, F handler) {
        return On<T>(owner, [=, this](const T& msg, const PacketHeader& header) mutable {
            auto deliver = [=](float late) mutable { InvokeOn(owner, handler, msg, late); };
            _relayedQueue.push_back({header.Time, {owner, deliver}});
        });
    }

    /// Gives a record to the connection's own handler at once, as when it came inside another record.
    template <Messages::TopLevelRecord T>
    void Handle(const T& msg, const PacketHeader& header = {}) {
        _dispatcher.Global.Deliver(msg, header);
    }

    /// Queues a record as if the server had sent it.
    template <Messages::TopLevelRecord T>
    void PushPacket(const T& msg, uint32_t replyOf = 0) {
        PushRecord(msg, replyOf);
    }
    /// The same, for a record whose type is known only as the program runs.
    void PushPacket(Messages::RecordView msg, uint32_t replyOf = 0) { PushRecord(msg, replyOf); }

    /// The last one added is asked first. A hook must outlive its installation.
    void AddHook(IConnectionHook* hook) { _hooks.push_back(hook); }
    void RemoveHook(IConnectionHook* hook);

    /// The clock of all game logic, in Unix seconds.
    double GetPredictedServerTime() const { return _clock.Predicted(); }
    /// The slightly later clock on which other entities are replayed.
    double GetBufferedServerTime() const { return _clock.Buffered(); }
    /// How far the buffered time is past `baseTime`; never negative.
    float CheckBufferedTimePassed(double baseTime) const;
    bool IsTimeSynchronized() const { return _clock.IsSynchronized(); }
    void ForceSyncClock() { _clock.ForceSync(); }
    /// The last round trip, in seconds.
    float Ping() const { return _clock.Ping(); }

private:
    struct Relayed {
        double Time;
        Callback<void(float)> Exec;
    };

    ReplyMessageHandlerRegistrar SendRecord(Messages::RecordView msg, bool noReply, uint32_t replyOf);
    /// The number that the hook's taking gave the record, or none when no hook took it.
    std::optional<uint32_t> OfferToHooks(Messages::RecordView msg, bool noReply, uint32_t replyOf);
    bool WriteFrame(Messages::RecordView msg, uint32_t replyOf);
    void PushRecord(Messages::RecordView msg, uint32_t replyOf);

    void TryNextAddress();
    void CheckConnectionSucceed();
    void ProcessClock();
    void ReceiveFrames();
    /// Whether a frame that arrived is one to dispatch; logs the first of each type that is not.
    bool Takes(const Packet& packet);
    void ProcessPacketQueue();
    void ProcessRelayedQueue();

    const bool _timeSynchronize;
    Dispatcher _dispatcher;
    ServerClock _clock;
    std::vector<IConnectionHook*> _hooks;
    std::deque<std::string> _untriedAddresses;
    uint16_t _port = 0;

    /// These belong to one socket.
    std::unique_ptr<FrameStream> _stream;
    bool _established = false;
    double _connectingSince = 0;
    bool _wasUnreadable = false;
    bool _willBeClosed = false;
    uint32_t _sequenceNumber = 1;
    double _keepaliveSentAt = 0;
    double _lastHeardAt = 0;
    /// When the first request was written that nothing has been heard after; 0 when none waits.
    double _unheardSince = 0;
    std::deque<Packet> _packetQueue;
    std::deque<Relayed> _relayedQueue;
    /// The types of which a record has been refused as absurd: each is logged once.
    std::set<uint32_t> _refusedTypes;
    /// The same, of those dropped as not a local server's.
    std::set<uint32_t> _droppedTypes;
    /// TakesOnlyLocalServerRecords as it stood at the last connect.
    bool _takesOnlyLocalServerRecords = false;
};

} // namespace Tarvish::Network
