// A game or chat server on a real loopback socket that does what the test tells it to:
//
//     Testing::ScriptedServer server;
//     server.LogIn(Connections::Frontend());
//     clans.JoinClan("7");
//     const auto request = server.Expect<Messages::JoinClan>();
//     server.Reply(request, Messages::OK{});
//     server.Push(Messages::ClanInfoUpdated{});
//
// Each call runs frames until it is done, so the client has handled a Reply or a Push by the time it returns.
#pragma once

#include "engine/base/Ref.h"
#include "net/Connection.h"
#include "net/FrameStream.h"
#include "net/messages/session/Session.h"

namespace Tarvish::Testing {

/// A record that the client sent.
template <class T>
struct Request : T {
    Network::PacketHeader Header;
};

class ScriptedServer : public Owner {
public:
    /// Answers GetClock, Auth and Ready by itself.
    ScriptedServer();

    /// The answer to Auth.
    Messages::Welcome Welcome;
    /// The seconds by which this server's clock is ahead of the device's.
    double ClockOffset = 0;
    /// Reads what the client sends and answers nothing, on new connections too, yet hangs up on none.
    bool IsSilent = false;

    uint16_t Port() const { return _listener.Port(); }
    double Now() const;

    /// Connects the client and processes it from then on. It must outlive the last call of this server.
    void Connect(Network::Connection& client);
    /// The same, followed by Auth and Ready.
    void LogIn(Network::Connection& client);
    /// For a client that connects by itself, such as the game manager's: waits until it has.
    void Await(Network::Connection& client);
    void Disconnect();

    /// Takes the oldest T that the client sent, waiting for one if need be. Throws when none comes.
    template <Messages::TopLevelRecord T>
    Request<T> Expect() {
        const auto packet = TakeRequest(T::CompiledType());
        return {Network::Packet::DeserializeMsg<T>(packet.Payload), packet.Header};
    }

    /// Answers every T from now on with the record that `answer` makes of it.
    template <Messages::TopLevelRecord T, class F>
    void Answer(F answer) {
        _standingAnswers.Set<T>(this, [=, this](const T& request, const Network::PacketHeader& header) {
            Write(answer(request), header.Seq, Now());
        });
    }

    /// The requests that have arrived and were neither expected nor answered.
    std::vector<std::string_view> Unexpected();

    template <class T>
    void Reply(const Request<T>& request, Messages::RecordView reply) {
        Write(reply, request.Header.Seq, Now());
        Deliver();
    }

    /// Opens a reply of several frames, or closes the open one.
    void SendMark(const Network::PacketHeader& request);
    void Push(Messages::RecordView record) { PushAt(Now(), record); }
    void PushAt(double time, Messages::RecordView record);

    /// Sends the bytes as they are and lets the client read once.
    void SendRaw(std::span<const uint8_t> bytes);

    /// Waits until the client has handled everything sent so far, or has hung up.
    void Deliver();
    /// One turn of the server alone.
    void Serve();
    /// One turn of the server, then one of the client.
    void Process();

private:
    void Write(Messages::RecordView record, uint32_t replyOf, double time);
    Network::Packet TakeRequest(const Messages::RecordType& type);
    void ProcessUntil(std::string_view goal, const std::function<bool()>& reached);

    TcpListener _listener;
    std::unique_ptr<Network::FrameStream> _stream;
    /// A return to the title replaces the game's connections.
    Ref<Network::Connection> _client;
    Network::PacketHandlers _standingAnswers;
    std::deque<Network::Packet> _requests;
    uint32_t _sequenceNumber = 1;
    bool _delivered = false;
};

} // namespace Tarvish::Testing
