/*
 * Appends one quad for each pip at fill time, evenly spaced along the chosen direction, through
 * the base class's DrawSprite; a count of 0 appends nothing.
 */
#include "ui/framework/effects/items/ItemModifiedCountViewer.h"

#include "ui/framework/effects/InheritedAlpha.h"
#include "ui/framework/utility/UIUtility.h"

namespace Tarvish {

DEFINE_COMPONENT(ItemModifiedCountViewer, _direction, _pivotOffset, _margin, _count);

Vector2 ItemModifiedCountViewer::GetDirection(Direction direction) {
    switch (direction) {
    case Direction::Left: return {-1, 0};
    case Direction::Right: return {1, 0};
    case Direction::Down: return {0, -1};
    case Direction::Up: return {0, 1};
    }
    return {};
}

void ItemModifiedCountViewer::OnFill(UIGeometry::Arguments& arguments) {
    if (_count == 0 || !GetAtlasSprite()) return;
    const int offset = arguments.VertexCount();
    const Vector2 direction = GetDirection(_direction);
    const Vector2 step = direction * (UIUtility::GetSize(LocalSize(), direction) + _margin);
    // The row is _count - 1 steps long, and the pivot's share of that lies before the centre.
    // Three pips with a step of (0, -12) and an offset of 0.5 put the first 12 above the centre
    // and the last 12 below.
    const Vector2 first = LocalBox().Center() - step * static_cast<float>(_count - 1) * _pivotOffset;
    for (int pip = 0; pip < _count; ++pip) {
        DrawSprite(arguments, {.Sprite = GetAtlasSprite(),
                               .Position = first + step * static_cast<float>(pip),
                               .Size = LocalSize(),
                               .Color = GetColor().WithAlpha(InheritedAlpha(*this))});
    }
    FinishFill(offset, arguments);
}

} // namespace Tarvish
