/*
 * Holds the map state that the server sends and asks the server for what the map screens need.
 * OnAwake builds the helpers and registers the message handlers, OnMainSceneLoaded attaches what
 * depends on the local player, and OnReady loads the current island's discoveries and places the
 * indicators. Region and discovery records go through two cached dictionaries, whose fetchers turn
 * every failure into an empty record. Many requests are static and use the system's instance as
 * the owner of their reply handlers.
 */
#include "logic/map/MapSystem.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "core/web/Http.h"
#include "data/islands/Archipelagos.h"
#include "data/islands/RegionTemplates.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/DeathPointHelper.h"
#include "logic/map/DiscoverInfo.h"
#include "logic/timers/PredictTimer.h"
#include "net/Connections.h"
#include "net/messages/map/Travel.h"
#include "net/messages/session/Replies.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MapSystem);

namespace {

/// An island's whole biome map is one byte a tile, of at most 2048 tiles a side.
constexpr std::size_t MaxBiomeBytes = std::size_t{2048} * 2048;

// RequestRegion reports a failure as a default record, whose id is empty; the dictionary uses this
// test to tell it from a real answer.
bool IsRegionAnswer(const Messages::Region& region) {
    return !region.Id.empty();
}

bool IsDiscoveryAnswer(const Messages::DiscoveryInfo& info) {
    return !info.TemplateId.empty();
}

} // namespace

// Both are defined here because the header only forward-declares DeathPointHelper and
// DiscoverInfo; destroying their unique_ptr members needs the complete types.
MapSystem::MapSystem() = default;
MapSystem::~MapSystem() = default;

void MapSystem::OnAwake() {
    // Built before anything else: the header's count getters and NearbyPOIUpdated() dereference it
    // without a check.
    _poiUpdater = std::make_unique<Logic::Map::POIUpdater>();
    // What was explored is kept by an online server only; a local island has no places to find.
    _poiUpdater->GetExploredPOIsRequested.Add(this, [] {
        if (GameManager::ClusterMode == ClusterMode::Online)
            Connections::Frontend().Send(Messages::GetExploredPOIs{.RegionId = GameManager::Region->Id});
    });
    Discover = std::make_unique<Logic::Map::DiscoverInfo>();
    // Failures reach the callers as empty records but are not kept, so that the next caller asks again.
    _regionAsyncDict.IsAnswer = &IsRegionAnswer;
    _discoveryInfoAsyncDict.IsAnswer = &IsDiscoveryAnswer;

    Connections::Frontend().On<Messages::Points>(this, &MapSystem::OnPoints);
    Connections::Frontend().On<Messages::ExploredPOIs>(this, &MapSystem::OnExploredPOIs);
    // Without a game manager only the message handlers above are registered; the scene and ready
    // steps never run.
    if (!GameManager::HasInstance()) return;
    GameManager::Instance()->MainSceneLoaded.Add(this, &MapSystem::OnMainSceneLoaded);
    GameManager::Instance()->AddOnReady(this, &MapSystem::OnReady);
}

void MapSystem::OnMainSceneLoaded() {
    // The prologue gets neither the warp timer nor the death point helper, so code that runs there
    // must expect both to be null.
    if (GameManager::IsPrologueMode) return;
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer())
        player->TileChanged.Add(this, [this](Point2, Point2) { OnLocalPlayerTileChanged(); });
    WarpTimer = std::make_shared<Logic::Timer::PredictTimer>(GameManager::PlayerId, "warp");
    // Each loaded scene gets a new helper, because Init subscribes to the local player of that
    // moment.
    _deathPointhelper = std::make_unique<Logic::Map::DeathPointHelper>();
    _deathPointhelper->Init(*this);
}

void MapSystem::OnReady() {
    // The answer may come after this method has returned. Until then Discover keeps what it had,
    // which is nothing on the first island.
    _discoveryInfoAsyncDict.Request(GameManager::Region->TemplateId,
                                    {this, [this](const Messages::DiscoveryInfo& info) { Discover->Set(info); }});
    _poiUpdaterInitialized = false;
    _poiUpdater->Init();
    PlaceStructureIndicators();
    // Raised last, so that listeners find the structure indicators already placed.
    IndicatorsInitialized.Raise();
}

void MapSystem::OnLateUpdate() {
    Discover->Process();
}

void MapSystem::OnPoints(const Messages::Points& points) {
    // Stored before the events, since listeners such as DeathPointHelper read Points from here
    // rather than from an argument.
    Points = points;
    PointsUpdated.Raise();
    if (PointsExtension::HasHome(Points)) HomeAssigned.Raise();
}

