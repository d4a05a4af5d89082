/*
 * Holds what the server last said about the routes from a port, and sends the requests to travel
 * along them. Each routes message replaces the route tables and empties the kept islands and
 * archipelagos, which are then fetched in two steps, archipelagos first and regions second;
 * RoutesUpdated is raised only after both. Lookups made in between answer with unknown or empty
 * records. The extension functions at the end read this kept state, along with the player's
 * statistics and estate, to judge a single route.
 */
#include "logic/explore/ExploreSystem.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/json/Json.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/islands/Archipelagos.h"
#include "data/islands/RegionTemplates.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Port.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Regions.h"
#include "net/messages/map/Warp.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ExploreSystem);

using L10N::T::_;
using Shared::Region::Biome;
using Shared::Region::Role;

namespace {

constexpr float ExpiryNoticeSeconds = 4;

std::string ExpiryText(float after) {
    return TimedeltaFormatter::Format(after, 1, "sec");
}

} // namespace

void ExploreSystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    frontend.On<Messages::Routes>(this, &ExploreSystem::OnRoutes);
    frontend.On<Messages::RoutesOfArchipelago>(this, &ExploreSystem::OnRoutesOfArchipelago);
    frontend.On<Messages::RegionExpirationAlarm>(this, &ExploreSystem::OnRegionExpirationAlarm);
    frontend.On<Messages::RegionExpired>(this, &ExploreSystem::OnRegionExpired);
    frontend.On<Messages::RegionMovedByExpiration>(this, &ExploreSystem::OnRegionMovedByExpiration);
    frontend.On<Messages::ClearedUnstableFactors>(this, &ExploreSystem::OnClearedUnstableFactors);
    // The recent visits wait for the ready signal because loading them also reads the current
    // region and the player's stored preferences.
    GameManager::Instance()->AddOnReady(this, &ExploreSystem::LoadRecentlyVisits);
    // A failed fetch is told to its callers but not kept, so the archipelago is asked again next time.
    _archipelagoAsyncDict.IsAnswer = [](const Messages::Archipelago& archipelago) { return !archipelago.Id.empty(); };
}

// ---- What the routes hold ----

std::optional<std::vector<Messages::Route>> ExploreSystem::GetUrbanRoutes() const {
    if (!_routes) return std::nullopt;
    const auto urban = _routes->find(Role::Urban);
    if (urban == _routes->end()) return std::nullopt;
    std::vector<Messages::Route> routes;
    for (const auto& [templateId, list] : urban->second) {
        for (const Messages::Route& route : list) {
            // Two routes are the same only if both island and price agree. One island listed twice
            // at 100 and once at 150 therefore gives two routes, at 100 and at 150.
            const bool repeated = std::ranges::any_of(routes, [&](const Messages::Route& kept) {
                return kept.RegionId == route.RegionId && kept.Price == route.Price;
            });
            if (!repeated) routes.push_back(route);
        }
    }
    if (routes.empty()) return std::nullopt;
    return routes;
}

// The pointer leads into the kept route table, so it must not be held past the next routes
// message. A template that is listed with no routes still gives a pointer, to an empty list, and
// HasOutpostRoute then answers true.
const std::vector<Messages::Route>* ExploreSystem::GetOutpostRoute(const Yaml::RegionTemplate& outpost) const {
    if (!_routes) return nullptr;
    const auto outposts = _routes->find(Role::Outpost);
    if (outposts == _routes->end()) return nullptr;
    const auto found = outposts->second.find(outpost.Id);
    return found == outposts->second.end() ? nullptr : &found->second;
}

bool ExploreSystem::HasOutpostRoute(const Yaml::RegionTemplate& outpost) const {
    return GetOutpostRoute(outpost) != nullptr;
}

// Level and biome must both match exactly; unlike in IsTargetRegion, a biome of Invalid is no
// wildcard here.
std::vector<Messages::ArchipelagoRoute> ExploreSystem::GetArchipelagoRoutes(int level, Biome biome) const {
    std::vector<Messages::ArchipelagoRoute> routes;
    if (!_archipelagoRoutes) return routes;
    for (const auto& route : *_archipelagoRoutes)
        if (route.Level == level && route.Biome == biome) routes.push_back(route);
    return routes;
}

// The reference is either to the one static empty record or into the kept map. ReceiveRoutes
// clears that map, so a caller that needs the record for longer has to copy it.
const Messages::Archipelago& ExploreSystem::GetArchipelago(const std::string& archipelagoId) const {
    static const Messages::Archipelago empty;
    const auto found = _archipelagoes.find(archipelagoId);
    return found == _archipelagoes.end() ? empty : found->second;
}

