/*
 * Completes to-dos from where the player goes and what is met there. The animal kinds poll in
 * Process and limit themselves to one look a second, while the others react to events of the map,
 * the player, the sea chart or the placed objects. Those subscribe in OnAddItem and let go in
 * OnRemoveItem, looking the source up again each time because it may be gone by then. Landing and
 * having a home are also checked on adding, as they may already hold.
 */
#include "logic/playguide/todos/WorldToDos.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "logic/explore/ExploreSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "logic/playguide/EnumNames.h"
#include "logic/playguide/Util.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/sailing/ExploreGroup.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {

// Starts the clock when the card comes, so that the first step does not include the time before
// it.
void RunAwayToDo::OnAddItem() {
    _lastCheckTime = Time::Now();
}

void RunAwayToDo::Process() {
    const double elapsed = Time::Now() - _lastCheckTime;
    // Leaves _lastCheckTime alone, so short frames add up until a full second has passed.
    if (elapsed < 1) return;
    _lastCheckTime = Time::Now();
    _timeSum += static_cast<float>(elapsed);
    // An animal nearby sets the sum back to zero, so the clear time must be unbroken as far as
    // these looks can tell. The limit must be exceeded: with _checkTime 5, five steps of exactly 1
    // second give 5 and do not complete, but the sixth does.
    if (Util::CheckNearAnimal(0))
        _timeSum = 0;
    else if (_timeSum > _checkTime)
        CallComplete();
}

// _prevTime moves on whether or not an animal was found, which holds the search to one a second.
void FindAnimalToDo::Process() {
    if (Time::Now() - _prevTime < 1) return;
    _prevTime = Time::Now();
    if (Util::CheckNearAnimal(_typeId)) CallComplete();
}

void FindPointOfInterestToDo::OnAddItem() {
    MapSystem::Instance()->ExploredPOI.Add(this, &FindPointOfInterestToDo::OnExplored);
}

void FindPointOfInterestToDo::OnRemoveItem() {
    if (MapSystem::HasInstance()) MapSystem::Instance()->ExploredPOI.RemoveAll(this);
}

// The tile does not matter, only the type. Points explored before the card came are not looked up.
void FindPointOfInterestToDo::OnExplored(Shared::System::PointOfInterest type, Point2) {
    if (type == _type) CallComplete();
}

// Two events are needed: the player may walk up to an object that stands already, or an object may
// appear beside a player who is not moving.
void FindImmovable::OnAddItem() {
    if (PlayerController::HasInstance()) PlayerController::Instance()->MoveEnded.Add(this, &FindImmovable::OnMoveEnded);
    if (ArtifactManager::HasInstance()) ArtifactManager::Instance()->Added.Add(this, &FindImmovable::OnAdded);
}

void FindImmovable::OnRemoveItem() {
    if (PlayerController::HasInstance()) PlayerController::Instance()->MoveEnded.RemoveAll(this);
    if (ArtifactManager::HasInstance()) ArtifactManager::Instance()->Added.RemoveAll(this);
}

// Searches only when a move ends, so passing an object without stopping does not count.
void FindImmovable::OnMoveEnded() {
    if (Util::GetNearestImmovable(_types, _radius)) CallComplete();
}

// Tests just the new object instead of searching all of them again; null is passed over.
void FindImmovable::OnAdded(Artifact* artifact) {
    if (artifact && Util::IsPlacedNear(*artifact, _types, _radius)) CallComplete();
}

// "Rural" sets the role and leaves the biome at Invalid, which OnTravelRequested reads as any. The
// level comes separately and applies even with an empty id.
SailingToDo::SailingToDo(std::string_view id, int level) : _level(level) {
    if (id.empty()) return;
    const auto parts = Strings::SplitAndTrim(id, ':');
    if (!parts.empty()) _role = ParseIgnoreCase<Shared::Region::Role>(parts[0]).value_or(Shared::Region::Role::Invalid);
    if (parts.size() > 1)
        _biome = ParseIgnoreCase<Shared::Region::Biome>(parts[1]).value_or(Shared::Region::Biome::Invalid);
}

void SailingToDo::OnAddItem() {
    if (auto* sea = UIManager::FindScript<ExploreGroup>())
        sea->TravelRequested.Add(this, &SailingToDo::OnTravelRequested);
}

void SailingToDo::OnRemoveItem() {
    if (auto* sea = UIManager::FindScript<ExploreGroup>()) sea->TravelRequested.RemoveAll(this);
}