const std::vector<const Yaml::RegionTemplate*>& MapSystem::UnstableAreaList() {
    // Built on the first call and kept afterwards. The list holds pointers to the template
    // dictionaries' own entries, so those must stay in place as long as it does.
    if (_unstableAreaList) return *_unstableAreaList;
    auto& list = _unstableAreaList.emplace();
    for (const auto& [id, region] : Yaml::RegionTemplateDict::All())
        if (region.Active && region.Role == Shared::Region::Role::Outpost) list.push_back(&region);
    for (const auto& [id, archipelago] : Yaml::ArchipelagoTemplateDict::All()) {
        if (!archipelago.Active) continue;
        const auto* first = Yaml::RegionTemplateDict::Get(archipelago.FirstRegionTemplateId);
        // The id may match no template, and the first island may already be listed as an outpost;
        // both are skipped. Only the archipelago's Active flag is tested here, not the island's
        // own.
        if (first && std::ranges::find(list, first) == list.end()) list.push_back(first);
    }
    // Equal levels keep the order of insertion, outposts before first islands: outposts of level
    // 20 and 10 and a first island of level 10 become outpost 10, first island 10, outpost 20.
    std::ranges::stable_sort(list, {}, &Yaml::RegionTemplate::Level);
    return list;
}

bool MapSystem::CanPurchaseMap() const {
    return GameManager::Region->Role() == Shared::Region::Role::Risky && !_exploredPOIs.IsOpenedMap;
}

// ---- Islands and discoveries ----

void MapSystem::GetRegion(const std::string& id, Callback<void(const Messages::Region&)> onRegion) {
    _regionAsyncDict.Request(id, std::move(onRegion));
}

void MapSystem::GetRegions(const std::vector<std::string>& ids,
                           Callback<void(const std::vector<Messages::Region>&)> onRegions) {
    _regionAsyncDict.Request(ids, std::move(onRegions));
}

// The fetcher behind _regionAsyncDict. It hands back the id that was asked for and not the
// record's own, since the empty record of a failure has none to match the waiting callers by.
void MapSystem::RequestRegion(const std::string& id, const Messages::Region&,
                              AsyncCachedDictionary<std::string, Messages::Region>::Reply result) {
    // A refusal, or no answer in time, reaches the callers as an empty record; so does every island offline, where
    // only an online server knows others.
    if (GameManager::ClusterMode != ClusterMode::Online) return result(id, Messages::Region{});
    Connections::Frontend()
        .Send(Messages::GetRegion{.RegionId = id})
        .On<Messages::Region>(Instance().Get(), [result, id](const Messages::Region& region) { result(id, region); })
        .Rest(Instance().Get(), [result, id] { result(id, Messages::Region{}); });
}

void MapSystem::GetDiscoveryInfos(const std::vector<std::string>& templateIds,
                                  Callback<void(const std::vector<Messages::DiscoveryInfo>&)> onResult) {
    _discoveryInfoAsyncDict.Request(templateIds, std::move(onResult));
}

// Works as RequestRegion does, keyed by the island's template id; Quiet marks the difference.
void MapSystem::RequestDiscoverInfo(const std::string& templateId, const Messages::DiscoveryInfo&,
                                    AsyncCachedDictionary<std::string, Messages::DiscoveryInfo>::Reply onResult) {
    // Asked for as the island is entered, by no screen: a time-out is not the player's to hear. Only an online server
    // keeps what was discovered.
    if (GameManager::ClusterMode != ClusterMode::Online) return onResult(templateId, Messages::DiscoveryInfo{});
    Connections::Frontend()
        .Send(Messages::GetDiscoveryInfo{.TemplateId = templateId})
        .Quiet()
        .On<Messages::DiscoveryInfo>(
            Instance().Get(),
            [onResult, templateId](const Messages::DiscoveryInfo& info) { onResult(templateId, info); })
        .Rest(Instance().Get(), [onResult, templateId] { onResult(templateId, Messages::DiscoveryInfo{}); });
}

// Reduces the reply to a yes or no. DiscoverInfo relies on the no to take the kind out of its set
// and try again.
void MapSystem::DiscoverAnimalType(const std::string& entityId, Callback<void(bool)> onResult) {
    Connections::Frontend()
        .Send(Messages::DiscoverAnimal{.EntityId = entityId})
        .All(Instance().Get(), [onResult](const Network::Packet& packet) {
            if (onResult) onResult(Network::Packet::IsSuccess(packet));
        });
}

void MapSystem::RemoveDeathPoint() {
    Connections::Frontend().Send(Messages::RemoveDeathPoint{});
}

