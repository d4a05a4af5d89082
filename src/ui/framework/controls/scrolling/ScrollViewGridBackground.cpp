/*
 * Builds a grid that reaches one cell beyond the panel on each side, then shifts it in every late
 * update by the scrolled distance modulo the cell. ResetGrid has to run first: it makes the
 * container once, fills it and records the reference points that OnLateUpdate measures from.
 */
#include "ui/framework/controls/scrolling/ScrollViewGridBackground.h"

#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"

namespace Tarvish {

DEFINE_COMPONENT(ScrollViewGridBackground, _scrollView, _bgSprite, _separatorSprite, _gridSize, _hPivot, _vPivot);

void ScrollViewGridBackground::MakeContainer() {
    _panel = _scrollView->GetNode()->Get<UIPanel>();
    _container = Node::Create("Grid", GetNode());
    if (_bgSprite) {
        _bgSprite->GetNode()->SetParent(_container);
        _bgSprite->SetSpriteType(Sprites::Type::Tiled);
        _bgSprite->SetRawPivot(Pivot::BottomLeft);
    }
    if (_separatorSprite) _separatorSprite->GetNode()->SetParent(_container);
    _separators.BaseObject = _separatorSprite;
    _separators.UseBase = true;
}

void ScrollViewGridBackground::ResetGrid(Vector2 gridSize, Vector2 offset, Horizontal horizontal, Vertical vertical) {
    // Kept even when there is no scroll view, and set before WithinCell, which reads it.
    _gridSize = gridSize;
    _hPivot = horizontal;
    _vPivot = vertical;
    if (!_scrollView) return;
    if (!_container) MakeContainer();

    const Vector2 view = _panel->GetSize();
    // With a view 250 wide, cells of 100 and Right, x is 50: at offset 0 a cell boundary then
    // falls on the right edge.
    const Vector2 alignment = WithinCell(view) * Vector2(horizontal == Horizontal::Right, vertical == Vertical::Top);
    _baseClip = _panel->GetClipOffset() - offset + alignment;
    _basePos = _panel->BoxIn(GetNode()).Min - gridSize;

    // The remainder keeps the sign of the distance, so the container strays up to a cell either
    // way; two extra cells keep the view covered.
    const Vector2 area = glm::trunc(view + gridSize * 2.0f);
    if (_bgSprite) UIUtility::MakeGridBackground({}, {}, area, gridSize, *_bgSprite);
    UIUtility::MakeGridBackground({}, {}, area, gridSize, {.List = &_separators});
}

Vector2 ScrollViewGridBackground::WithinCell(Vector2 distance) const {
    const auto remainder = [](float value, float cell) { return cell > 0 ? std::fmod(value, cell) : 0; };
    return {remainder(distance.x, _gridSize.x), remainder(distance.y, _gridSize.y)};
}

void ScrollViewGridBackground::OnLateUpdate() {
    if (_container && _panel)
        _container->SetLocalPosition({_basePos - WithinCell(_panel->GetClipOffset() - _baseClip), 0});
}

} // namespace Tarvish
