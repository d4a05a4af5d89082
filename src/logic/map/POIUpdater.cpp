/*
 * Turns each look around the local player into reports to the server and at most one nearby
 * unexplored point. SearchPOIProp gathers the scene objects and passes the fitting ones to
 * OfferObject or OfferCrack, which hand unknown tiles to TryExplorePOI. A report does not itself
 * mark a point as explored: the server's OK only raises GetExploredPOIsRequested, and the point
 * counts once AddPOI is called for it. Until then _justFoundPOIs keeps the tile from being sent on
 * every search.
 */
#include "logic/map/POIUpdater.h"

#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/scene/Collisions.h"
#include "core/scene/LayerHelper.h"
#include "data/constants/Constants.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "logic/combat/CombatSystem.h"
#include "logic/explore/Region.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/session/Replies.h"

#include <unordered_set>

namespace Tarvish::Logic::Map {

using Shared::System::PointOfInterest;

void POIUpdater::Init() {
    // A session may be readied again after a reconnect: each event keeps one subscription of ours.
    if (WarpRushSystem::HasInstance()) {
        auto& changed = WarpRushSystem::Instance()->SurvivorRegionChanged;
        changed.RemoveAll(this);
        changed.Add(this, &POIUpdater::ForgetCrackStates);
    }
    if (CombatSystem::HasInstance()) {
        auto& changed = CombatSystem::Instance()->ChangedCombatMode;
        changed.RemoveAll(this);
        changed.Add(this, &POIUpdater::OnCombatModeChanged);
    }
    // Cleared before the list is requested below, so that the answer fills an empty map.
    _exploreredPOIs.clear();
    _justFoundPOIs.clear();
    _nearbyPOI.reset();
    NearbyPOIUpdated.Raise(std::nullopt);
    GetExploredPOIsRequested.Raise();
    // The totals are asked for only online. Otherwise the three counters keep their values.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    Connections::Frontend()
        .Send(Messages::GetPOICount{.RegionId = GameManager::Region->Id})
        .Quiet()
        .On<Messages::POICount>(this, [this](const Messages::POICount& count) {
            EntireWarpholeCount = count.WarpholeCount;
            EntireCraterCount = count.CraterCount;
            EntireRiftCount = count.RiftCount;
        });
}

// Moves a tile from reported to explored. For a tile already known, the type is overwritten.
void POIUpdater::AddPOI(Point2 tile, PointOfInterest type) {
    _justFoundPOIs.erase(tile);
    _exploreredPOIs[tile] = type;
}

// Leaving a fight needs no work here, as the next search finds the nearby point again.
void POIUpdater::OnCombatModeChanged(bool inCombat) {
    if (!inCombat) return;
    _nearbyPOI.reset();
    NearbyPOIUpdated.Raise(std::nullopt);
}

// Widens both the search and the nearby distance. Missing statistics or a missing modifier count
// as 0, which leaves the base distances.
float POIUpdater::GetAdditionalNearbyDistance() {
    if (!StatisticsSystem::HasInstance()) return 0;
    const auto& modifiers = StatisticsSystem::Instance()->Statistics().Modifiers;
    const auto found = modifiers.find("poi_discover_plus");
    return found != modifiers.end() ? found->second : 0;
}

void POIUpdater::SearchPOIProp() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    const Vector3 playerPosition = player->CurrentPosition();

    std::unordered_set<const ImmovableBase*> seen;
    // Kept to compare at the end, so listeners are told only when the type or position changed.
    // The reset below lets a point that is now out of reach or explored drop out.
    const std::optional<NearbyPOI> before = _nearbyPOI;
    _nearbyPOI.reset();
    const auto& naturals = Yaml::Constants::Instance()->NaturalComponents;
    for (Collider* collider :
         Collisions::OverlapSphere(playerPosition, DistanceForSearchNearby(), LayerHelper::PropMask())) {
        ImmovableBase* owner = collider->GetNode()->GetInParents<ImmovableBase>();
        // An object with several colliders turns up several times but is handled once.
        if (!owner || !seen.insert(owner).second) continue;
        if (dynamic_cast<NaturalObject*>(owner)) {
            if (const auto found = naturals.find(owner->EntityType); found != naturals.end())
                OfferObject(*owner, found->second.POIType, playerPosition);
        } else if (const auto* artifact = dynamic_cast<const Artifact*>(owner)) {
            VisitArtifact(*artifact, playerPosition);
        }
    }
    if (_nearbyPOI != before) NearbyPOIUpdated.Raise(_nearbyPOI);
}