void MapSystem::RecommendStableRegions(Callback<void(const std::vector<Messages::Route>*)> onResult) {
    Connections::Frontend()
        .Send(Messages::RecommendStableRegions{})
        .On<Messages::RecommendedStableRegions>(
            Instance().Get(),
            [onResult](const Messages::RecommendedStableRegions& reply) {
                // An empty list of routes and a failed request look the same to the caller: both
                // give null.
                if (reply.Routes.empty()) return onResult(nullptr);
                // The nodes show the routes' islands, so those come first.
                std::vector<std::string> ids;
                for (const auto& route : reply.Routes) ids.push_back(route.RegionId);
                // The reply is only lent to this handler, while the islands may arrive later, so
                // the routes are copied and the inner callback keeps the copy alive. The receiver
                // gets a bare pointer into it and must copy what it wants to keep after onResult
                // returns.
                auto routes = std::make_shared<std::vector<Messages::Route>>(reply.Routes);
                ExploreSystem::Instance()->RequestRegionsForExploreSystem(
                    ids, {Instance().Get(), [onResult, routes] { onResult(routes.get()); }});
            })
        .Rest(Instance().Get(), [onResult] { onResult(nullptr); });
}

void MapSystem::TravelToStableRegion(const std::string& regionId, Shared::Region::Role role) {
    // With nobody listening there is nothing to wait for, so the journey starts at once; the two
    // seconds apply only after the event was raised.
    if (!TriedTravelToStableRegion.HasSubscribers()) return SendTravelToStableRegion(regionId);
    TriedTravelToStableRegion.Raise(role);
    QUtility::DelayedCall(this, [this, regionId] { SendTravelToStableRegion(regionId); }, 2);
}

// Passes on to the static overload, which sends the request without raising the event.
void MapSystem::SendTravelToStableRegion(std::string regionId) {
    TravelToStableRegion(regionId);
}

void MapSystem::TravelToStableRegion(const std::string& regionId) {
    // Only its success matters; an error is the connection's to show.
    Connections::Frontend().Send(Messages::TravelToStableRegion{.RegionId = regionId}).All(Instance().Get(), [] {});
}

void MapSystem::RequestBiomes(const std::string& terrainId, int tileCount,
                              Callback<void(const std::string&)> onSucceeded, Callback<> onFailed) {
    const bool isOnline = GameManager::ClusterMode == ClusterMode::Online;
    const std::string url = GameManager::GatewayUrl + "/terrains/" + HttpClient::Escape(terrainId) + "/whole_biomes";
    // The length the answer must have: 512 tiles a side make 262144 bytes. The cast comes before
    // the multiplication, so the product is computed as size_t and not as int. A side of 2048
    // tiles comes to exactly MaxBiomeBytes, 4194304.
    const std::size_t tiles = tileCount > 0 ? static_cast<std::size_t>(tileCount) * tileCount : 0;
    Http::Request(url,
                  {Forever(),
                   [onSucceeded, onFailed, url, tiles](const std::string* body, const HttpClient::Response&) {
                       // One of the two callbacks runs, if it was given. No body fails without a
                       // further report here, a body of the wrong length is reported through
                       // CouldNotRead and then fails, and only the exact length succeeds.
                       const bool whole = body && body->size() == tiles;
                       if (body && !whole) Http::CouldNotRead("GET", url);
                       if (whole && onSucceeded) onSucceeded(*body);
                       if (!whole && onFailed) onFailed();
                   }},
                  Http::SmallAnswer({.AddSession = true}, isOnline, MaxBiomeBytes));
}

// The reply is the island's new list of explored points, handled by OnPurchasedMap together with
// the tween duration. No other reply is handled here, so a refusal leaves the stored list
// unchanged.
void MapSystem::PurchaseMap(const std::optional<std::string>& voucherId, float tweenDuration) {
    Connections::Frontend()
        .Send(Messages::OpenMap{.VoucherId = voucherId})
        .On<Messages::ExploredPOIs>(
            this, [this, tweenDuration](const Messages::ExploredPOIs& list) { OnPurchasedMap(list, tweenDuration); });
}

void MapSystem::RequestFullCountPOIsReward() {
    // The reward comes as the points' notice: a refusal or a time-out still tells the player, who can claim again.
    Connections::Frontend()
        .Send(Messages::RequestFullCountPOIsReward{.RegionId = GameManager::Region->Id})
        .Awaited(Instance().Get());
}

// The handler runs only when the list arrives; a refusal or a time-out never reaches it, so
// callers must not depend on being called. It is invoked without a check and must not be empty.
void MapSystem::GetExploredPOICount(const std::string& regionId,
                                    Callback<void(const Messages::ExploredPOIs&)> handler) {
    Connections::Frontend()
        .Send(Messages::GetExploredPOIs{.RegionId = regionId})
        .On<Messages::ExploredPOIs>(Instance().Get(), [handler](const Messages::ExploredPOIs& list) { handler(list); });
}

// Asks the server about any island, unlike the overload that takes a type and counts in the last
// list. As with GetExploredPOICount, the handler hears of success only.
void MapSystem::GetPOICount(const std::string& regionId, Callback<void(const Messages::POICount&)> handler) {
    Connections::Frontend()
        .Send(Messages::GetPOICount{.RegionId = regionId})
        .On<Messages::POICount>(Instance().Get(), [handler](const Messages::POICount& count) { handler(count); });
}

} // namespace Tarvish
