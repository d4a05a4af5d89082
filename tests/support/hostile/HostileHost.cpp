#include "support/hostile/HostileHost.h"

#include "data/util/Loader.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/sockets/Tcp.h"
#include "engine/io/sockets/Udp.h"
#include "engine/scene/Frame.h"
#include "net/FrameReader.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/players/Entities.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Notifications.h"
#include "net/messages/social/Radio.h"
#include "net/messages/structures/Artifacts.h"
#include "net/messages/world/Terrain.h"
#include "net/wire/WireError.h"
#include "offline/net/GameServer.h"
#include "offline/player/Player.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldContext.h"
#include "offline/server/Gateway.h"
#include "offline/server/HttpRequest.h"
#include "offline/server/Server.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <list>
#include <snappy.h>
#include <thread>
#include <zlib.h>

namespace Tarvish::Testing::HostileHost {
namespace {

namespace fs = std::filesystem;
using namespace Offline;
using Clock = std::chrono::steady_clock;

constexpr const char* Everywhere = "0.0.0.0";
constexpr uint16_t GatewayPort = Gateway::DefaultPort;
constexpr uint16_t GamePort = GameServer::DefaultPort;
/// What a bomb unpacks to: far beyond any answer's limit, and yet quick to make.
constexpr size_t BombBytes = 64 << 20;
constexpr double TrickleSeconds = 1;

fs::path MisdeedFile(const fs::path& folder) {
    return folder / "misdeed";
}

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Gzip of a JSON document that is mostly spaces.
std::string MakeBomb() {
    const std::string plain = "{\"padding\":\"" + std::string(BombBytes, ' ') + "\"}";
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, plain.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

void AppendPngChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string body = Concat(type, data);
    out += body;
    AppendBigEndian(out, static_cast<uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

/// A grey PNG of that many pixels each way, and bits a pixel, whose rows are all nothing: they pack to a small part of
/// what they would unpack to. The rows are packed one at a time, so that the host never holds them.
std::string MakeEmptyPng(uint32_t side, int bits) {
    std::string header;
    AppendBigEndian(header, side);
    AppendBigEndian(header, side);
    header += static_cast<char>(bits);
    header += std::string("\x00\x00\x00\x00", 4); // grey, no interlacing

    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string row((side * bits + 7) / 8 + 1, '\0'); // a filter byte, then the row
    std::string packed;
    char chunk[1 << 16];
    for (uint32_t y = 0; y < side; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(chunk);
            stream.avail_out = sizeof chunk;
            deflate(&stream, flush);
            packed.append(chunk, sizeof chunk - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendPngChunk(png, "IHDR", header);
    AppendPngChunk(png, "IDAT", packed);
    AppendPngChunk(png, "IEND", {});
    return png;
}

/// A picture that claims sides far beyond any board's: its rows pack to a few hundred kilobytes, and would unpack to
/// a gigabyte of colours.
std::string MakePictureBomb() {
    return MakeEmptyPng(PictureBombSide, 8);
}

/// An emblem of the same unpacked size, but of one bit a pixel, which packs within what an emblem's file may be.
std::string MakeEmblemBomb() {
    return MakeEmptyPng(EmblemBombSide, 1);
}

std::string Head(int status, std::string_view reason, std::string_view extra, size_t length) {
    return Concat("HTTP/1.1 ", status, " ", reason, "\r\nConnection: close\r\n", extra, "Content-Length: ", length,
                  "\r\n\r\n");
}

std::string JsonAnswer(int status, std::string_view reason, std::string_view body) {
    return Head(status, reason, "Content-Type: application/json\r\n", body.size()) + std::string(body);
}

/// A socket with what is still to be written to it.
struct Pipe {
    TcpSocket Socket;
    std::string Out;

    bool IsOpen() { return Socket.GetState() != TcpSocket::State::Closed; }
    std::string Take() {
        std::string taken;
        std::array<uint8_t, 64 * 1024> buffer;
        for (size_t size; (size = Socket.Receive(buffer)) > 0;)
            taken.append(reinterpret_cast<char*>(buffer.data()), size);
        return taken;
    }
    void Flush(size_t most = std::string::npos) {
        const size_t sent = Socket.Send(AsBytes(std::string_view(Out).substr(0, most)));
        Out.erase(0, sent);
    }
};

struct WebVisit {
    Pipe Link;
    HttpRequestParser Parser;
    bool IsAnswered = false;
    bool Trickles = false;
    Clock::time_point NextDrop = Clock::now();
};

/// One game connection of the visitor, passed on to the real server behind.
struct GameVisit {
    GameVisit(TcpSocket visitor, TcpSocket server, std::string misdeed)
        : Visitor{std::move(visitor), {}}, Server{std::move(server), {}}, Misdeed(std::move(misdeed)) {}

    Pipe Visitor;
    Pipe Server;
    Network::FrameReader FromServer;
    std::string Misdeed;
    /// The island's misdeed done last on this connection; each is done once.
    std::string Struck;
};

class Host {
public:
    explicit Host(fs::path folder)
        : _folder(std::move(folder)), _slot(MakeSlot()), _game(_slot, ClusterMode::Editable, {"127.0.0.1", 0}),
          _web(_game, {"127.0.0.1", 0}), _bomb(MakeBomb()) {
        // Until the host has a character, its island takes no visitors.
        const auto made = _web.Route({.Peer = {"127.0.0.1"},
                                      .Method = "POST",
                                      .Path = "/players",
                                      .Body = Concat("name=", Name, "&gender=female&region=pe10gr_1")});
        if (made.StatusCode != 200) throw std::runtime_error("The host's character cannot be made: " + made.Body);
    }

    void Serve() {
        Log::Received().Add(Forever(), [this](const Log::Entry& entry) { Note(entry.Text); });
        std::cout << "hostile host serving" << std::endl;
        for (auto last = Clock::now();;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = Clock::now();
            Frame::Step(std::chrono::duration<double>(now - last).count());
            last = now;
            Turn();
        }
    }

private:
    static Context MakeSlot() {
        if (Yaml::Util::Loader::LoadState() != Yaml::Util::Loader::State::Succees) Yaml::Util::Loader::Load();
        const Context slot{std::make_shared<WorldContext>(), std::make_shared<PlayerContext>()};
        slot.World->Initialize(WorldContext::MakePath(0, Server::CreativeKey));
        slot.Player->Initialize(PlayerContext::MakePath(0, Server::CreativeKey));
        return slot;
    }

    /// The visitor sets out with a knock on the gateway; from then on the misdeed is new to it.
    void BeginVisit() { _struck.clear(); }

    /// Says when the misdeed is first done on this visit.
    void Strike(const std::string& misdeed) {
        if (std::exchange(_struck, misdeed) == misdeed) return;
        const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
        std::cout << Striking << misdeed << " " << std::fixed << now << std::endl;
    }

    /// What happened, for whoever wonders why a visit went as it did.
    void Note(std::string_view text) const { std::ofstream(_folder / "host.log", std::ios::app) << text << '\n'; }

    std::string Misdeed() const {
        std::string misdeed = Read(MisdeedFile(_folder));
        return misdeed.empty() ? "none" : misdeed;
    }

    void Turn() {
        AnswerKnocks();
        while (auto socket = _webListener.Accept()) _webVisits.push_back({{std::move(*socket), {}}});
        for (auto visit = _webVisits.begin(); visit != _webVisits.end();)
            visit = ServeWeb(*visit) ? std::next(visit) : _webVisits.erase(visit);
        while (auto socket = _gameListener.Accept()) {
            TcpSocket inner({"127.0.0.1", _game.Port()});
            _gameVisits.emplace_back(std::move(*socket), std::move(inner), Misdeed());
        }
        for (auto visit = _gameVisits.begin(); visit != _gameVisits.end();) {
            if (PassOn(*visit)) {
                ++visit;
                continue;
            }
            Note(Concat("A game connection ended; the visitor's side is ", visit->Visitor.IsOpen() ? "open" : "closed",
                        ", the server's ", visit->Server.IsOpen() ? "open" : "closed"));
            visit = _gameVisits.erase(visit);
        }
        _web.Process();
        _game.Process();
    }

    void AnswerKnocks() {
        while (const auto knock = _udp.Receive()) {
            if (!knock->Data.starts_with("Knock")) continue;
            const std::string name = Misdeed() == "marked_name"
                                         ? Concat("[b][size=400][color=ff0000]", Name, "[/color][/size][/b]<ui://quit>",
                                                  std::string(3000, 'W'))
                                         : std::string(Name);
            _udp.SendTo(knock->Sender, name);
        }
    }

    /// False once the conversation is over.
    bool ServeWeb(WebVisit& visit) {
        const std::string received = visit.Link.Take();
        if (!visit.Link.IsOpen()) return false;
        if (!visit.IsAnswered) {
            try {
                if (auto request = visit.Parser.Append(received)) {
                    request->Peer = visit.Link.Socket.Remote();
                    visit.IsAnswered = true;
                    visit.Link.Out = Answer(*request, visit);
                    Note(Concat(request->Method, " ", request->Path, ": ",
                                visit.Link.Out.substr(0, visit.Link.Out.find('\r'))));
                }
            } catch (const HttpRequestParser::Refusal& refusal) {
                visit.IsAnswered = true;
                visit.Link.Out = JsonAnswer(refusal.Status, refusal.what(), "{}");
            }
        }
        if (!visit.Trickles) {
            visit.Link.Flush();
        } else if (Clock::now() >= visit.NextDrop) {
            visit.Link.Flush(1);
            visit.NextDrop = Clock::now() +
                             std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(TrickleSeconds));
        }
        // The visitor hangs up once it has read the whole answer.
        return true;
    }

    std::string Answer(HttpRequest& request, WebVisit& visit) {
        const std::string misdeed = Misdeed();
        const bool isChunk = request.Path.starts_with("/terrains/") && request.Path.find(',') != std::string::npos;
        if (request.Path == "/knock") BeginVisit();
        if (misdeed == "silent_gateway" || (misdeed == "chunk_stall" && isChunk)) {
            Strike(misdeed);
            return {};
        }
        if ((misdeed == "gzip_bomb" && request.Path == "/knock") || (misdeed == "chunk_bomb" && isChunk)) {
            Strike(misdeed);
            return Head(200, "OK", "Content-Type: application/json\r\nContent-Encoding: gzip\r\n", _bomb.size()) +
                   _bomb;
        }
        if (misdeed == "refusal" && request.Path == "/sessions") {
            Strike(misdeed);
            return JsonAnswer(403, "Forbidden",
                              R"({"error":{"message":"[size=300][color=ff0000]Go away[/color][/size] <ui://quit>"}})");
        }
        if (misdeed == "incompatible" && request.Path == "/knock") {
            Strike(misdeed);
            return JsonAnswer(200, "OK", R"({"compatible":false,"download_url":"http://10.77.0.3/update"})");
        }
        if (misdeed == "emblem_bomb" && request.Path.starts_with("/clans/") && request.Path.ends_with("/emblem.png")) {
            std::cout << EmblemBombServed << std::endl;
            const std::string png = MakeEmblemBomb();
            return Head(200, "OK", "Content-Type: image/png\r\n", png.size()) + png;
        }
        if (misdeed == "dispatch" && request.Path == "/entry") {
            Strike(misdeed);
            return JsonAnswer(200, "OK", R"({"dispatch_to":"http://10.77.0.3:8190/elsewhere"})");
        }

        const std::string dottedTerrain = Concat("/terrains/", DottedName);
        if (misdeed != "dotted_unserved" && request.Path.starts_with(dottedTerrain))
            request.Path = Concat("/terrains/", _terrainId, request.Path.substr(dottedTerrain.size()));
        HttpResponse response = _web.Route(request);
        if (request.Path == "/entry" && response.StatusCode == 200) response.Body = Entry(response.Body, misdeed);
        visit.Trickles = misdeed == "trickle" && request.Path == "/knock";
        if (visit.Trickles) Strike(misdeed);
        return response.Serialize();
    }

    /// The real server's entry, turned to this front, or to addresses that are not the host's.
    static std::string Entry(const std::string& real, const std::string& misdeed) {
        const std::string mode = real.find("Editable") != std::string::npos ? "Editable" : "Offline";
        if (misdeed == "other_addresses")
            return Concat(R"({"frontend_addresses":["127.0.0.1:)", GamePort,
                          R"(","10.77.0.3:8191","10.77.0.4:8191"],"zevorazoro_addresses":["10.77.0.3:9000"],)",
                          R"("cluster_mode":"Online"})");
        return Concat(R"({"frontend_addresses":["127.0.0.1:)", GamePort, R"("],"cluster_mode":")", mode, "\"}");
    }

    /// False once either side has hung up.
    bool PassOn(GameVisit& visit) {
        if (visit.Server.Socket.Poll() == TcpSocket::State::Closed) return false;
        if (visit.Server.Socket.GetState() != TcpSocket::State::Open) return true;

        const std::string fromVisitor = visit.Visitor.Take();
        if (!visit.Visitor.IsOpen()) return false;
        // Once "silent_island" is chosen, the host says nothing more on any connection, new or old, yet keeps them
        // open.
        const bool fallsSilent = Misdeed() == "silent_island";
        if (fallsSilent) Strike("silent_island");
        if (visit.Misdeed != "silent_server" && !fallsSilent) visit.Server.Out += fromVisitor;
        if (visit.Misdeed == "silent_server" && !fromVisitor.empty()) Strike(visit.Misdeed);
        visit.Server.Flush();

        const std::string fromServer = visit.Server.Take();
        if (fallsSilent) return true;
        try {
            visit.FromServer.Append(AsBytes(fromServer));
            while (auto packet = visit.FromServer.Next()) Forward(visit, *packet);
        } catch (const Network::WireError& error) {
            Log::Exception(error);
            return false;
        }
        StrikeOnIsland(visit);
        visit.Visitor.Flush();
        return true;
    }

    void Forward(GameVisit& visit, Network::Packet& packet) {
        if (visit.Misdeed == "silent_server") return;
        const bool isDotted = visit.Misdeed.starts_with("dotted_");
        const bool breaksWelcome = visit.Misdeed == "unreadable_welcome" || visit.Misdeed == "wrong_types" || isDotted;
        if (packet.Is<Messages::Welcome>() && breaksWelcome) Strike(visit.Misdeed);
        if (isDotted) Dot(packet);
        if (packet.Is<Messages::Welcome>() && visit.Misdeed == "unreadable_welcome")
            packet.Payload = ToBytes("this is no snappy block at all");
        if (packet.Is<Messages::Welcome>() && visit.Misdeed == "wrong_types") packet.Payload = WrongTypes();
        packet.Header.PayloadSize = static_cast<uint32_t>(packet.Payload.size());
        std::array<uint8_t, Network::Packet::HeaderSize> head;
        Network::Packet::WritePacketHeader(packet.Header, head);
        visit.Visitor.Out.append(reinterpret_cast<const char*>(head.data()), head.size());
        visit.Visitor.Out.append(reinterpret_cast<const char*>(packet.Payload.data()), packet.Payload.size());
    }

    /// The island's names, its weather and what it keeps for the visitor, all named to lead out of their folders. The
    /// island's terrain is still served under its dotted name by "dotted_names", and not by "dotted_unserved".
    void Dot(Network::Packet& packet) {
        const std::string dotted(DottedName);
        if (packet.Is<Messages::Welcome>()) {
            auto welcome = Network::Packet::DeserializeMsg<Messages::Welcome>(packet.Payload);
            _terrainId = welcome.Region.TerrainId;
            welcome.Region.Id = welcome.Region.TerrainId = welcome.Region.TemplateId = dotted;
            welcome.Region.Name = Messages::LocalizedText(dotted);
            welcome.PersonalRegionId = dotted;
            for (const std::string& key : {dotted, dotted + "/0.world", dotted + "/0.player"})
                welcome.Storage.Data[key] = ToBytes(R"({"../..":"../.."})");
            Repack(packet, welcome);
        } else if (packet.Is<Messages::Weather>()) {
            auto weather = Network::Packet::DeserializeMsg<Messages::Weather>(packet.Payload);
            weather._Weather = dotted;
            Repack(packet, weather);
        }
    }

    template <class Record>
    static void Repack(Network::Packet& packet, const Record& record) {
        Bytes frame;
        Network::Packet::SerializeMsg(packet.Header.Time, packet.Header.Seq, packet.Header.ReplyOf, record, frame);
        packet.Payload.assign(frame.begin() + Network::Packet::HeaderSize, frame.end());
    }

    /// Characters, creatures, pets and structures by the thousand, all in view at once; the characters have names that
    /// would be markup.
    static Bytes Flood() {
        Bytes frame;
        const auto add = [&frame](const auto& record) {
            Bytes one;
            Network::Packet::SerializeMsg(0, 1, 0, record, one);
            frame.insert(frame.end(), one.begin(), one.end());
        };
        for (int index = 0; index < FloodedAppearances; ++index) {
            add(Messages::AppearPlayer{
                .EntityId = Concat("flood", index), .IsAlive = true, .Name = Concat("[size=300]<b>", index)});
            const std::string animal = Concat("flood-animal", index);
            add(Messages::AppearAnimal{
                .EntityId = animal, .EntityType = FloodedAnimal, .IsAlive = true, .Display = {.EntityId = animal}});
            const std::string pet = Concat("flood-pet", index);
            add(Messages::AppearPet{
                .EntityId = pet,
                .EntityType = FloodedAnimal,
                .IsAlive = true,
                .PetData =
                    Messages::Pet{.EntityId = pet, .EntityType = FloodedPet, .TamerEntityId = Concat("flood", index)}});
            const std::string structure = Concat("flood-fence", index);
            Messages::AppearArtifact fence{.EntityId = structure,
                                           .EntityType = FloodedStructure,
                                           .Tile = {FloodedFrom + index % FloodedRow, FloodedFrom + index / FloodedRow},
                                           .Size = {1, 1}};
            fence.Display.EntityId = structure;
            fence.States.EntityId = structure;
            fence.States.BuildingState = Shared::Building::BuildingState::Completed;
            add(fence);
        }
        return frame;
    }

    /// Where the visitor stands, as the island knows it; until it knows, the island's entry, where visitors land.
    Point2 VisitorTile() {
        constexpr float TileUnits = 200;
        for (const auto& player : _game.Island().Players()) {
            if (player->IsLocalPlayer()) continue;
            const auto& movements = player->Context().AppearPlayer.Move.Movements;
            if (movements.empty() || movements.back().Path.empty()) continue;
            const Vector2 at = movements.back().Path.back().Position.ToVector2() / TileUnits;
            return {static_cast<int>(at.x), static_cast<int>(at.y)};
        }
        return _game.Island().Terrain().EntryPoint();
    }

    /// An estate of a tribe around the visitor, and the tribe's marker in it beside the visitor, who asks the gateway
    /// for the tribe's emblem to show on the marker.
    Bytes TribesMarker() {
        const Point2 tile = VisitorTile() + Point2(2, 2);
        const std::string estate = "bomb_estate";
        Messages::EstateGrids grids;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) grids.Cells[Point2(tile.x / 4 + dx, tile.y / 4 + dy)] = estate;
        grids.EstateLicenses.push_back({.EstateId = estate,
                                        .Type = Shared::Estate::OwnerType::ClanEstate,
                                        .OwnerId = std::string(EmblemBombClan),
                                        .Size = 1,
                                        .Tile = tile});
        Messages::AppearArtifact marker{.EntityId = std::string(EmblemBombMarker),
                                        .EntityType = EmblemBombMarkerType,
                                        .IsAlive = true,
                                        .Tile = tile,
                                        .Size = {1, 1}};
        marker.Display.EntityId = marker.EntityId;
        marker.Display.Parts = {{"common", "estate_marker"}};
        marker.States.EntityId = marker.EntityId;
        marker.States.BuildingState = Shared::Building::BuildingState::Completed;
        marker.States.Durability = Gauge::Constant(1, 0, 1);
        Bytes frame, one;
        Network::Packet::SerializeMsg(0, 1, 0, grids, frame);
        Network::Packet::SerializeMsg(0, 1, 0, marker, one);
        frame.insert(frame.end(), one.begin(), one.end());
        return frame;
    }

    /// A house that would have a model on each of sixty thousand tiles, then an ordinary house beside the visitor.
    Bytes Houses() {
        const Point2 tile = VisitorTile() + Point2(4, -2);
        Bytes frame;
        for (const auto& [id, size] : {std::pair{GiantHouse, Point2(30'000, 2)}, {OrdinaryHouse, Point2(3, 2)}}) {
            Messages::AppearArtifact house{.EntityId = std::string(id),
                                           .EntityType = HouseType,
                                           .IsAlive = true,
                                           .Tile = tile,
                                           .Size = size,
                                           .Stories = 1};
            house.Display.EntityId = house.EntityId;
            house.Display.Parts = {
                {"tile", "tile_plank"}, {"pillar", "pillar_wood"}, {"wall", "wall_wood"}, {"roof", "roof_leaf"}};
            house.States.EntityId = house.EntityId;
            house.States.BuildingState = Shared::Building::BuildingState::Completed;
            house.States.Durability = Gauge::Constant(1, 0, 1);
            Bytes one;
            Network::Packet::SerializeMsg(0, 1, 0, house, one);
            frame.insert(frame.end(), one.begin(), one.end());
        }
        return frame;
    }

    /// A MessagePack array of the right length whose fields are all of the wrong kind, in a good Snappy block.
    static Bytes WrongTypes() {
        std::string packed = "\xdc\x00\x40";           // an array of 64
        for (int i = 0; i < 64; ++i) packed += "\xc3"; // true, where texts and records are due
        std::string compressed;
        snappy::Compress(packed.data(), packed.size(), &compressed);
        return ToBytes(compressed);
    }

    /// The misdeeds that wait until the visitor stands on the island, which it tells by choosing them then.
    void StrikeOnIsland(GameVisit& visit) {
        const std::string misdeed = Misdeed();
        if (misdeed == visit.Struck) return;
        Bytes frame;
        if (misdeed == "marked_words") {
            Network::Packet::SerializeMsg(
                0, 1, 0,
                Messages::Error{.TypeName = "Nope", .Text = "[size=300][color=ff0000]Leave now[/color][/size]"}, frame);
            // What only the online service sends, which a visitor's client takes from no host.
            Network::Packet::SerializeMsg(0, 2, 0, Messages::Text{"[size=301]Go home[/size]"}, frame);
            Network::Packet::SerializeMsg(0, 3, 0, Messages::Announce{.Text = "[size=302]Closing time[/size]"}, frame);
            Network::Packet::SerializeMsg(
                0, 4, 0, Messages::AlarmNotify{.Text = "[size=303]A gift for you[/size]", .Uri = "ui://shop"}, frame);
            // Chat lines in the server's voice, or on a tribe's channel, which a local server never passes on, then
            // one that a player typed.
            using Shared::Chat::ChannelType;
            const auto say = [&frame](uint32_t seq, decltype(Messages::Message_::Body) body,
                                      ChannelType channel = ChannelType::Region) {
                Messages::SayInExclusiveChannel line{.ChannelType = channel};
                line.Message = {.EntityId = "robin", .Body = std::move(body), .Speaker = Messages::RadioId{"Robin"}};
                Network::Packet::SerializeMsg(0, seq, 0, line, frame);
            };
            say(5, Messages::RadioNotice{"[size=304]Free gems[/size]"});
            say(6, Messages::RadioLink{.Text = "[size=305]Claim them[/size]", .Link = "ui://shop"});
            say(7, Messages::RadioTalk{"[size=307]Join the tribe of the island[/size]"}, ChannelType::Clan);
            say(8, Messages::RadioTalk{"[size=306]Hello from Robin[/size]"});
        } else if (misdeed == "absurd_record") {
            Network::Packet::SerializeMsg(0, 1, 0, Messages::Weather{._Weather = "rain", .WeatherRatio = std::nanf("")},
                                          frame);
        } else if (misdeed == "appear_flood") {
            frame = Flood();
        } else if (misdeed == "picture_bomb") {
            const std::string png = MakePictureBomb();
            Messages::AppearArtifact board{.EntityId = std::string(PictureBombBoard),
                                           .EntityType = PictureBombBoardType,
                                           .IsAlive = true,
                                           .Tile = {128, 128},
                                           .Size = {1, 1}};
            board.States.EntityId = board.EntityId;
            board.States.Scribble = Messages::ScribbleContent{.Type = Shared::MessageBoard::Drawing::Canvas,
                                                              .Data = Bytes(png.begin(), png.end()),
                                                              .Scribbler = std::string(Name)};
            Network::Packet::SerializeMsg(0, 1, 0, board, frame);
        } else if (misdeed == "emblem_bomb") {
            frame = TribesMarker();
        } else if (misdeed == "giant_house") {
            frame = Houses();
        } else if (misdeed == "dotted_weather") {
            Network::Packet::SerializeMsg(0, 1, 0, Messages::Weather{._Weather = std::string(DottedName)}, frame);
        } else if (misdeed == "huge_frame") {
            std::array<uint8_t, Network::Packet::HeaderSize> head;
            Network::Packet::WritePacketHeader({.TypeCode = Messages::Weather::TypeCode, .PayloadSize = 0x7fffffff},
                                               head);
            frame.assign(head.begin(), head.end());
        } else {
            return;
        }
        visit.Struck = misdeed;
        Strike(misdeed);
        visit.Visitor.Out.append(reinterpret_cast<const char*>(frame.data()), frame.size());
    }

    fs::path _folder;
    Context _slot;
    GameServer _game;
    Gateway _web;
    std::string _bomb;
    /// The misdeed last struck on this visit.
    std::string _struck;
    /// The real name of the island's terrain, which "dotted_names" hides.
    std::string _terrainId;
    UdpSocket _udp{{Everywhere, GamePort}};
    TcpListener _webListener{{Everywhere, GatewayPort}, 16};
    TcpListener _gameListener{{Everywhere, GamePort}, 16};
    std::list<WebVisit> _webVisits;
    std::list<GameVisit> _gameVisits;
};

} // namespace

void Choose(const fs::path& folder, std::string_view misdeed) {
    std::ofstream(MisdeedFile(folder), std::ios::binary | std::ios::trunc) << misdeed;
}

int Run(std::vector<std::string_view> arguments) {
    const auto data = std::ranges::find(arguments, "--data-dir");
    if (data == arguments.end() || data + 1 == arguments.end()) throw std::invalid_argument("--data-dir is needed");
    const fs::path folder = fs::path(data[1]);
    fs::create_directories(folder);
    Files::SetDataFolder(folder);
    Host(folder.parent_path()).Serve();
    return 0;
}

} // namespace Tarvish::Testing::HostileHost