std::shared_ptr<const Region> ExploreSystem::GetRegion(const std::string& regionId) const {
    const auto found = _regions.find(regionId);
    return found == _regions.end() ? Region::UnknownRegion() : found->second;
}

void ExploreSystem::AddRegion(std::shared_ptr<const Region> region) {
    if (!region) return;
    // Reading the Id beside the move is fine: std::move only casts, and the pointer is not taken
    // over until insert_or_assign has the key. A region already kept under this Id is replaced.
    _regions.insert_or_assign(region->Id, std::move(region));
}

// Zero stands both for a record that has not arrived and for a level and biome without an entry,
// so callers can compare the result without a special case.
int ExploreSystem::GetClearedUnstableFactor(int level, Biome biome) const {
    if (!_clearedUnstableFactors) return 0;
    const auto found = _clearedUnstableFactors->find({level, biome});
    return found == _clearedUnstableFactors->end() ? 0 : found->second;
}

// ---- Receiving routes ----

void ExploreSystem::OnRoutes(const Messages::Routes& routes) {
    ReceiveRoutes(routes._Routes, routes.ArchipelagoRoutes);
}

void ExploreSystem::OnRoutesOfArchipelago(const Messages::RoutesOfArchipelago& routes) {
    // Passing none for the routes drops the earlier table, so town and outpost lookups find
    // nothing after this message.
    ReceiveRoutes(std::nullopt, routes.ArchipelagoRoutes);
}

// Stores the new routes at once, collects the ids of the islands and archipelagos on them, and
// then starts the fetches. HasRoutes is already true while those run, so RoutesUpdated, not
// HasRoutes, tells that the islands can be looked up.
void ExploreSystem::ReceiveRoutes(std::optional<RouteTable> routes,
                                  std::vector<Messages::ArchipelagoRoute> archipelagoRoutes) {
    _routes = std::move(routes);
    _archipelagoRoutes = std::move(archipelagoRoutes);
    ReadyToUrbanExplore = false;

    std::vector<std::string> discovered;
    std::vector<std::string> archipelagoIds;
    if (_routes) {
        for (const auto& [role, templates] : *_routes) {
            for (const auto& [templateId, list] : templates) {
                // This stands before the template check, so a town entry counts even if its
                // template is not known here.
                if (role == Role::Urban) ReadyToUrbanExplore = true;
                // Islands under an unknown template are not requested, so unless something else
                // adds them their routes stay unknown routes.
                if (templateId.empty() || !Yaml::RegionTemplateDict::Get(templateId)) continue;
                for (const Messages::Route& route : list) discovered.push_back(route.RegionId);
            }
        }
    }
    for (const auto& route : *_archipelagoRoutes) {
        // A route without included routes has no islands to show yet, so neither it nor an
        // archipelago is requested for it.
        if (!route.IncludedRoutes) continue;
        archipelagoIds.push_back(route.ArchipelagoId.value_or(""));
        for (const Messages::Route& included : *route.IncludedRoutes) discovered.push_back(included.RegionId);
    }
    // Islands of the previous routes must not linger beside the new ones. The ids gathered above
    // are copies, so clearing the maps does not touch them.
    _regions.clear();
    _archipelagoes.clear();

    // The callback owns a copy of the island ids, because the answers may come after this function
    // has returned. The regions are asked for only once the archipelagos are stored, so a listener
    // of RoutesUpdated finds both.
    RequestArchipelagos(archipelagoIds,
                        {this, [this, discovered](const std::vector<Messages::Archipelago>& archipelagoes) {
                             // A record with an empty Id is a failed fetch. It is left out, and
                             // GetArchipelago then gives its own empty record for that id.
                             for (const auto& archipelago : archipelagoes)
                                 if (!archipelago.Id.empty())
                                     _archipelagoes.insert_or_assign(archipelago.Id, archipelago);
                             RequestRegionsForExploreSystem(discovered, {this, [this] { RoutesUpdated.Raise(); }});
                         }});
}

void ExploreSystem::RequestArchipelago(const std::string& id, Callback<void(const Messages::Archipelago&)> onResult) {
    _archipelagoAsyncDict.Request(id, std::move(onResult));
}

void ExploreSystem::RequestArchipelagos(const std::vector<std::string>& ids,
                                        Callback<void(const std::vector<Messages::Archipelago>&)> onResult) {
    _archipelagoAsyncDict.Request(ids, std::move(onResult));
}

