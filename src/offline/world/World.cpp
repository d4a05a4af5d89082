/*
 * Holds the shared state of a running island and announces what happens to it. Process runs one
 * frame: the host first, then visitors within a time budget, then the removal of closed
 * connections and the sending of what has gathered. Methods that alter the island follow one
 * pattern: try the change, leave early when it is refused, raise the specific event or broadcast,
 * and raise Changed last so that the record is saved. Players are owned by _players and leave it
 * through RemoveClosedPlayers alone.
 */
#include "offline/world/World.h"

#include "net/messages/pets/PetCare.h"
#include "net/messages/session/Session.h"
#include "net/messages/world/Terrain.h"
#include "offline/player/Player.h"
#include "offline/world/TerrainLoader.h"

#include <chrono>
#include <utility>

namespace Tarvish::Offline {
namespace {

// Looked at between visitors and not during one, so a single slow request can run past it.
constexpr std::chrono::milliseconds VisitorsTimePerFrame{4};

} // namespace

// Members are initialised in the order in which the class declares them: _terrain has to stay
// ahead of _garden, which is built from it.
World::World(WorldContext& context, ClusterMode mode, std::shared_ptr<const PlayerContext> host)
    : _context(context), _mode(mode), _host(std::move(host)),
      _terrain(TerrainLoader::Load(context.TerrainId.value_or(TerrainLoader::FallbackTerrainId))),
      _garden(_terrain, context), _artifacts(context) {
    // They belong to the story of the online game.
    _terrain.Info.GlobalLandmarks.reset();
    _landmarks = _terrain.LandmarksByChunk();
    _artifacts.ArtifactDisplayUpdated.Add(this, [this] { Changed.Raise(); });
    _artifacts.ArtifactStateUpdated.Add(this, [this] { Changed.Raise(); });
}

World::~World() = default;

// An empty id is nobody's and so no visitor's. While the host has no id yet, every other id counts
// as a visitor's.
bool World::IsVisitors(const std::string& entityId) const {
    return !entityId.empty() && !(_host && entityId == _host->EntityId());
}

// The two counts overlap when `founder` is a visitor. If that visitor founded 2 structures,
// another visitor 1 and the host 5, the result is {2, 3}.
std::pair<size_t, size_t> World::CountFounded(const std::string& founder) const {
    size_t own = 0, visitors = 0;
    for (const auto& [id, artifact] : _artifacts.All()) {
        own += artifact.FounderEntityId == founder;
        visitors += IsVisitors(artifact.FounderEntityId);
    }
    return {own, visitors};
}

Bytes World::GetChunkLandmark(Point2 chunk) const {
    const auto found = _landmarks.find(chunk);
    return found != _landmarks.end() ? found->second : Bytes();
}

void World::AddPlayer(std::unique_ptr<Player> player) {
    for (const auto& other : _players) {
        if (other->EntityId() == player->EntityId()) other->Stop();
    }
    // Drops the stopped connection before the newcomer is introduced to the others, so that it
    // does not meet its own former self and PlayerDisappeared comes before PlayerAppeared.
    RemoveClosedPlayers();

    // The newcomer is not in _players yet, so it is not sent its own appearance here.
    for (const auto& other : _players) player->SendAppear(*other);
    if (!_weather.empty()) player->Send(Messages::Weather{._Weather = _weather});
    PlayerAppeared.Raise(*_players.emplace_back(std::move(player)));
}

const Player* World::FindPlayer(const std::string& entityId) const {
    const auto found = std::ranges::find(_players, entityId, &Player::EntityId);
    return found != _players.end() ? found->get() : nullptr;
}

Player* World::FindPlayer(const std::string& entityId) {
    return const_cast<Player*>(std::as_const(*this).FindPlayer(entityId));
}

void World::BroadCast(SentRecord record) {
    for (const auto& player : _players) player->Send(record);
}

void World::Process() {
    const auto found = std::ranges::find_if(_players, &Player::IsLocalPlayer);
    Player* host = found != _players.end() ? found->get() : nullptr;
    if (host) host->Process();
    ProcessVisitors(host);
    // No player's handler is running at this point, so players may be destroyed.
    RemoveClosedPlayers();
    for (const auto& player : _players) player->Flush();
}

// Each frame goes on where the last one stopped, so that costly requests hold up neither the host nor one another.
void World::ProcessVisitors(const Player* host) {
    const auto deadline = std::chrono::steady_clock::now() + VisitorsTimePerFrame;
    // Counting down from the number of players gives each at most one request a frame, even when
    // the budget would allow more.
    for (size_t left = _players.size(); left > 0; --left) {
        // What visitors do is passed on to the host, so they wait while it lags rather than flood it off its own
        // island.
        if (host && host->IsCongested()) return;
        // _turn keeps growing across frames and is reduced to an index only here, so it stays
        // valid when the number of players changes. With 3 players and _turn at 7 the next indices
        // are 1, 2 and 0.
        Player& player = *_players[_turn++ % _players.size()];
        if (&player == host) continue;
        player.Process();
        // Tested after the work, so that at least one visitor is served however short the time is.
        if (std::chrono::steady_clock::now() > deadline) return;
    }
}

void World::Stop() {
    for (const auto& player : _players) {
        // What the host did just before leaving belongs in the last save.
        if (player->IsLocalPlayer()) player->ProcessBacklog();
        // A visitor is told that the island closes, and goes home instead of trying to come back.
        if (!player->IsLocalPlayer()) {
            player->Send(Messages::Evicted{.Reason = Shared::System::EvictionReason::Maintenance});
            player->Flush();
        }
        player->Stop();
    }
    RemoveClosedPlayers();
}

// Never from inside a player's own handler, which may be what closed its connection.
void World::RemoveClosedPlayers() {
    for (auto player = _players.begin(); player != _players.end();) {
        if ((*player)->IsConnected()) {
            ++player;
            continue;
        }
        // Taken out of the list before the event, so listeners no longer find the player in
        // Players(), yet the object lives until they have returned. They must not add or remove
        // players themselves, as the loop's iterator is in use.
        const auto gone = std::move(*player);
        player = _players.erase(player);
        PlayerDisappeared.Raise(*gone);
    }
}

bool World::ConstructArtifact(Messages::AppearArtifact artifact, const std::optional<Messages::AddOns>& addOns) {
    // Copied first, because the artifact is moved away in the next step and its id is needed
    // afterwards.
    const auto id = artifact.EntityId;
    if (!_artifacts.AddArtifact(std::move(artifact))) return false;
    // Placed before the event, so that listeners see the structure with its add-ons.
    if (addOns) _artifacts.PlaceAddOns(id, *addOns);
    ArtifactAppeared.Raise(*_artifacts.Get(id));
    Changed.Raise();
    return true;
}

void World::DestructArtifact(const std::string& entityId) {
    const auto removed = _artifacts.RemoveArtifact(entityId);
    if (!removed) return;
    ArtifactDisappeared.Raise(*removed);
    Changed.Raise();
}

bool World::ExtendFloor(const std::string& entityId, bool withRoof) {
    if (!_artifacts.ExtendFloor(entityId, withRoof)) return false;
    // A structure that has grown is announced again as a whole; there is no separate event for it.
    ArtifactAppeared.Raise(*_artifacts.Get(entityId));
    Changed.Raise();
    return true;
}

bool World::AddNatural(Point2 tile, int entityType) {
    if (!_garden.Add(tile, entityType)) return false;
    // Relies on _garden.Add having refused a tile that lies in no chunk.
    const Point2 chunk = *_terrain.ChunkOf(tile);
    NaturalAdded.Raise(chunk, _garden.OfChunk(chunk));
    Changed.Raise();
    return true;
}

Garden::Removal World::DestroyNatural(Point2 tile) {
    const Garden::Removal removal = _garden.Remove(tile);
    if (removal != Garden::Removal::Removed) return removal;
    NaturalDestroyed.Raise(tile);
    Changed.Raise();
    return removal;
}

bool World::AddGrazedPet(Messages::Pet pet, std::optional<Messages::Item> reins) {
    // Both limits are tested before anything is stored, so a refusal leaves pets and reins as they
    // were.
    if (_context.GrazedPetList.size() >= Limits::GrazedPets || pet.EntityId.size() > Limits::IdLength) return false;
    _context.GrazedPetList.push_back(std::move(pet));
    if (reins) _context.GrazedReins.push_back(std::move(*reins));
    AnnounceGrazedPets();
    return true;
}

std::optional<Messages::Item> World::RemoveGrazedPet(const std::string& entityId) {
    auto& pets = _context.GrazedPetList;
    const auto pet = std::ranges::find(pets, entityId, &Messages::Pet::EntityId);
    if (pet == pets.end()) return std::nullopt;
    pets.erase(pet);
    std::optional<Messages::Item> reins;
    auto& kept = _context.GrazedReins;
    // Reins lie in a list of their own and are matched by an item id equal to the pet's entity id.
    if (const auto found = std::ranges::find(kept, entityId, &Messages::Item::Id); found != kept.end()) {
        reins = std::move(*found);
        kept.erase(found);
    }
    AnnounceGrazedPets();
    return reins;
}

void World::AnnounceGrazedPets() {
    BroadCast(Messages::GrazedPets{_context.GrazedPetList});
    Changed.Raise();
}

void World::ChangeWeather(const std::string& weather) {
    // Setting the same weather again sends nothing. Players who join later get the current one
    // from AddPlayer.
    if (weather == _weather) return;
    _weather = weather;
    BroadCast(Messages::Weather{._Weather = weather});
}

} // namespace Tarvish::Offline