// The checks are independent of each other, so one artifact may be offered both as a crack and by
// its blueprint.
void POIUpdater::VisitArtifact(const Artifact& artifact, Vector3 playerPosition) {
    const auto& state = artifact.ArtifactState;
    if (const auto& crack = state.Crack) {
        const double now = Connections::Frontend().GetBufferedServerTime();
        // The start counts and the end does not: with a window from 100 to 200 the crack is active
        // at 100 and no longer at 200. If either time is missing it is inactive.
        const bool active = crack->ActivatedSince && crack->ActivatedUntil && *crack->ActivatedSince <= now &&
                            now < *crack->ActivatedUntil;
        OfferCrack(artifact, active, playerPosition);
    }
    if (const auto& stoneCrack = state.StoneCrack; stoneCrack && GameManager::Region->IsWarpRush()) {
        const auto& rush = *WarpRushSystem::Instance();
        // With an ActivePhase of 2 the crack is inactive in phase 1 and active from phase 2 on,
        // provided at least one day has passed. An inactive crack is offered too.
        OfferCrack(artifact, rush.DaysPassed() >= 1 && rush.PhaseNumber() >= stoneCrack->ActivePhase, playerPosition);
    }
    static const std::pair<std::string_view, PointOfInterest> ByBlueprint[] = {
        {"dock", PointOfInterest::Port},
        {"neutral_warphole", PointOfInterest::CargoWarphole},
        {"cargo_warphole_in", PointOfInterest::CargoWarphole},
        {"warp_accelerator", PointOfInterest::Rift},
    };
    for (const auto& [blueprint, type] : ByBlueprint)
        if (artifact.BlueprintId == blueprint) OfferObject(artifact, type, playerPosition);
}

void POIUpdater::OfferObject(const ImmovableBase& object, PointOfInterest type, Vector3 playerPosition) {
    if (!ContainsPOI(object.WorldTile)) TryExplorePOI(object, type, playerPosition);
}

// A known crack is still reported, once for each change of state. After active was sent, a search
// that finds it active again returns early, while inactive is sent. ForgetCrackStates empties this
// memory.
void POIUpdater::OfferCrack(const ImmovableBase& object, bool active, Vector3 playerPosition) {
    if (!ContainsPOI(object.WorldTile)) return TryExplorePOI(object, PointOfInterest::Crack, playerPosition);
    const auto reported = _justRefreshedCracks.find(object.WorldTile);
    if (reported != _justRefreshedCracks.end() && reported->second == active) return;
    _justRefreshedCracks[object.WorldTile] = active;
    SendExplore(object, PointOfInterest::Crack);
}

void POIUpdater::TryExplorePOI(const ImmovableBase& object, PointOfInterest type, Vector3 playerPosition) {
    const Vector3 centre = object.Center();
    const float distance = glm::distance(playerPosition, centre);
    if (distance <= DistanceForExplore) {
        // The insert succeeds only the first time, so standing near a point sends one report. The
        // tile stays in the set until AddPOI or Init removes it.
        if (_justFoundPOIs.insert(object.WorldTile).second) SendExplore(object, type);
        return;
    }
    // Ports may be nearby points from anywhere in the search range, other types only within the
    // shorter one. Without a bonus, a port at 2500 is kept and a crater at 2500 is not.
    if (type != PointOfInterest::Port && distance > DistanceForUpdateNearby()) return;
    // Keeps the closest point of this search. At equal distance the later one replaces the
    // earlier.
    if (_nearbyPOI && glm::distance(playerPosition, _nearbyPOI->Position) < distance) return;
    _nearbyPOI = NearbyPOI{type, centre};
}

// The message carries the tile, point type and entity type, but not whether a crack is active.
void POIUpdater::SendExplore(const ImmovableBase& object, PointOfInterest type) {
    Connections::Frontend()
        .Send(Messages::ExplorePOI{.Tile = object.WorldTile, .Type = type, .EntityType = object.EntityType})
        .On<Messages::OK>(this, [this] { GetExploredPOIsRequested.Raise(); });
}

} // namespace Tarvish::Logic::Map
