// One character on the local island, with its connection. Its requests are answered by the families beside this file,
// each of which registers its own with `Serve`.
#pragma once

#include <set>

#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "offline/net/Connection.h"
#include "offline/player/Footsteps.h"
#include "offline/player/Pace.h"
#include "offline/player/ViewWindow.h"
#include "offline/saves/PlayerContext.h"

namespace Tarvish::Offline {

class World;

class Player : public Owner {
public:
    /// The quest category of the story.
    static constexpr const char* EpicCategory = "sunset";
    static constexpr float TileSize = 200;

    /// A handler has changed the character record.
    Event<> ContextChanged;
    /// What the player's client sends on to everybody.
    Pace Moves{Limits::MovesPerSecond, Limits::MovesAtOnce};
    Pace ChatLines{Limits::ChatLinesPerSecond, Limits::ChatLinesAtOnce};
    Pace Strokes{Limits::StrokesPerSecond, Limits::StrokesAtOnce};
    Pace Pieces{Limits::PiecesPerSecond, Limits::PiecesAtOnce};
    /// Only a visitor's changes are held to these: the host builds its own island as fast as it likes.
    Pace Changes{Limits::ChangesPerSecond, Limits::ChangesAtOnce};
    Pace Drawings{Limits::DrawingsPerSecond, Limits::DrawingsAtOnce};

    /// Sends the entering records. `isLocalPlayer` marks the host's own character.
    Player(std::unique_ptr<Connection> connection, World& world, std::shared_ptr<PlayerContext> context,
           bool isLocalPlayer);
    Player(const Player&) = delete;

    const std::string& EntityId() const { return _entityId; }
    bool IsLocalPlayer() const { return _isLocalPlayer; }
    PlayerContext& Context() { return *_context; }
    /// Where the character stands, in world units, as its own moves last told: where its last path ends.
    Vector2 Standing() const;
    World& Island() { return _world; }
    /// Moves the character to the middle of the tile, as the map's warp does, and tells its client.
    void PutAt(Point2 tile);
    /// Whether a character can stand there, in world units: on the island, and not out on the open sea, where nobody
    /// swims.
    bool CanStandAt(Vector2 at) const;

    const Endpoint& Peer() const { return _connection->Peer(); }
    bool IsConnected() const { return _connection->Connected(); }
    bool IsCongested() const { return _connection->IsCongested(); }

    /// Has a request answered by `handler(player, request)` or `handler(player, request, seq)`.
    template <class Request, class... Seq>
    void Serve(void (*handler)(Player&, const Request&, Seq...), size_t maxSize = Limits::Request) {
        const auto call = [this, handler](const Request& request, const Network::PacketHeader& header) {
            const RoomOfSender room(*this);
            handler(*this, request, Seq{header.Seq}...);
        };
        _connection->Recv<Request>(this, call, maxSize);
    }

    /// `replyOf` is the seq of the request that this answers; without it the record is a push.
    void Send(SentRecord record, uint32_t replyOf = 0) { _connection->Send(record, replyOf); }
    void SendAppear(const Player& other);
    /// Answers a request that was refused with `answer` (an Abort or Error with the reason that the player is shown;
    /// for a move, where the host holds the character), and logs why as a warning, the first time only: a stranger's
    /// client may send the same all day.
    void Refuse(SentRecord answer, uint32_t seq, std::string_view why);
    /// Whether a visitor's change may be told to everybody now; if not, it is refused with a reason. The host's always
    /// may.
    bool KeepsPace(Pace& pace, uint32_t seq);

    void Process();
    /// Handles every request that has come, not just the next.
    void ProcessBacklog();
    void Flush() { _connection->Flush(); }
    void Stop() { _connection->Close(); }

private:
    /// Holds the island's structures to the room that this player's changes may fill, while one of its requests is
    /// handled.
    struct RoomOfSender {
        explicit RoomOfSender(Player& sender);
        ~RoomOfSender();
        RoomOfSender(const RoomOfSender&) = delete;
        World& Island;
    };

    void PlaceAtEntryIfNew();
    void ForwardIslandEvents();
    void SendEnteringRecords();
    void HandleMoveMsg(Messages::Move move);
    /// Holds the character in the middle of the tile, as a warp puts it there, and gives what tells its client so.
    Messages::Teleported HoldAt(Point2 tile);
    /// Cuts a visitor's move where the character could not have gone, and says whether it was cut.
    bool CutToFootsteps(Messages::Move& move);
    /// Whether the character can be on that floor there: the ground, or a storey of a building that stands on the tile.
    bool HasFloorAt(Vector2 at, uint8_t floor);
    /// Puts a visitor's client back where the host holds its character, when it claims to be far beyond.
    void PutBackIfFarFrom(Vector2 claimed);
    /// Logs a request that no handler answers: once for each record from the host's own client, and a visitor's first.
    void NoteUnhandled(uint32_t typeCode);

    std::unique_ptr<Connection> _connection;
    World& _world;
    std::shared_ptr<PlayerContext> _context;
    std::string _entityId;
    bool _isLocalPlayer;
    bool _refusalLogged = false;
    std::set<uint32_t> _unhandledLogged;
    ViewWindow _view;
    Footsteps _footsteps;
    /// The building whose storey the character last stood on, looked at first.
    std::string _building;
    /// The floor and the height above it of where the host holds the character.
    std::pair<uint8_t, float> _heldFloor;
    double _putBackAt = -Limits::MoveLeewaySeconds;
};

} // namespace Tarvish::Offline
