// Sea exploration: the routes from a port, the islands and archipelagos on them, the travel requests that leave this
// island, the player's cleared unstable factors and recently visited risky islands, and the notices of an island that
// sinks. The sailing screen shows what it keeps; it owns no screen.
#pragma once

#include "app/GameSystem.h"
#include "core/caching/AsyncCachedDictionary.h"
#include "core/shared/Region.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Travel.h"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class Region;
struct Port;

namespace Messages {
struct Region;
struct RegionExpirationAlarm;
struct RegionExpired;
struct RegionMovedByExpiration;
} // namespace Messages

namespace Yaml {
struct RegionTemplate;
}

class ExploreSystem : public GameSystem<ExploreSystem> {
    COMPONENT(ExploreSystem, GameSystem)

public:
    using RouteTable = OrderedMap<Shared::Region::Role, OrderedMap<std::string, std::vector<Messages::Route>>>;

    static constexpr const char* RecentlyVisitKey = "RecentlyVisitTemplateIds";
    /// The level of the town islands; the chart's expert area starts here.
    static constexpr int UrbanRoleLevel = 40;
    static constexpr std::size_t MaxRecentlyVisits = 10;

    /// The routes, and the islands and archipelagos on them, are in place.
    Event<> RoutesUpdated;

    /// The sailing screen compares it with the island it opens on, and clears it.
    static inline std::string LastFoundRegion;
    /// The last routes held a route to a town island.
    static inline bool ReadyToUrbanExplore = false;

    // ---- What the routes hold ----
    bool HasRoutes() const { return _routes.has_value() || _archipelagoRoutes.has_value(); }
    /// Every route to a town island once, in the order received; none without any.
    std::optional<std::vector<Messages::Route>> GetUrbanRoutes() const;
    const std::vector<Messages::Route>* GetOutpostRoute(const Yaml::RegionTemplate& outpost) const;
    bool HasOutpostRoute(const Yaml::RegionTemplate& outpost) const;
    std::vector<Messages::ArchipelagoRoute> GetArchipelagoRoutes(int level, Shared::Region::Biome biome) const;
    /// An empty record when it is not kept.
    const Messages::Archipelago& GetArchipelago(const std::string& archipelagoId) const;
    /// `Region::UnknownRegion()` when it is not kept.
    std::shared_ptr<const Region> GetRegion(const std::string& regionId) const;
    void AddRegion(std::shared_ptr<const Region> region);
    int GetClearedUnstableFactor(int level, Shared::Region::Biome biome) const;
    /// Risky island templates, the latest first; none until the session was first ready.
    const std::optional<std::list<std::string>>& RecentlyVisits() const { return _recentlyVisits; }

    // ---- Requests ----
    static void RequestRoutes(const std::string& entityId, Point2 tile);
    static void RequestRoutesOfParty(const std::string& entityId, Point2 tile);
    static void RequestRouteOfArchipelago(const std::string& entityId, Point2 tile);
    static void Withdraw(const std::string& entityId, Point2 tile);
    static void TravelToRandomPersonalRegion();
    /// Waits `delay` seconds, then sends the travel.
    void TravelRegion(const Port& port, const std::string& regionId, const std::optional<std::string>& partierId,
                      bool goesNeighbor, float delay);
    static void WarpToNextArchipelagoRegion(const Messages::Region& region);
    static void SailingBack(const std::string& entityId, Point2 tile);
    static void GetSailingBackCost(Callback<void(int64_t)> callback);
    /// Gives none when the server found nothing.
    static void RecommendRegion(const Port& port, Shared::Region::Role role,
                                const std::optional<std::string>& templateId,
                                Callback<void(std::shared_ptr<const Region>)> onResult);
    /// Gives an empty record when the server found nothing.
    static void RecommendArchipelago(const Messages::ArchipelagoRoute& route,
                                     Callback<void(const Messages::Archipelago&)> onResult);
    void RequestArchipelago(const std::string& id, Callback<void(const Messages::Archipelago&)> onResult);
    void RequestArchipelagos(const std::vector<std::string>& ids,
                             Callback<void(const std::vector<Messages::Archipelago>&)> onResult);
    void RequestRegionsForExploreSystem(const std::vector<std::string>& regionIds, Callback<> completed);

    /// Puts a risky island's template first, in place of one of the same level and major biome.
    void AddRecentlyVisit(const Yaml::RegionTemplate& visited);

    void OnRoutes(const Messages::Routes& routes);
    void OnRoutesOfArchipelago(const Messages::RoutesOfArchipelago& routes);

private:
    void OnAwake() override;
    void ReceiveRoutes(std::optional<RouteTable> routes, std::vector<Messages::ArchipelagoRoute> archipelagoRoutes);
    void OnClearedUnstableFactors(const Messages::ClearedUnstableFactors& record);
    void OnRegionExpirationAlarm(const Messages::RegionExpirationAlarm& alarm);
    void OnRegionExpired(const Messages::RegionExpired& expired);
    void OnRegionMovedByExpiration(const Messages::RegionMovedByExpiration& moved);
    void LoadRecentlyVisits();
    void SaveRecentlyVisits() const;

    static void FetchArchipelago(const std::string& id, const Messages::Archipelago& cached,
                                 AsyncCachedDictionary<std::string, Messages::Archipelago>::Reply result);

    std::optional<RouteTable> _routes;
    std::optional<std::vector<Messages::ArchipelagoRoute>> _archipelagoRoutes;
    std::map<std::string, std::shared_ptr<const Region>> _regions;
    std::map<std::string, Messages::Archipelago> _archipelagoes;
    AsyncCachedDictionary<std::string, Messages::Archipelago> _archipelagoAsyncDict{&ExploreSystem::FetchArchipelago};
    std::optional<std::map<std::pair<int, Shared::Region::Biome>, int>> _clearedUnstableFactors;
    std::optional<std::list<std::string>> _recentlyVisits;
};

/// Whether the player meets the conditions of an archipelago route.
namespace ArchipelagoRouteExtension {
bool IsPrerequisiteQuestFinished(const Messages::ArchipelagoRoute& route);
bool IsResistanceLevelSatisfied(const Messages::ArchipelagoRoute& route);
bool IsClearedUnstableFactorSatisfied(const Messages::ArchipelagoRoute& route);
bool IsPioneerGradeSatisfied(const Messages::ArchipelagoRoute& route);
/// An epic route asks only for its quest.
bool IsAllConditionSatisfied(const Messages::ArchipelagoRoute& route);
/// The body ability that resists the biome.
int RequiredResistanceLevel(int unstableFactor);
} // namespace ArchipelagoRouteExtension

/// The island at the end of a route, as the exploration system keeps it.
namespace RouteExtension {
/// The unknown island when it is not kept.
std::shared_ptr<const Tarvish::Region> Region(const Messages::Route& route);
/// A biome of `Invalid` matches any.
bool IsTargetRegion(const Messages::Route& route, Shared::Region::Role role, Shared::Region::Biome biome, int level);
bool IsUnknownRoute(const Messages::Route& route);
} // namespace RouteExtension

} // namespace Tarvish
