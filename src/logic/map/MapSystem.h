// The player's map on this client: the points the player returns to, the explored points of interest of the island,
// the island and discovery records asked of the server, the warps, and the island's whole biome map for the map
// screens. It owns no screen; the world map, the minimap and many systems ask it.
#pragma once

#include "app/GameSystem.h"
#include "core/caching/AsyncCachedDictionary.h"
#include "core/maths/Point2.h"
#include "engine/base/Event.h"
#include "logic/map/IndicatorType.h"
#include "logic/map/POIUpdater.h"
#include "net/ReplyMessageHandlerRegistrar.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/map/Regions.h"
#include "net/messages/map/Warp.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Route;
}
namespace Yaml {
struct RegionTemplate;
}
namespace Logic::Timer {
class PredictTimer;
}
class MapIconIndicator;

namespace Logic::Map {
class DeathPointHelper;
class DiscoverInfo;
} // namespace Logic::Map

class MapSystem : public GameSystem<MapSystem> {
    COMPONENT(MapSystem, GameSystem)

public:
    /// The kind of a warp's destination; the first five may leave the island.
    enum class WarpTo { Home, UrbanEstate, PersonalEstate, ClanEstate, ClanWarphole, Camp, Port, Warp, WarpBack };
    /// Sends a warp's request and gives back its reply registrar.
    using WarpRequest = std::function<Network::ReplyMessageHandlerRegistrar()>;

    static constexpr const char* PortFoundEffect = "Particle/Prefabs/Tarvish_01/06_Structure/FX_Port_Find_01.prefab";
    static constexpr const char* WarpholeFoundEffect = "Particle/FX_Found_Warphole_01.prefab";
    static constexpr const char* CraterFoundEffect =
        "Particle/Prefabs/Tarvish_01/06_Structure/FX_Crater_Find_01.prefab";
    static constexpr const char* FoundSound = "Prop_Found_Mineral_01";

    MapSystem();
    ~MapSystem() override;

    Event<> PointsUpdated;
    /// After every points record that holds a home, changed or not.
    Event<> HomeAssigned;
    Event<> ExploredPOIsUpdated;
    Event<Shared::System::PointOfInterest, Point2> ExploredPOI;
    Event<> IndicatorsInitialized;
    Event<> WhenReturnToHome;
    Event<> WhenReturnToCamp;
    Event<Shared::Region::Role> TriedTravelToStableRegion;
    Event<> MapPurchased;
    /// The nearest point of interest not yet explored, or none.
    Event<std::optional<Logic::Map::POIUpdater::NearbyPOI>>& NearbyPOIUpdated() {
        return _poiUpdater->NearbyPOIUpdated;
    }

    Messages::Points Points;
    std::shared_ptr<Logic::Timer::PredictTimer> WarpTimer;
    std::unique_ptr<Logic::Map::DiscoverInfo> Discover;

    /// Outposts and the first islands of archipelagos, by level.
    const std::vector<const Yaml::RegionTemplate*>& UnstableAreaList();
    int EntireWarpholeCount() const { return _poiUpdater->EntireWarpholeCount; }
    int EntireCraterCount() const { return _poiUpdater->EntireCraterCount; }
    int EntireRiftCount() const { return _poiUpdater->EntireRiftCount; }
    /// On a risky island whose map has not been bought.
    bool CanPurchaseMap() const;
    bool HasRewarded() const { return _exploredPOIs.FullCountRewarded; }
    std::optional<Messages::Cost> GetRewardtCost() const { return _exploredPOIs.RewardCost; }
    /// The explored points of interest of that type in the last list.
    int GetPOICount(Shared::System::PointOfInterest type) const;
    const Messages::ExploredPOIs& ExploredPOIs() const { return _exploredPOIs; }

    // ---- Islands and discoveries ----
    void GetRegion(const std::string& id, Callback<void(const Messages::Region&)> onRegion);
    void GetRegions(const std::vector<std::string>& ids,
                    Callback<void(const std::vector<Messages::Region>&)> onRegions);
    void GetDiscoveryInfos(const std::vector<std::string>& templateIds,
                           Callback<void(const std::vector<Messages::DiscoveryInfo>&)> onResult);
    static void DiscoverAnimalType(const std::string& entityId, Callback<void(bool)> onResult);
    static void RemoveDeathPoint();
    /// Null when no route came.
    static void RecommendStableRegions(Callback<void(const std::vector<Messages::Route>*)> onResult);
    /// Tells whoever listens first, then travels two seconds later.
    void TravelToStableRegion(const std::string& regionId, Shared::Region::Role role);
    static void TravelToStableRegion(const std::string& regionId);
    /// One biome byte a tile of the whole island of `tileCount` tiles a side, row by row. An answer of any other
    /// length cannot be read, and fails.
    static void RequestBiomes(const std::string& terrainId, int tileCount,
                              Callback<void(const std::string&)> onSucceeded, Callback<> onFailed);
    void PurchaseMap(const std::optional<std::string>& voucherId, float tweenDuration);
    static void RequestFullCountPOIsReward();
    static void GetExploredPOICount(const std::string& regionId, Callback<void(const Messages::ExploredPOIs&)> handler);
    static void GetPOICount(const std::string& regionId, Callback<void(const Messages::POICount&)> handler);

