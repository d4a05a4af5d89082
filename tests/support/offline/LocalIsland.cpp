/*
 * Runs a game server with its web gateway in the test's own process and lets clients talk to it
 * over sockets, while Get and Post call the gateway's routes directly. A session is opened through
 * a route, its credentials log a connected client in, and Ask then pairs a request with all that
 * arrives up to a marker. The waiting loops of a client call LocalIsland::Process themselves, so a
 * single thread can play both sides. Clients hold the island by reference, so it must outlive
 * them.
 */
#include "support/offline/LocalIsland.h"

#include "core/json/Json.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/HttpClient.h"
#include "net/messages/players/Entities.h"
#include "net/messages/players/Movement.h"
#include "net/messages/session/Clock.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Session.h"
#include "offline/saves/PlayerContext.h"
#include "offline/world/Placement.h"
#include "offline/world/World.h"
#include "support/engine/OwnNetwork.h"

#include <chrono>
#include <thread>

namespace Tarvish::Testing {
namespace {

using namespace Offline;
using namespace std::chrono_literals;

// Prefers the first context saved under the creative key. Otherwise it builds a new pair, and both
// paths use index 0 so that world and player belong to one slot. The loader's state is checked
// first, so later islands in the same process do not load again.
Context FirstSlot() {
    if (Yaml::Util::Loader::LoadState() != Yaml::Util::Loader::State::Succees) Yaml::Util::Loader::Load();
    const Server saved(Server::CreativeKey, {});
    if (!saved.Contexts().empty()) return saved.Contexts().front();

    const Context slot{std::make_shared<WorldContext>(), std::make_shared<PlayerContext>()};
    slot.World->Initialize(WorldContext::MakePath(0, Server::CreativeKey));
    slot.Player->Initialize(PlayerContext::MakePath(0, Server::CreativeKey));
    return slot;
}

} // namespace

std::string Received::Names() const {
    std::string names;
    for (const auto& packet : *this) {
        const auto* type = Messages::FindRecord(packet.Header.TypeCode);
        names += Concat(names.empty() ? "" : " ", type ? type->RecordName : "?", packet.Header.ReplyOf ? "<" : "");
    }
    return names;
}

IslandClient::IslandClient(LocalIsland& island, const std::string& address) : _island(island) {
    // The loop below must run the island, or nobody would accept the connection. It ends on every
    // state but Connecting, so leaving it does not prove that the connection was made.
    TcpSocket socket({address, island.Game.Port()});
    while (socket.Poll() == TcpSocket::State::Connecting) island.Process();
    _stream = std::make_unique<Network::FrameStream>(std::move(socket), 4 * Network::Packet::MaxRecordSize);
}

Received IslandClient::LogIn(const Credentials& credentials) {
    EntityId = credentials.EntityId;
    Send(Messages::Auth{.EntityId = credentials.EntityId, .SessionToken = credentials.Token});
    auto received = Ask(Messages::Ready{});
    // The island's own account of where the character stands seeds _at, from which WalkTo counts.
    // Without such a movement _at keeps its earlier value, zero for a new client.
    for (const auto& figure : received.All<Messages::AppearPlayer>()) {
        if (figure.EntityId == EntityId && !figure.Move.Movements.empty() && !figure.Move.Movements[0].Path.empty())
            _at = figure.Move.Movements[0].Path.back().Position.ToVector2();
    }
    return received;
}

void IslandClient::Send(Messages::RecordView request) {
    // Take predicts the number of its marker from this counter, so each request has to raise it by
    // exactly one.
    _stream->Write(0, _sequenceNumber++, 0, request);
    _stream->Flush();
}

void IslandClient::WalkTo(Point2 tile, float speed) {
    constexpr double Step = 0.5;
    const Vector2 middle = (tile.ToVector2() + 0.5f) * TileSize;
    // The exact comparison ends because the last step assigns `middle` itself. At the default
    // speed a stride is 500 * 0.5 = 250, so a way of 600 takes moves of 250, 250 and 100. The
    // speed must be positive, or the walk never arrives.
    while (_at != middle) {
        Time::Advance(Step);
        const Vector2 way = middle - _at;
        const float length = glm::length(way), stride = speed * static_cast<float>(Step);
        JumpTo(length <= stride ? middle : _at + way * (stride / length));
        // Drops what the step caused to be sent, so the next Ask does not return it.
        Take();
    }
}

void IslandClient::JumpTo(Vector2 at) {
    _at = at;
    Send(Messages::Move{.EntityId = EntityId, .Movements = {{.Path = {{.Position = {at.x, at.y}}}}}});
}

void IslandClient::SendRaw(std::span<const uint8_t> bytes) {
    _stream->WriteRaw(bytes);
    _stream->Flush();
}

Received IslandClient::Ask(Messages::RecordView request) {
    Send(request);
    return Take();
}

Received IslandClient::Command(std::string line) {
    return Ask(Messages::Cheat{std::move(line)});
}

Received IslandClient::Read() {
    Received received;
    _stream->Receive();
    while (auto packet = _stream->Next()) received.push_back(std::move(*packet));
    return received;
}

// Requests are handled in their order, so the answer to one more marks the end.
Received IslandClient::Take() {
    // Read before Send raises the counter, so this is the marker's own number.
    const uint32_t last = _sequenceNumber;
    Send(Messages::GetClock{});

    Received received;
    // A closed connection ends the loop without a throw, and what came before is returned.
    for (const auto deadline = std::chrono::steady_clock::now() + 20s; IsConnected();) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The local server does not answer");
        _stream->Flush();
        _island.Process();
        _stream->Receive();
        while (auto packet = _stream->Next()) {
            // The marker's reply is left out of the result, and frames behind it wait in the
            // stream for the next call.
            if (packet->Header.ReplyOf == last && packet->Is<Messages::Clock>()) return received;
            received.push_back(std::move(*packet));
        }
    }
    return received;
}