// This is the function the dictionary calls to get an id, and it ignores the cached record. It is
// static, so the handlers are tied to the instance explicitly. Both branches call result, since
// callers would otherwise go on waiting.
void ExploreSystem::FetchArchipelago(const std::string& id, const Messages::Archipelago&,
                                     AsyncCachedDictionary<std::string, Messages::Archipelago>::Reply result) {
    // A refusal, or no answer in time, reaches the callers as an empty record.
    Connections::Frontend()
        .Send(Messages::GetArchipelago{.ArchipelagoId = id})
        // Under the key it asked for, whatever the record says: its callers wait under that key.
        .On<Messages::Archipelago>(Instance().Get(),
                                   [result, id](const Messages::Archipelago& archipelago) { result(id, archipelago); })
        .Rest(Instance().Get(), [result, id] { result(id, Messages::Archipelago{}); });
}

void ExploreSystem::RequestRegionsForExploreSystem(const std::vector<std::string>& regionIds, Callback<> completed) {
    // Regions without an Id are skipped, yet completed is called all the same, even if not one
    // region was kept. The chain in ReceiveRoutes relies on this to raise its event.
    MapSystem::Instance()->GetRegions(regionIds,
                                      {this, [this, completed](const std::vector<Messages::Region>& regions) {
                                           for (const auto& region : regions)
                                               if (!region.Id.empty())
                                                   AddRegion(std::make_shared<const Region>(region));
                                           if (completed) completed();
                                       }});
}

// ---- Travel ----

void ExploreSystem::RequestRoutes(const std::string& entityId, Point2 tile) {
    // No handler is attached to the answer here; a Routes message goes to OnRoutes, which was
    // registered in OnAwake.
    Connections::Frontend().Send(Messages::GetRoutes{.EntityId = entityId, .Tile = tile}).Awaited(Instance().Get());
}

void ExploreSystem::RequestRoutesOfParty(const std::string& entityId, Point2 tile) {
    Connections::Frontend()
        .Send(Messages::GetRoutesOfParty{.EntityId = entityId, .Tile = tile})
        .Awaited(Instance().Get());
}

void ExploreSystem::RequestRouteOfArchipelago(const std::string& entityId, Point2 tile) {
    Connections::Frontend()
        .Send(Messages::GetRouteOfArchipelago{.EntityId = entityId, .Tile = tile})
        .Awaited(Instance().Get());
}

void ExploreSystem::Withdraw(const std::string& entityId, Point2 tile) {
    Connections::Frontend().Send(Messages::Withdraw{.EntityId = entityId, .Tile = tile}).Awaited(Instance().Get());
}

void ExploreSystem::TravelToRandomPersonalRegion() {
    Connections::Frontend().Send(Messages::TravelToRandomPersonalRegion{}).Awaited(Instance().Get());
}

void ExploreSystem::TravelRegion(const Port& port, const std::string& regionId,
                                 const std::optional<std::string>& partierId, bool goesNeighbor, float delay) {
    // The port's id and tile are copied rather than the port captured by reference, because a
    // delayed send runs after the caller's port may be gone. The partier id is sent only with the
    // ordinary travel, not with the one inside an archipelago.
    const auto send = [entityId = port.Id, tile = port.Tile, regionId, partierId, goesNeighbor] {
        if (goesNeighbor) {
            Connections::Frontend()
                .Send(Messages::TravelByRegionInArchipelago{.EntityId = entityId, .Tile = tile, .RegionId = regionId})
                .Awaited(Forever());
        } else {
            Connections::Frontend()
                .Send(Messages::TravelByRegion{
                    .EntityId = entityId, .Tile = tile, .RegionId = regionId, .PartierId = partierId})
                .Awaited(Forever());
        }
    };
    // Without a delay the request leaves within this call instead of through a timer.
    if (delay <= 0) return send();
    QUtility::DelayedCall(this, send, delay);
}

void ExploreSystem::WarpToNextArchipelagoRegion(const Messages::Region& region) {
    // The request is wrapped in a function, so nothing is sent until TryWarp calls it.
    MapSystem::Instance()->TryWarp([] { return Connections::Frontend().Send(Messages::WarpToNextArchipelagoRegion{}); },
                                   MapSystem::WarpTo::Warp, region);
}

void ExploreSystem::SailingBack(const std::string& entityId, Point2 tile) {
    Connections::Frontend().Send(Messages::SailingBack{.EntityId = entityId, .Tile = tile}).Awaited(Instance().Get());
}