    // ---- Warps ----
    /// The common way of every warp: the start text, the unstable items, the mount, then the timed request.
    void TryWarp(WarpRequest onFinished, WarpTo to, const Messages::Region& region);
    void Warp(Point2 tile);
    void WarpBack(const Messages::Region& region);
    void ReturnToHome();
    void ReturnToCamp();
    void WarpToPort();
    static std::string GetWarpMsg(const Messages::Region& region, WarpTo to);
    /// Runs the action, first asking when unstable items would be lost by leaving this island.
    static void CheckUnstableItem(std::function<void()> action);
    static void RequestWarpBackCost(Callback<void(int64_t)> callback);

    // ---- Map icons ----
    static MapIconIndicator* AddMapIconIndicator(const std::string& iconName, Point2 tile,
                                                 Logic::Map::IndicatorType type, int size, bool isExplored,
                                                 const std::string& toolTip);
    static bool ContainsMapIndicator(Point2 tile, Logic::Map::IndicatorType type);
    static MapIconIndicator* AddPortIndicator(const Messages::PointOfInterest& poi, bool byPurchase);
    static MapIconIndicator* AddWarpholeIndicator(const Messages::PointOfInterest& poi, bool byPurchase);
    static MapIconIndicator* AddCraterOrCrackIndicator(const Messages::PointOfInterest& poi, bool byPurchase);
    static void DoFoundEvent(Shared::System::PointOfInterest type, Point2 tile);
    static void DoFoundEvent(const std::string& effect, Point2 tile);
    /// Records one explored point; true when it is news after the first list of the session.
    bool UpdatePOI(Shared::System::PointOfInterest type, Point2 tile);

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    void OnMainSceneLoaded();
    void OnReady();
    void OnPoints(const Messages::Points& points);
    void OnExploredPOIs(const Messages::ExploredPOIs& list);
    void OnPurchasedMap(const Messages::ExploredPOIs& list, float tweenDuration);
    void DoExploredPOIs(const Messages::ExploredPOIs& list, bool byPurchase, float tweenDuration);
    void PlaceStructureIndicators();
    void OnLocalPlayerTileChanged();
    void UnmountAndDoWarp(WarpRequest onFinished, std::string warpMsg);
    void DoWarp(const WarpRequest& onFinished, const std::string& warpMsg);
    /// A granted warp that no move follows within its time and the reply bound is given up, and the player told.
    void AwaitWarpMove(float duration);
    void SendTravelToStableRegion(std::string regionId);

    static void RequestRegion(const std::string& id, const Messages::Region& cached,
                              AsyncCachedDictionary<std::string, Messages::Region>::Reply result);
    static void RequestDiscoverInfo(const std::string& templateId, const Messages::DiscoveryInfo& cached,
                                    AsyncCachedDictionary<std::string, Messages::DiscoveryInfo>::Reply onResult);

    std::unique_ptr<Logic::Map::POIUpdater> _poiUpdater;
    bool _poiUpdaterInitialized = false;
    AsyncCachedDictionary<std::string, Messages::Region> _regionAsyncDict{&MapSystem::RequestRegion};
    /// Counts the warps granted and the moves made, so that a later grant or a move makes a wait stale.
    int _warpWaits = 0;
    AsyncCachedDictionary<std::string, Messages::DiscoveryInfo> _discoveryInfoAsyncDict{
        &MapSystem::RequestDiscoverInfo};
    std::unique_ptr<Logic::Map::DeathPointHelper> _deathPointhelper;
    std::optional<std::vector<const Yaml::RegionTemplate*>> _unstableAreaList;
    Messages::ExploredPOIs _exploredPOIs;
};

namespace PointsExtension {
bool HasHome(const Messages::Points& points);
/// On this island.
bool IsRechable(const Messages::RegionTile& point);
bool IsRechable(const Messages::EntityTile& point);
bool HasReachableHomePoint(const Messages::Points& points);
bool HasReachableDeathPoint(const Messages::Points& points);
std::string GetText(const Messages::EntityTile& point, int fontSize = -1);
std::string GetText(const Messages::RegionTile& point, int fontSize = -1);
/// "name (x,y)" in map coordinates; -1 keeps the label's size.
std::string GetTileText(const std::string& name, Point2 tile, int fontSize = -1);
} // namespace PointsExtension

} // namespace Tarvish