LocalIsland::LocalIsland(ClusterMode mode, const std::string& address)
    : Game(FirstSlot(), mode, {address, 0}), Web(Game, {address, 0}) {}

LocalIsland::LocalIsland(const Context& slot)
    : Game(slot, ClusterMode::Editable, {"127.0.0.1", 0}), Web(Game, {"127.0.0.1", 0}) {}

void LocalIsland::Process() {
    Web.Process();
    Game.Process();
}

HttpResponse LocalIsland::Get(std::string_view target) {
    return Web.Route(HttpRequestParser().Append(Concat("GET ", target, " HTTP/1.1\r\n\r\n")).value());
}

HttpResponse LocalIsland::Post(std::string path, std::string form, std::string peer) {
    return Web.Route({.Peer = {std::move(peer)}, .Method = "POST", .Path = std::move(path), .Body = std::move(form)});
}

Credentials LocalIsland::OpenSession(const PlayerContext* visitor, std::string peer) {
    const auto response = Post("/sessions", visitor ? "player=" + HttpClient::Escape(visitor->ToJson()) : "", peer);
    if (response.StatusCode != 200) return {};
    const auto session = JsonValue::Parse(response.Body);
    return {session["user_id"].AsString(), session["session_token"].AsString()};
}

IslandClient LocalIsland::EnterAsHost() {
    // The answer is not looked at, so a refusal does not stop the login that follows.
    Post("/players", "name=Robin&gender=female&job=3&region=pe10gr_1");
    IslandClient client(*this);
    client.LogIn(OpenSession());
    return client;
}

IslandClient LocalIsland::EnterAsVisitor(const std::string& name) {
    const auto visitor = MakeVisitor(name);
    IslandClient client(*this);
    // Only the session request names this peer; the socket above still connects over the loopback
    // address.
    client.LogIn(OpenSession(&visitor, "192.168.0.7"));
    return client;
}

void LocalIsland::AwaitSaves() {
    // A later round writes what changed during a save that was under way, or waited for its copy to be whole; a failed
    // save leaves its changes waiting for the retry.
    constexpr int MostRounds = 1000;
    // The limit on rounds keeps a save that fails each time from hanging the test.
    for (int round = 0; round < 2 || (Game.HasUnsavedChanges() && round < MostRounds); ++round) {
        Process();
        while (Game.IsSaving()) std::this_thread::sleep_for(1ms);
    }
}

std::vector<Point2> LocalIsland::OpenGround(size_t count, Point2 size, Point2 from) {
    const World& island = Game.Island();
    const TerrainData& terrain = island.Terrain();
    std::vector<Point2> places;
    // Steps of a whole `size` keep the places apart. With a width of 10 and a size of 3, x takes
    // 0, 3 and 6, since 9 + 3 passes the edge. Both sides of `size` must be positive.
    for (int y = from.y; y + size.y <= terrain.Height && places.size() < count; y += size.y) {
        for (int x = from.x; x + size.x <= terrain.Width && places.size() < count; x += size.x) {
            if (IsOpen({x, y}, size)) places.push_back({x, y});
        }
    }
    if (places.size() < count) throw std::runtime_error("The island has too little open ground");
    return places;
}

bool LocalIsland::IsOpen(Point2 origin, Point2 size) {
    const Messages::AppearArtifact placed{.Tile = origin, .Size = size};
    return !Placement::GroundRefusal(placed, Game.Island().Ground()) && !Placement::Refusal(placed, Island().Artifacts);
}

void LocalIsland::ClearGround(Point2 origin, Point2 size) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) Game.Island().DestroyNatural(origin + Point2(x, y));
    }
}

bool AddOwnAddress(const std::string& address) {
    // Checked first, so that a device with a real network is left as it is.
    if (!HasOwnNetwork()) return false;
    // `replace` also succeeds when the address is already there, so the call can be repeated.
    return std::system(Concat("PATH=$PATH:/usr/sbin ip address replace ", address, "/32 dev lo").c_str()) == 0;
}

PlayerContext MakeVisitor(const std::string& name) {
    PlayerContext visitor;
    visitor.Initialize({});
    // The name is held in two records, which have to agree.
    visitor.AppearPlayer.Name = visitor.PlayerInfo->PlayerName = name;
    return visitor;
}

} // namespace Tarvish::Testing
