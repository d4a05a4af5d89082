/*
 * Holds what a map marker points at and the set of reasons that hide it; the marker's node is
 * active only while that set is empty.
 */
#include "ui/screens/map/MapIndicator.h"

#include "engine/scene/Node.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/Util.h"

namespace Tarvish {

DEFINE_COMPONENT(MapIndicator, Tooltip, CheckReveal, StickToBoundary);

void MapIndicator::OnInitialized() {
    _hideFlag = 0;
    _target = nullptr;
    Tile = {-1, -1};
    IsHidden = false;
    GetNode()->SetActive(true);
}

UIWidget* MapIndicator::Widget() {
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return _widget.Get();
}

void MapIndicator::Set(std::string id, Logic::Map::IndicatorType type) {
    Id = std::move(id);
    IndicatorKind = type;
}

void MapIndicator::SetTarget(Node* target) {
    _target = target;
    // With the tile cleared, the marker stops being valid as soon as the followed object is gone.
    if (target) Tile = {-1, -1};
}

void MapIndicator::SetTarget(Point2 tile) {
    _target = nullptr;
    Tile = tile;
}

void MapIndicator::ToggleHideFlag(HideFlag flag, bool hide) {
    const bool wasHidden = _hideFlag != 0;
    const int bit = static_cast<int>(flag);
    // Reasons add up: Zoom (4) and Type (8) make 12, and clearing Zoom leaves 8, still hidden, so
    // OnHide is not called.
    _hideFlag = hide ? (_hideFlag | bit) : (_hideFlag & ~bit);
    const bool hidden = _hideFlag != 0;
    if (hidden == wasHidden) return;
    // Set before OnHide, because overrides such as MapFlagIndicator's read IsHidden there.
    IsHidden = hidden;
    GetNode()->SetActive(!hidden);
    OnHide(hidden);
}

Vector2 MapIndicator::GetTile() const {
    if (const Node* target = _target.Get()) return Terrain::Util::ClientPositionToTilePosition(target->Position());
    if (Tile.x >= 0 && Tile.y >= 0) return Tile.ToVector2() + Vector2(0.5f);
    return {};
}

bool MapIndicator::IsValid() const {
    return _target.Get() || (Tile.x >= 0 && Tile.y >= 0);
}

} // namespace Tarvish