// The callback hears only of a SailingBackCost answer; with any other answer it is not called.
void ExploreSystem::GetSailingBackCost(Callback<void(int64_t)> callback) {
    Connections::Frontend()
        .Send(Messages::GetSailingBackCost{})
        .On<Messages::SailingBackCost>(Instance().Get(), [callback](const Messages::SailingBackCost& cost) {
            if (callback) callback(cost.Cost);
        });
}

// Any answer but a region gives a null pointer, not the unknown region that GetRegion uses. The
// island found is not kept here either: a caller that wants GetRegion to find it has to pass it to
// AddRegion.
void ExploreSystem::RecommendRegion(const Port& port, Role role, const std::optional<std::string>& templateId,
                                    Callback<void(std::shared_ptr<const Region>)> onResult) {
    Connections::Frontend()
        .Send(Messages::RecommendRegion{.EntityId = port.Id, .Tile = port.Tile, .Role = role, .TemplateId = templateId})
        .On<Messages::Region>(Instance().Get(),
                              [onResult](const Messages::Region& region) {
                                  if (onResult) onResult(std::make_shared<const Region>(region));
                              })
        .Rest(Instance().Get(), [onResult] {
            if (onResult) onResult(nullptr);
        });
}

// Only level, biome and unstable factor of the route are sent. The answer goes to the caller
// alone, so GetArchipelago does not know it; an empty Id marks a failure.
void ExploreSystem::RecommendArchipelago(const Messages::ArchipelagoRoute& route,
                                         Callback<void(const Messages::Archipelago&)> onResult) {
    Connections::Frontend()
        .Send(Messages::RecommendArchipelago{
            .Level = route.Level, .Biome = route.Biome, .UnstableFactor = route.UnstableFactor})
        .On<Messages::Archipelago>(Instance().Get(),
                                   [onResult](const Messages::Archipelago& archipelago) {
                                       if (onResult) onResult(archipelago);
                                   })
        .Rest(Instance().Get(), [onResult] {
            if (onResult) onResult(Messages::Archipelago{});
        });
}

// ---- The player's records ----

void ExploreSystem::OnClearedUnstableFactors(const Messages::ClearedUnstableFactors& record) {
    // emplace starts a fresh map, so the message replaces the earlier record instead of adding to
    // it.
    auto& factors = _clearedUnstableFactors.emplace();
    for (const auto& [key, factor] : record._ClearedUnstableFactors) factors[key] = factor;
}

// Gives the list a value even if nothing is stored or the stored text cannot be read, and from
// then on RecentlyVisits is no longer none. The stored ids are read before the current island is
// added, because adding saves the list and would otherwise overwrite the earlier visits.
void ExploreSystem::LoadRecentlyVisits() {
    auto& visits = _recentlyVisits.emplace();
    const std::string stored = Preferences::GetString(RecentlyVisitKey, "", Preferences::Level::Player);
    if (!stored.empty()) {
        if (const auto ids = Json::Read<std::vector<std::string>>(stored)) visits.assign(ids->begin(), ids->end());
    }
    const auto& region = *GameManager::Region;
    if (region.Role() == Role::Risky) {
        if (const auto* visited = region.Template()) AddRecentlyVisit(*visited);
    }
}

// Keeps one entry for each pair of level and major biome. If the list is A, B and the player
// visits C, which shares level and biome with B, the list becomes C, A. An id whose template is no
// longer known matches nothing and stays until newer visits push it out.
void ExploreSystem::AddRecentlyVisit(const Yaml::RegionTemplate& visited) {
    auto& visits = _recentlyVisits ? *_recentlyVisits : _recentlyVisits.emplace();
    const auto same = std::ranges::find_if(visits, [&](const std::string& id) {
        const auto* kept = Yaml::RegionTemplateDict::Get(id);
        return kept && kept->Level == visited.Level && kept->MajorBiome() == visited.MajorBiome();
    });
    if (same != visits.end()) visits.erase(same);
    visits.push_front(visited.Id);
    // One visit adds at most one entry, so removing one is enough: a full list of 10 grows to 11
    // and drops its oldest.
    if (visits.size() > MaxRecentlyVisits) visits.pop_back();
    SaveRecentlyVisits();
}

void ExploreSystem::SaveRecentlyVisits() const {
    if (!_recentlyVisits) return;
    // The ids are written as a vector, the form LoadRecentlyVisits reads back, with the latest
    // still first.
    const std::vector<std::string> ids(_recentlyVisits->begin(), _recentlyVisits->end());
    Preferences::SetString(RecentlyVisitKey, Json::Write(ids), Preferences::Level::Player);
}

// ---- An island that sinks ----

