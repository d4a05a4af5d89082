/*
 * Decides when the navigation shows a marker at the player's death point. New points and a change
 * between alive and dead both lead through DelayedRefresh to RefreshDeathPoint, which sets or
 * clears the marker and the stored position together. OnPlayerMoveEnded uses that position to
 * notice an arrival, and then clears the marker and tells the server. Init must run first, because
 * the refresh reads the points through _parent.
 */
#include "logic/map/DeathPointHelper.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "world/terrain/Util.h"

namespace Tarvish::Logic::Map {

void DeathPointHelper::Init(MapSystem& parent) {
    _parent = &parent;
    parent.PointsUpdated.Add(this, &DeathPointHelper::DelayedRefresh);
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
        // The starting state is remembered because gauge updates also come while the player's life
        // state stays the same; only a flip asks for a refresh.
        _isLocalPlayerAlive = player->IsAlive();
        player->SurvivalGaugeUpdated.Add(this, [this](CharacterBehavior* character) {
            if (character->IsAlive() == _isLocalPlayerAlive) return;
            _isLocalPlayerAlive = character->IsAlive();
            DelayedRefresh();
        });
    }
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveEnded.Add(this, &DeathPointHelper::OnPlayerMoveEnded);
}

void DeathPointHelper::DelayedRefresh() {
    // One refresh a second at most, however many changes come in between.
    if (_refreshPending) return;
    _refreshPending = true;
    // With the map system inactive the refresh runs at once instead of being scheduled.
    if (!_parent->IsActiveAndEnabled()) return RefreshDeathPoint();
    QUtility::DelayedCall(_parent, [this] { RefreshDeathPoint(); }, 1);
}

void DeathPointHelper::RefreshDeathPoint() {
    // Cleared on every refresh, whichever branch follows; left set, it would make DelayedRefresh
    // ignore all later changes.
    _refreshPending = false;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const auto& death = _parent->Points.DeathPoint;
    // A death point on another island counts as none here, and so does one while the player is
    // dead.
    if (player && player->IsAlive() && death && death->Region.Id == GameManager::Region->Id) {
        _deathPosition = Terrain::Util::TilePositionToClientPosition(death->Tile, true);
        if (auto* navigation = UIManager::FindScript<NavigateGroup>())
            navigation->Point().SetTarget(
                DeathPointKey,
                {.Position = _deathPosition, .Icon = "todo_icon_player_dead", .IconColor = PresetColor::UIWhite});
    } else {
        _deathPosition.reset();
        if (auto* navigation = UIManager::FindScript<NavigateGroup>()) navigation->Point().ClearTarget(DeathPointKey);
    }
}

void DeathPointHelper::OnPlayerMoveEnded() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!_deathPosition || !player) return;
    const Vector3 offset = player->CurrentPosition() - *_deathPosition;
    // Squared lengths are compared, which needs no root: an offset of (300, 400, 0) gives 250000,
    // under 360000, and counts as near. Exactly 600 units does not.
    if (glm::dot(offset, offset) >= ForgetDistance * ForgetDistance) return;
    // Resetting the position first means that a second stop nearby returns early and sends no
    // further request.
    _deathPosition.reset();
    if (auto* navigation = UIManager::FindScript<NavigateGroup>()) navigation->Point().ClearTarget(DeathPointKey);
    MapSystem::RemoveDeathPoint();
}

} // namespace Tarvish::Logic::Map
