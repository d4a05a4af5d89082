// The running island: everything that its players share, and the events through which each learns of a change.
#pragma once

#include "core/shared/ClusterMode.h"
#include "offline/net/SentRecord.h"
#include "offline/saves/PlayerContext.h"
#include "offline/world/ArtifactManager.h"
#include "offline/world/Garden.h"
#include "offline/world/MarketManager.h"
#include "offline/world/Placement.h"

#include <functional>

namespace Tarvish::Offline {

class Player;

class World : public Owner {
public:
    /// A local server has this one region.
    static constexpr const char* RegionId = "1";

    /// A structure was placed or changed its shape.
    Event<const Messages::AppearArtifact&> ArtifactAppeared;
    Event<const Messages::AppearArtifact&> ArtifactDisappeared;
    Event<const Player&> PlayerAppeared;
    Event<const Player&> PlayerDisappeared;
    /// A chunk and its whole new garden.
    Event<Point2, const Bytes&> NaturalAdded;
    /// A tile.
    Event<Point2> NaturalDestroyed;
    /// The world record must be saved.
    Event<> Changed;

    /// Changes `context` in place, which must outlive it. `host` is the island's own character, whose id may be made
    /// later; without it everybody counts as a visitor.
    World(WorldContext& context, ClusterMode mode, std::shared_ptr<const PlayerContext> host = nullptr);
    World(const World&) = delete;
    ~World();

    ClusterMode Mode() const { return _mode; }
    /// Whether the entity id is a character's other than the host's.
    bool IsVisitors(const std::string& entityId) const;
    /// How many structures `founder` has put up, and how many all visitors have.
    std::pair<size_t, size_t> CountFounded(const std::string& founder) const;
    const TerrainData& Terrain() const { return _terrain; }
    /// What a structure or a natural object is placed on.
    Placement::Ground Ground() const { return {_terrain, _garden}; }
    ArtifactManager& Artifacts() { return _artifacts; }
    MarketManager& Market() { return _market; }

    Bytes GetChunkLandmark(Point2 chunk) const;
    Bytes GetChunkGarden(Point2 chunk) const { return _garden.OfChunk(chunk); }

    /// An earlier connection of the same character is dropped.
    void AddPlayer(std::unique_ptr<Player> player);
    /// In the order in which they joined.
    const std::vector<std::unique_ptr<Player>>& Players() const { return _players; }
    const Player* FindPlayer(const std::string& entityId) const;
    Player* FindPlayer(const std::string& entityId);
    /// The character that the island keeps for a visitor who may come back, connected or not; null when none is kept.
    /// Set by whoever keeps them.
    std::function<PlayerContext*(const std::string& entityId)> KeptVisitor = [](const std::string&) {
        return static_cast<PlayerContext*>(nullptr);
    };
    /// To every player, wherever they are.
    void BroadCast(SentRecord record);

    /// Handles one request of each player and sends what that gave.
    void Process();
    /// Handles the host's last requests and disconnects everybody.
    void Stop();

    /// False when the island has no room for it.
    bool ConstructArtifact(Messages::AppearArtifact artifact, const std::optional<Messages::AddOns>& addOns);
    void DestructArtifact(const std::string& entityId);
    /// False for a structure that the island does not have, one that is built in no storeys or has all it may have, or
    /// one beyond the island's room.
    bool ExtendFloor(const std::string& entityId, bool withRoof);

    /// False off the island.
    bool AddNatural(Point2 tile, int entityType);
    Garden::Removal DestroyNatural(Point2 tile);

    const std::vector<Messages::Pet>& GetGrazedPets() const { return _context.GrazedPetList; }
    /// False when the island has no room for it.
    /// The reins are kept with the pet, to be given back when it is taken off.
    bool AddGrazedPet(Messages::Pet pet, std::optional<Messages::Item> reins = std::nullopt);
    /// The pet's reins, or none for a pet put out before reins were kept; the pet is gone either way.
    std::optional<Messages::Item> RemoveGrazedPet(const std::string& entityId);

    /// Empty until it is first changed; it is not saved.
    const std::string& Weather() const { return _weather; }
    void ChangeWeather(const std::string& weather);

private:
    void ProcessVisitors(const Player* host);
    void RemoveClosedPlayers();
    void AnnounceGrazedPets();

    WorldContext& _context;
    ClusterMode _mode;
    std::shared_ptr<const PlayerContext> _host;
    TerrainData _terrain;
    Garden _garden;
    std::unordered_map<Point2, Bytes> _landmarks;
    ArtifactManager _artifacts;
    MarketManager _market;
    std::string _weather;
    std::vector<std::unique_ptr<Player>> _players;
    size_t _turn = 0;
};

} // namespace Tarvish::Offline