void ExploreSystem::OnRegionExpirationAlarm(const Messages::RegionExpirationAlarm& alarm) {
    UIManager::SystemMsg(_("{0} 후 섬이 사라집니다.", ExpiryText(alarm.After)), ExpiryNoticeSeconds);
}

void ExploreSystem::OnRegionExpired(const Messages::RegionExpired& expired) {
    UIManager::SystemMsg(_("섬이 곧 사라집니다. {0} 후 귀환 지점으로 돌아갑니다.", ExpiryText(expired.After)),
                         ExpiryNoticeSeconds);
}

void ExploreSystem::OnRegionMovedByExpiration(const Messages::RegionMovedByExpiration&) {
    // Without a message box the notice is left out.
    if (auto* box = UIManager::GetMessageBox()) box->Show(_("이전에 있던 섬이 사라져 귀환 지점으로 돌아왔습니다."));
}

// ---- The conditions of an archipelago route ----

namespace ArchipelagoRouteExtension {

// A route without a prerequisite quest passes; otherwise the second part of the pair tells whether
// the quest is done.
bool IsPrerequisiteQuestFinished(const Messages::ArchipelagoRoute& route) {
    return !route.PrerequisiteQuest || route.PrerequisiteQuest->second;
}

int RequiredResistanceLevel(int unstableFactor) {
    const auto* demand = Yaml::UnstableFactorDict::Get(unstableFactor);
    // A factor without an entry in the table demands nothing, so any resistance level from 0 up
    // meets it.
    return demand ? demand->RequiredResistanceLevel : 0;
}

bool IsResistanceLevelSatisfied(const Messages::ArchipelagoRoute& route) {
    // MaxHealth is the fallback: its resistance level is compared if the constants are not loaded
    // or the biome has no ability of its own.
    auto ability = Shared::Ability::Derived::MaxHealth;
    if (const auto* constants = Yaml::Constants::Instance()) {
        const auto& byBiome = constants->Resistance.TypeByBiome;
        if (const auto found = byBiome.find(route.Biome); found != byBiome.end()) ability = found->second;
    }
    return StatisticsSystem::Instance()->GetResistanceLevel(ability) >= RequiredResistanceLevel(route.UnstableFactor);
}

// The player must have cleared the factor just below the route's at the same level and biome. A
// route of factor 3 needs 2 cleared; a route of factor 1 needs 0, which a player without any
// record already has.
bool IsClearedUnstableFactorSatisfied(const Messages::ArchipelagoRoute& route) {
    return ExploreSystem::Instance()->GetClearedUnstableFactor(route.Level, route.Biome) >= route.UnstableFactor - 1;
}

bool IsPioneerGradeSatisfied(const Messages::ArchipelagoRoute& route) {
    // Here the factor itself is the bar, with no step less: a route of factor 3 needs an access
    // level of 3.
    return EstateSystem::Instance()->PioneerGradeInfo().CurrentAccessLevel >= route.UnstableFactor;
}

bool IsAllConditionSatisfied(const Messages::ArchipelagoRoute& route) {
    // An epic route returns here, before the statistics, the cleared factors or the estate are
    // consulted.
    if (route.IsEpic) return IsPrerequisiteQuestFinished(route);
    return IsPrerequisiteQuestFinished(route) && IsResistanceLevelSatisfied(route) &&
           IsClearedUnstableFactorSatisfied(route) && IsPioneerGradeSatisfied(route);
}

} // namespace ArchipelagoRouteExtension

// ---- The island of a route ----

namespace RouteExtension {

// Within this namespace the plain name Region means this function, so the class has to be written
// as Tarvish::Region. The instance check lets a route be asked about while no exploration system
// exists.
std::shared_ptr<const Tarvish::Region> Region(const Messages::Route& route) {
    if (!ExploreSystem::HasInstance()) return Tarvish::Region::UnknownRegion();
    return ExploreSystem::Instance()->GetRegion(route.RegionId);
}

// Role and level must match exactly whatever the biome. An island that is not kept is judged by
// the values of the unknown region.
bool IsTargetRegion(const Messages::Route& route, Role role, Biome biome, int level) {
    const auto island = Region(route);
    return island->Role() == role && island->Level() == level &&
           (biome == Biome::Invalid || island->MajorBiome() == biome);
}

bool IsUnknownRoute(const Messages::Route& route) {
    // This compares pointers, not contents, so it depends on UnknownRegion() handing out the same
    // object each time. A route with a valid id also counts as unknown until its region has been
    // fetched.
    return route.RegionId.empty() || Region(route) == Tarvish::Region::UnknownRegion();
}

} // namespace RouteExtension

} // namespace Tarvish
