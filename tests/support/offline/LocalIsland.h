// A local server on free ports, and clients that speak to it frame by frame over real sockets:
//
//     Testing::LocalIsland island;
//     auto host = island.EnterAsHost();
//     const auto items = host.Ask(Messages::Cheat{"it hat_straw 1"}).One<Messages::InventoryUpdated>().Items;
#pragma once

#include "net/FrameStream.h"
#include "offline/net/GameServer.h"
#include "offline/server/Gateway.h"

namespace Tarvish::Testing {

/// The frames that a client has been sent, in their order.
struct Received : std::vector<Network::Packet> {
    template <Messages::TopLevelRecord T>
    std::vector<T> All() const {
        std::vector<T> records;
        for (const auto& packet : *this) {
            if (packet.Is<T>()) records.push_back(Network::Packet::DeserializeMsg<T>(packet.Payload));
        }
        return records;
    }

    /// Throws unless there is exactly one.
    template <Messages::TopLevelRecord T>
    T One() const {
        auto records = All<T>();
        if (records.size() != 1) throw std::runtime_error("The client was sent: " + Names());
        return std::move(records[0]);
    }

    /// "Info InventoryUpdated"; a reply is marked, as in "OK<".
    std::string Names() const;
};

struct Credentials {
    std::string EntityId;
    std::string Token;
};

class LocalIsland;

class IslandClient {
public:
    /// A client that connects to one of this device's other addresses also comes from it.
    explicit IslandClient(LocalIsland& island, const std::string& address = "127.0.0.1");

    std::string EntityId;

    /// Sends Auth and Ready.
    Received LogIn(const Credentials& credentials);
    /// Sends the request and gives all that arrived until the server had handled it.
    Received Ask(Messages::RecordView request);
    /// What has been pushed since the last call.
    Received Take();
    /// Runs a developer command, such as "it hat_straw 1".
    Received Command(std::string line);

    /// What has arrived so far, without running the server.
    Received Read();
    void Send(Messages::RecordView request);
    /// Walks the character to the middle of the tile, telling the island of it as its client does on the way: every
    /// half second, at `speed` units a second on the clock of the test.
    void WalkTo(Point2 tile, float speed = WalkSpeed);
    /// Tells the island that the character stands there now, however far it is.
    void JumpTo(Vector2 at);
    /// Where the character's moves last put it.
    Vector2 At() const { return _at; }

    LocalIsland& Island() const { return _island; }

    static constexpr float WalkSpeed = 500;
    static constexpr float TileSize = 200;
    void SendRaw(std::span<const uint8_t> bytes);
    bool IsConnected() const { return _stream->IsOpen(); }

private:
    LocalIsland& _island;
    std::unique_ptr<Network::FrameStream> _stream;
    uint32_t _sequenceNumber = 1;
    Vector2 _at{};
};

class LocalIsland {
public:
    /// Runs slot 0 of the creative island's folder: as it was saved, or else a new one whose character is not made yet.
    explicit LocalIsland(ClusterMode mode = ClusterMode::Editable, const std::string& address = "127.0.0.1");

    explicit LocalIsland(const Offline::Context& slot);

    Offline::GameServer Game;
    Offline::Gateway Web;

    Offline::PlayerContext& Host() const { return *Game.Slot().Player; }
    Offline::WorldContext& Island() const { return *Game.Slot().World; }
    void Process();

    // These go to the routes directly, so that they can come from any address.
    Offline::HttpResponse Get(std::string_view target);
    Offline::HttpResponse Post(std::string path, std::string form, std::string peer = "127.0.0.1");
    /// Without a visitor, it asks for the host's session. Both parts are empty when it is refused.
    Credentials OpenSession(const Offline::PlayerContext* visitor = nullptr, std::string peer = "127.0.0.1");

    /// Creates the character first if need be.
    IslandClient EnterAsHost();
    IslandClient EnterAsVisitor(const std::string& name = "Friday");
    /// Waits until the files hold every change so far.
    void AwaitSaves();
    /// Places of `size` tiles, none overlapping another, where the island lets a visitor build outside: land that the
    /// map allows and on which nothing grows, row by row from `from`.
    std::vector<Point2> OpenGround(size_t count, Point2 size = Point2::one, Point2 from = Point2::zero);
    /// Whether a place of `size` tiles from `origin` is such open ground, with nothing built on it.
    bool IsOpen(Point2 origin, Point2 size = Point2::one);
    /// Clears what grows on a place of `size` tiles from `origin`, as a player clears a place before building there.
    void ClearGround(Point2 origin, Point2 size);
};

/// Gives this device one more address, and says whether it could: only in a network namespace that has nothing but its
/// loopback device, as under tools/isolated.
bool AddOwnAddress(const std::string& address);

/// A character as another device would bring it.
Offline::PlayerContext MakeVisitor(const std::string& name = "Friday");

} // namespace Tarvish::Testing
