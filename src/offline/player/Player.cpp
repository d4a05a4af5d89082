#include "offline/player/Player.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Replies.h"
#include "net/messages/world/Terrain.h"
#include "offline/player/BagRequests.h"
#include "offline/player/CatalogueRequests.h"
#include "offline/player/CheatCommands.h"
#include "offline/player/MusicRequests.h"
#include "offline/player/StructureRequests.h"
#include "offline/world/World.h"

namespace Tarvish::Offline {
namespace {

constexpr float TileSize = 200;
constexpr int Experience = 3532536;
constexpr float SwimmingAbility = 100;
constexpr int MaxBacklog = 10000;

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
      _isLocalPlayer(isLocalPlayer), _view(world, *_connection) {
    PlaceAtEntryIfNew();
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

void Player::NoteUnhandled(uint32_t typeCode) {
    if (!_unhandledLogged.insert(typeCode).second) return;
    const auto* type = Messages::FindRecord(typeCode);
    const std::string name = type ? std::string(type->RecordName) : Concat("record ", typeCode);
    // The game offers online only what this server does not answer, so its own client never waits here for nothing; a
    // visitor's may be another version, and is left unanswered as a stranger's is.
    if (_isLocalPlayer)
        Log::Error(Concat("The local server has no answer to ", name, ", which the host's own client sent"));
    else
        Log::Warning(Concat("The local server has no answer to ", name, ", which a visitor sent"));
}

Vector2 Player::Standing() const {
    // Every character has a path from its entry on.
    const WorldPosition& at = _context->AppearPlayer.Move.Movements.front().Path.back().Position;
    return {at.x, at.y};
}

void Player::PlaceAtEntryIfNew() {
    auto& movements = _context->AppearPlayer.Move.Movements;
    if (!movements.empty() && !movements[0].Path.empty()) return;
    const Vector2 entry = _world.Terrain().EntryPoint().ToVector2() * TileSize;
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

void Player::Refuse(Messages::RecordView answer, uint32_t seq, std::string_view why) {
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

void Player::HandleMoveMsg(Messages::Move move) {
    move.EntityId = _entityId;
    // A move that comes too soon is not passed on, but it is still where the character stands.
    if (Moves.Take()) _world.BroadCast(move);
    if (move.Movements.empty()) return;

    // This is what later arrivals see, and where the character starts next time.
    auto& stored = _context->AppearPlayer.Move.Movements.front();
    auto earlierPath = std::exchange(stored, std::move(move.Movements.back())).Path;
    if (stored.Path.empty())
        stored.Path = std::move(earlierPath);
    else
        stored.Path.front().Position = stored.Path.back().Position;
}

} // namespace Tarvish::Offline
