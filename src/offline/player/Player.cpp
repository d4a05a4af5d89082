#include "offline/player/Player.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/players/Movement.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Replies.h"
#include "net/messages/world/Terrain.h"
#include "offline/ClientHost.h"
#include "offline/player/BagRequests.h"
#include "offline/player/CatalogueRequests.h"
#include "offline/player/CheatCommands.h"
#include "offline/player/MusicRequests.h"
#include "offline/player/StructureRequests.h"
#include "offline/world/World.h"

#include <ranges>

namespace Tarvish::Offline {
namespace {

constexpr float TileSize = Player::TileSize;
constexpr int Experience = 3532536;
constexpr float SwimmingAbility = 100;
constexpr int MaxBacklog = 10000;
/// Water deeper than this at every corner of a tile is the open sea, where not even the best swimmer goes.
constexpr float OpenSea = 0.9999f;

Vector2 MiddleOf(Point2 tile) {
    return (tile.ToVector2() + 0.5f) * TileSize;
}

Point2 TileOf(Vector2 at) {
    return {static_cast<int>(std::floor(at.x / TileSize)), static_cast<int>(std::floor(at.y / TileSize))};
}

/// The last movement that has a way, or null. Every client plays all of a move's movements, so one that ends in a
/// movement without a way still shows the character wherever the others took it.
Messages::Movement* LastWithAWay(Messages::Move& move) {
    const auto found = std::ranges::find_if(move.Movements | std::views::reverse,
                                            [](const Messages::Movement& movement) { return !movement.Path.empty(); });
    return found != (move.Movements | std::views::reverse).end() ? &*found : nullptr;
}

Messages::DefoggedChunks CreateDefoggedChunks(Point2 numChunks) {
    Messages::DefoggedChunks all;
    for (int y = 0; y < numChunks.y; ++y) {
        for (int x = 0; x < numChunks.x; ++x) all.Chunks.emplace_back(x, y);
    }
    return all;
}

} // namespace

Player::Player(std::unique_ptr<Connection> connection, World& world, std::shared_ptr<PlayerContext> context,
               bool isLocalPlayer)
    : _connection(std::move(connection)), _world(world), _context(std::move(context)), _entityId(_context->EntityId()),
      _isLocalPlayer(isLocalPlayer), _view(world, *_connection), _footsteps(Vector2{}) {
    PlaceAtEntryIfNew();
    _footsteps.PlaceAt(Standing());
    const Messages::Location& stood = _context->AppearPlayer.Move.Movements.front().Path.back();
    _heldFloor = {stood.Floor, stood.Height};
    ForwardIslandEvents();

    _connection->Recv<Messages::SetChunk>(this,
                                          [this](const Messages::SetChunk& set) { _view.SetCenterChunks(set.Chunk); });
    _connection->Recv<Messages::Move>(this, &Player::HandleMoveMsg);
    // The whole island is free of fog on a local server.
    _connection->Recv<Messages::GetDefoggedChunks>(
        this, [this](const Messages::GetDefoggedChunks&, const Network::PacketHeader& header) {
            Send(CreateDefoggedChunks(_world.Terrain().NumChunks()), header.Seq);
        });
    _connection->Unhandled = [this](const Network::Packet& packet) { NoteUnhandled(packet.Header.TypeCode); };
    BagRequests::Register(*this);
    CatalogueRequests::Register(*this);
    CheatCommands::Register(*this);
    MusicRequests::Register(*this);
    StructureRequests::Register(*this);

    _context->PlayerInfo->DisconnectedAt = Time::Unix();
    SendEnteringRecords();
}

Player::RoomOfSender::RoomOfSender(Player& sender) : Island(sender._world) {
    Island.Artifacts().Room = sender._isLocalPlayer ? Limits::AllStructuresSize : Limits::AllStructuresSizeForVisitors;
}

Player::RoomOfSender::~RoomOfSender() {
    Island.Artifacts().Room = Limits::AllStructuresSize;
}

void Player::NoteUnhandled(uint32_t typeCode) {
    // A visitor's client may be any program and send every type code there is: only its first is named, and nothing
    // is kept of the others.
    if (!_isLocalPlayer && !_unhandledLogged.empty()) return;
    if (!_unhandledLogged.insert(typeCode).second) return;
    const auto* type = Messages::FindRecord(typeCode);
    const std::string name = type ? std::string(type->RecordName) : Concat("record ", typeCode);
    // The game offers online only what this server does not answer, so its own client never waits here for nothing; a
    // visitor's may be another version, and is left unanswered as a stranger's is.
    if (_isLocalPlayer)
        Log::Error(Concat("The local server has no answer to ", name, ", which the host's own client sent"));
    else
        Log::Warning(
            Concat("The local server has no answer to ", name, ", which a visitor sent; later ones are not logged"));
}

Vector2 Player::Standing() const {
    // Every character has a path from its entry on.
    const WorldPosition& at = _context->AppearPlayer.Move.Movements.front().Path.back().Position;
    return {at.x, at.y};
}

void Player::PlaceAtEntryIfNew() {
    auto& movements = _context->AppearPlayer.Move.Movements;
    if (!movements.empty() && !movements[0].Path.empty()) return;
    const Point2 corner =
        Placement::LandingCorner(_world.Terrain().EntryPoint(), _world.Artifacts().All(), _world.Ground());
    const Vector2 entry = corner.ToVector2() * TileSize;
    movements = {{.Path = {{.Position = {entry.x, entry.y}}}}};
}

void Player::ForwardIslandEvents() {
    _world.PlayerAppeared.Add(this, &Player::SendAppear);
    _world.PlayerDisappeared.Add(this, [this](const Player& other) {
        if (other._entityId != _entityId) Send(Messages::DisappearEntity{other._entityId});
    });
    _world.Artifacts().ArtifactDisplayUpdated.Add(this, [this](const Messages::ArtifactDisplay& look) { Send(look); });
    _world.Artifacts().ArtifactStateUpdated.Add(this, [this](const Messages::ArtifactState& state) { Send(state); });
    _world.NaturalAdded.Add(this,
                            [this](Point2 chunk, const Bytes& garden) { Send(Messages::GardenDiff{chunk, garden}); });
    _world.NaturalDestroyed.Add(this, [this](Point2 tile) { Send(Messages::DisappearEntityOnTile{.Tile = tile}); });
}

void Player::SendEnteringRecords() {
    Send(Messages::Statistics{.DerivedsAbilities = {{Shared::Ability::Derived::Swimming, SwimmingAbility}},
                              .Level = _context->AppearPlayer.Level,
                              .Exp = Experience});
    BagRequests::SendInventory(*this);
    BagRequests::SendEquipments(*this, 0);
    Send(CreateDefoggedChunks(_world.Terrain().NumChunks()));
    Send(Messages::QuestCategories{.Epic = Messages::QuestCategory{.Category = EpicCategory}});
    Send(_context->AppearPlayer);
}

void Player::SendAppear(const Player& other) {
    if (other._entityId != _entityId) Send(other._context->AppearPlayer);
}

void Player::Refuse(SentRecord answer, uint32_t seq, std::string_view why) {
    Send(answer, seq);
    if (std::exchange(_refusalLogged, true)) return;
    Log::Warning(
        Concat("Refused ", why, " from ", Peer().Address, " (", _entityId, "); later refusals are not logged"));
}

bool Player::KeepsPace(Pace& pace, uint32_t seq) {
    if (_isLocalPlayer || pace.Take()) return true;
    Refuse(Messages::Abort{Messages::LocalizedText::Entry("잠시 후에 다시 해 주세요.")}, seq, "a change sent too soon");
    return false;
}

void Player::Process() {
    // A client that does not read its answers gets no more of them.
    if (_connection->IsCongested() && _connection->IsOpen()) return;
    _connection->Process();
    _view.SendWaitingStructures();
}

void Player::ProcessBacklog() {
    for (int handled = 0; handled < MaxBacklog && _connection->Process();) ++handled;
}

void Player::PutAt(Point2 tile) {
    Send(HoldAt(tile));
}

Messages::Teleported Player::HoldAt(Point2 tile) {
    _footsteps.PlaceAt(MiddleOf(tile));
    _heldFloor = {};
    // The moves that its client sent before it heard of this still come from where it was.
    _putBackAt = Time::Real();
    return {tile, Shared::Teleport::TeleportType::Unknown};
}

bool Player::CanStandAt(Vector2 at) const {
    const auto depth = _world.Terrain().TileMinDepth(TileOf(at), ClientHost::Current().WaterDepthRules());
    return depth && *depth <= OpenSea;
}

bool Player::HasFloorAt(Vector2 at, uint8_t floor) {
    if (floor == 0) return true;
    const Point2 tile = TileOf(at);
    // The storeys that a building's stairs lead to.
    const auto holds = [&](const Messages::AppearArtifact& building) {
        const Point2 end = building.Tile + building.Size;
        return building.Stories && floor < *building.Stories && tile.x >= building.Tile.x &&
               tile.y >= building.Tile.y && tile.x < end.x && tile.y < end.y;
    };
    if (const auto* last = _world.Artifacts().Get(_building); last && holds(*last)) return true;
    for (const auto& [id, building] : _world.Artifacts().All()) {
        if (!holds(building)) continue;
        _building = id;
        return true;
    }
    return false;
}

bool Player::CutToFootsteps(Messages::Move& move) {
    for (size_t movement = 0; movement < move.Movements.size(); ++movement) {
        auto& path = move.Movements[movement].Path;
        for (size_t point = 0; point < path.size(); ++point) {
            const Vector2 to = path[point].Position.ToVector2();
            if (CanStandAt(to) && HasFloorAt(to, path[point].Floor) && _footsteps.StepTo(to)) {
                _heldFloor = {path[point].Floor, path[point].Height};
                continue;
            }
            // Everybody sees the character where the host holds it, on the floor where it last stood, and the rest of
            // the way is not taken.
            path.resize(point + 1);
            path[point].Position = {_footsteps.At().x, _footsteps.At().y};
            std::tie(path[point].Floor, path[point].Height) = _heldFloor;
            move.Movements.resize(movement + 1);
            return true;
        }
    }
    return false;
}

void Player::PutBackIfFarFrom(Vector2 claimed) {
    // A client that is only a little ahead, as after a late packet, catches up as it walks on; one that claims to be
    // farther than a hop is told where it stands, though no more often than its moves may come late, since each
    // telling crosses the moves that it sent meanwhile.
    const Vector2 held = _footsteps.At();
    if (glm::distance(held, claimed) <= Limits::HopUnits || Time::Real() - _putBackAt < Limits::MoveLeewaySeconds)
        return;
    Refuse(HoldAt(TileOf(held)), 0, "a move farther than the character could have gone");
}

void Player::HandleMoveMsg(Messages::Move move) {
    move.EntityId = _entityId;
    if (const Messages::Movement* last = _isLocalPlayer ? nullptr : LastWithAWay(move)) {
        const Vector2 claimed = last->Path.back().Position.ToVector2();
        if (CutToFootsteps(move)) PutBackIfFarFrom(claimed);
    }
    // A move that comes too soon is not passed on, but it is still where the character stands.
    if (Moves.Take()) _world.BroadCast(move);
    if (move.Movements.empty()) return;

    // This is what later arrivals see, and where the character starts next time.
    auto& stored = _context->AppearPlayer.Move.Movements.front();
    Messages::Movement* last = LastWithAWay(move);
    auto earlierPath = std::exchange(stored, std::move(last ? *last : move.Movements.back())).Path;
    if (stored.Path.empty())
        stored.Path = std::move(earlierPath);
    else
        stored.Path.front().Position = stored.Path.back().Position;
}

} // namespace Tarvish::Offline
