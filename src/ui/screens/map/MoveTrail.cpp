/*
 * Keeps the local player's recent tile positions in a ring buffer and draws them as dots on the
 * map. OnLateUpdate records positions and marks _isDirty when the drawing is out of date; Redraw
 * then places one clone of the dot for each position, newest first. The buffer gets its size in
 * OnStart, and nothing is recorded before that.
 */
#include "ui/screens/map/MoveTrail.h"

#include "actors/player/PlayerBehavior.h"
#include "engine/scene/Node.h"
#include "ui/screens/map/MapContext.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/Util.h"

namespace Tarvish {

DEFINE_COMPONENT(MoveTrail, _dot, _trailsParent, _mapTexture, _maxCount, _trailDistance);

namespace {

float SquaredDistance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

void MoveTrail::OnStart() {
    _moveHistory.assign(std::max(_maxCount, 1), Vector2());
    // Half the trail distance, squared, so that no root is needed in the comparisons: a distance
    // of 4 gives 16 / 4 = 4, which a move of more than 2 tiles exceeds.
    _sqrDist = static_cast<float>(_trailDistance * _trailDistance) / 4;
    _dot->SetActive(false);
}

void MoveTrail::OnLateUpdate() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !MapContext::HasInstance() || _moveHistory.empty()) return;
    const Vector2 p = Terrain::Util::ClientPositionToTilePosition(player->CurrentPosition());
    const int size = static_cast<int>(_moveHistory.size());
    if (_moveHistoryCount == 0) {
        _moveHistory[_moveHistoryIndex] = p;
        _moveHistoryCount = 1;
        _isDirty = true;
    } else if (SquaredDistance(p, _lastPlayerTile) > _sqrDist) {
        // A jump across the island is no walk: the trail starts again where the player now stands.
        _moveHistory[_moveHistoryIndex] = p;
        _moveHistoryCount = 1;
        _isDirty = true;
    } else if (SquaredDistance(p, _moveHistory[_moveHistoryIndex]) > _sqrDist) {
        _moveHistoryIndex = (_moveHistoryIndex + 1) % size;
        _moveHistory[_moveHistoryIndex] = p;
        _moveHistoryCount = std::min(_moveHistoryCount + 1, size);
        _isDirty = true;
    }
    // Updated on every pass, unlike the history, so the jump test measures the move since the last
    // pass and the step test the way from the newest dot.
    _lastPlayerTile = p;
    const int mapSize = MapContext::Instance()->MapTesselSize();
    if (std::exchange(_prevMapSize, mapSize) != mapSize) _isDirty = true;
    if (_trailsParent->LocalScale() != _mapTexture->LocalScale()) {
        _trailsParent->SetLocalScale(_mapTexture->LocalScale());
        _isDirty = true;
    }
    if (std::exchange(_isDirty, false)) Redraw();
}

void MoveTrail::Redraw() {
    while (static_cast<int>(_dots.size()) < _moveHistoryCount) _dots.emplace_back(_dot->Clone(_trailsParent.Get()));
    const Vector3 scale = _mapTexture->LocalScale();
    // Undoes the parent's scale, so that the dots keep their size while the map zooms; a scale of
    // zero must not be divided by.
    const Vector3 inverse(scale.x != 0 ? 1 / scale.x : 1, scale.y != 0 ? 1 / scale.y : 1, 1);
    const int size = static_cast<int>(_moveHistory.size());
    for (int n = 0; n < static_cast<int>(_dots.size()); ++n) {
        Node* dot = _dots[n].Get();
        if (!dot) continue;
        // Clones beyond the count are switched off and kept for when the trail grows again.
        dot->SetActive(n < _moveHistoryCount);
        if (n >= _moveHistoryCount) continue;
        // Counts back from the newest: with 24 slots and index 1, n = 3 reads slot 22.
        const Vector2 point = _moveHistory[(_moveHistoryIndex - n + size) % size];
        dot->SetLocalScale(inverse);
        dot->SetLocalPosition({MapContext::Instance()->TileToMapPosition(false, point), 0});
        if (auto* widget = dot->Get<UIWidget>()) widget->SetAlpha(1 - static_cast<float>(n) / static_cast<float>(size));
    }
}

} // namespace Tarvish