// Each condition that is set must hold, and Invalid or a level of 0 or less sets none. The level
// is a minimum: with _level 3, an island of level 2 is turned away, while 3 and 5 pass. A route
// that leads to no known island is ignored.
void SailingToDo::OnTravelRequested(const Messages::Route& route) {
    const auto island = RouteExtension::Region(route);
    if (!island) return;
    if (_role != Shared::Region::Role::Invalid && island->Role() != _role) return;
    if (_biome != Shared::Region::Biome::Invalid && island->MajorBiome() != _biome) return;
    if (_level > 0 && island->Level() < _level) return;
    CallComplete();
}

SailingRecommendedRegionToDo::SailingRecommendedRegionToDo(std::string_view roles) {
    using Shared::Region::Role;
    // Empty pieces are skipped, so they do not become Rural as unknown names do. If no name
    // remains, the list is empty and OnTried never completes.
    for (const std::string& name : Strings::SplitAndTrim(roles, '|'))
        if (!name.empty()) _roles.push_back(ParseIgnoreCase<Role>(name).value_or(Role::Rural));
}

void SailingRecommendedRegionToDo::OnAddItem() {
    MapSystem::Instance()->TriedTravelToStableRegion.Add(this, &SailingRecommendedRegionToDo::OnTried);
}

void SailingRecommendedRegionToDo::OnRemoveItem() {
    if (MapSystem::HasInstance()) MapSystem::Instance()->TriedTravelToStableRegion.RemoveAll(this);
}

void SailingRecommendedRegionToDo::OnTried(Shared::Region::Role role) {
    if (std::ranges::find(_roles, role) != _roles.end()) CallComplete();
}

void MoveToRegionToDo::OnAddItem() {
    // Nothing is watched afterwards, so the island counts only as it is at this moment; Region may
    // be null.
    if (GameManager::Region && GameManager::Region->Role() == _role) CallComplete();
}

void WarpToDo::OnAddItem() {
    if (PlayerManager::HasInstance()) PlayerManager::Instance()->Teleported.Add(this, &WarpToDo::OnTeleported);
}

void WarpToDo::OnRemoveItem() {
    if (PlayerManager::HasInstance()) PlayerManager::Instance()->Teleported.RemoveAll(this);
}

// Other kinds of teleport raise the same event and are passed over.
void WarpToDo::OnTeleported(Shared::Teleport::TeleportType type) {
    using enum Shared::Teleport::TeleportType;
    if (type == Warp || type == WarpBack) CallComplete();
}

void ReturnToHomeToDo::OnAddItem() {
    MapSystem::Instance()->WhenReturnToHome.Add(this, [this] { CallComplete(); });
}

void ReturnToHomeToDo::OnRemoveItem() {
    if (MapSystem::HasInstance()) MapSystem::Instance()->WhenReturnToHome.RemoveAll(this);
}

void ReturnToCampToDo::OnAddItem() {
    MapSystem::Instance()->WhenReturnToCamp.Add(this, [this] { CallComplete(); });
}

void ReturnToCampToDo::OnRemoveItem() {
    if (MapSystem::HasInstance()) MapSystem::Instance()->WhenReturnToCamp.RemoveAll(this);
}

void SetHomeToDo::OnAddItem() {
    auto& map = *MapSystem::Instance();
    // With a home already set, no assignment need follow, so the to-do completes here and does not
    // subscribe.
    if (PointsExtension::HasHome(map.Points)) {
        CallComplete();
        return;
    }
    map.HomeAssigned.Add(this, [this] { CallComplete(); });
}

void SetHomeToDo::OnRemoveItem() {
    if (MapSystem::HasInstance()) MapSystem::Instance()->HomeAssigned.RemoveAll(this);
}

void AirBalloonLandingTodo::OnAddItem() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Without a player or a driver nobody is aloft, which counts as landed.
    if (!player || !player->Driver || !player->Driver->IsHovering()) {
        CallComplete();
        return;
    }
    player->Driver->VehicleChanged.Add(this, &AirBalloonLandingTodo::OnVehicleChanged);
}

void AirBalloonLandingTodo::OnRemoveItem() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (player && player->Driver) player->Driver->VehicleChanged.RemoveAll(this);
}

// The event carries no details, so the state is read again. Changing to another vehicle that
// hovers keeps the to-do waiting.
void AirBalloonLandingTodo::OnVehicleChanged() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !player->Driver || !player->Driver->IsHovering()) CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide
