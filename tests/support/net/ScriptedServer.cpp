#include "support/net/ScriptedServer.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "net/messages/session/Clock.h"
#include "net/messages/session/Replies.h"
#include "support/engine/Sandbox.h"

namespace Tarvish::Testing {

using Network::Packet;

ScriptedServer::ScriptedServer() : _listener({"127.0.0.1", 0}, 4) {
    Welcome.UserId = "player";
    Welcome.Name = "Tester";
    Answer<Messages::GetClock>([this](const auto& request) { return Messages::Clock{request.Time, Now()}; });
    Answer<Messages::Auth>([this](const auto&) { return Welcome; });
    Answer<Messages::Ready>([](const auto&) { return Messages::OK{}; });
}

double ScriptedServer::Now() const {
    return Time::Unix() + ClockOffset;
}

void ScriptedServer::Connect(Network::Connection& client) {
    _stream.reset();
    client.ConnectAsync("127.0.0.1", Port());
    Await(client);
}

void ScriptedServer::Await(Network::Connection& client) {
    _client = &client;
    ProcessUntil("a connection", [this] { return _stream && _stream->IsOpen() && _client->Connected(); });
}

void ScriptedServer::LogIn(Network::Connection& client) {
    Connect(client);
    Owner waiting;
    bool ready = false;
    client.Send(Messages::Auth{.EntityId = Welcome.UserId.value_or("")});
    client.Send(Messages::Ready{}).All(&waiting, [&] { ready = true; });
    ProcessUntil("the login", [&] { return ready; });
}

void ScriptedServer::Disconnect() {
    _stream.reset();
    ProcessUntil("the client to notice", [this] { return !_client || !_client->Connected(); });
}

void ScriptedServer::Serve() {
    if (auto socket = _listener.Accept()) {
        _stream = std::make_unique<Network::FrameStream>(std::move(*socket), 4 * Packet::MaxRecordSize);
        _requests.clear();
    }
    if (_stream) {
        _stream->Receive();
        while (auto packet = _stream->Next()) {
            if (!IsSilent && !_standingAnswers.Deliver(*packet)) _requests.push_back(std::move(*packet));
        }
        if (!IsSilent) _stream->Flush();
    }
}

void ScriptedServer::Process() {
    Serve();
    if (_client) _client->Process();
}

void ScriptedServer::ProcessUntil(std::string_view goal, const std::function<bool()>& reached) {
    const bool inTime = RunUntil([&] {
        Process();
        return reached();
    });
    if (!inTime) throw std::runtime_error(Concat("The scripted server waited in vain for ", goal));
}

Packet ScriptedServer::TakeRequest(const Messages::RecordType& type) {
    const auto find = [&] {
        return std::ranges::find(_requests, type.Code, [](const Packet& packet) { return packet.Header.TypeCode; });
    };
    ProcessUntil(type.RecordName, [&] { return find() != _requests.end(); });
    Packet packet = std::move(*find());
    _requests.erase(find());
    return packet;
}

std::vector<std::string_view> ScriptedServer::Unexpected() {
    // Once this has made it through, so has everything that was sent before it.
    if (_client->Send(Messages::Null{})) Expect<Messages::Null>();

    std::vector<std::string_view> names;
    for (const auto& packet : _requests) names.push_back(Messages::FindRecord(packet.Header.TypeCode)->RecordName);
    return names;
}

void ScriptedServer::Write(Messages::RecordView record, uint32_t replyOf, double time) {
    if (_stream) _stream->Write(time, _sequenceNumber++, replyOf, record);
}

void ScriptedServer::PushAt(double time, Messages::RecordView record) {
    Write(record, 0, time);
    Deliver();
}

void ScriptedServer::SendMark(const Network::PacketHeader& request) {
    std::array<uint8_t, Packet::HeaderSize> frame;
    Packet::WritePacketHeader({.Time = Now(), .Seq = _sequenceNumber++, .ReplyOf = request.Seq}, frame);
    _stream->WriteRaw(frame);
    Deliver();
}

void ScriptedServer::SendRaw(std::span<const uint8_t> bytes) {
    _stream->WriteRaw(bytes);
    Process();
}

// The game never handles Null, so one sent last tells when the client has caught up. A client that takes only a local
// server's records drops it unread; it is told by a clock that answers nothing instead, which the game never handles
// either.
void ScriptedServer::Deliver() {
    _delivered = false;
    if (_client->TakesOnlyLocalServerRecords) {
        _client->On<Messages::Clock>(this, [this](const Messages::Clock&, const Network::PacketHeader& header) {
            _delivered = _delivered || header.ReplyOf == 0;
        });
        Write(Messages::Clock{}, 0, Now());
    } else {
        _client->On<Messages::Null>(this, [this] { _delivered = true; });
        Write(Messages::Null{}, 0, Now());
    }
    ProcessUntil("the client to catch up", [this] { return _delivered || !_client || !_client->Connected(); });
}

} // namespace Tarvish::Testing
