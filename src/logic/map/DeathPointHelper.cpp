#include "logic/map/DeathPointHelper.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "world/terrain/Util.h"

namespace Tarvish::Logic::Map {

void DeathPointHelper::Init(MapSystem& parent) {
    _parent = &parent;
    parent.PointsUpdated.Add(this, &DeathPointHelper::DelayedRefresh);
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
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
    if (!_parent->IsActiveAndEnabled()) return RefreshDeathPoint();
    QUtility::DelayedCall(_parent, [this] { RefreshDeathPoint(); }, 1);
}

void DeathPointHelper::RefreshDeathPoint() {
    _refreshPending = false;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const auto& death = _parent->Points.DeathPoint;
    if (player && player->IsAlive() && death && death->Region.Id == GameManager::Region->Id) {
        _deathPosition = Terrain::Util::TilePositionToClientPosition(death->Tile, true);
        // TODO(navigation): point the guide's target DeathPointKey at the death position, with the icon
        // "todo_icon_player_dead" in UIWhite.
    } else {
        _deathPosition.reset();
        // TODO(navigation): remove the guide's target DeathPointKey.
    }
}

void DeathPointHelper::OnPlayerMoveEnded() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!_deathPosition || !player) return;
    const Vector3 offset = player->CurrentPosition() - *_deathPosition;
    if (glm::dot(offset, offset) >= ForgetDistance * ForgetDistance) return;
    _deathPosition.reset();
    MapSystem::RemoveDeathPoint();
}

} // namespace Tarvish::Logic::Map
