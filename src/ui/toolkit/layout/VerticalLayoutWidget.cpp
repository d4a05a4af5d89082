/*
 * Lays child widgets out in rows from the top left, either at their own sizes, breaking a row when
 * it is full, or as equal cells scaled to fill the width. Both forms of UpdateLayout go through
 * Arrange, which picks the children, places them and returns the content's size with padding; they
 * differ in whose width they use and in what they resize afterwards. OnSizeChanged then keeps the
 * children at the same distance from the top-left corner.
 */
#include "ui/toolkit/layout/VerticalLayoutWidget.h"

#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/ToolkitMath.h"

namespace Tarvish {

DEFINE_COMPONENT(VerticalLayoutWidget, _contentSizeFittee, _prefab, _padding, _spacing, _childAlignment,
                 _childForceExpandWidth, _resizeWidgetWidth, _maxWidthWhenResize, _resizeWidgetHeight);

// Instances of the prefab take precedence over child nodes when it has a base object. Arrange
// filters the list further by visibility.
std::vector<UIWidget*> VerticalLayoutWidget::Children() const {
    if (_prefab.BaseObject) return {_prefab.begin(), _prefab.end()};
    std::vector<UIWidget*> children;
    for (const Node* child : GetNode()->Children())
        if (UIWidget* widget = child->Get<UIWidget>(); widget && child->IsActiveSelf()) children.push_back(widget);
    return children;
}

// A maximum of 0 means none, and the maximum applies only while the width is resized.
float VerticalLayoutWidget::ProperWidth() const {
    const float width = _contentSizeFittee ? _contentSizeFittee->GetWidth() : GetWidth();
    return _resizeWidgetWidth && _maxWidthWhenResize != 0 ? std::min(width, static_cast<float>(_maxWidthWhenResize))
                                                          : width;
}

Vector2 VerticalLayoutWidget::UpdateLayout() {
    const Vector2 content = Arrange(ProperWidth());
    if (_resizeWidgetWidth || _resizeWidgetHeight) {
        const Vector2 size(_resizeWidgetWidth ? content.x : GetWidth(), _resizeWidgetHeight ? content.y : GetHeight());
        ResizeAnchoredPanel(_contentSizeFittee ? *_contentSizeFittee : *this, glm::roundEven(size));
    }
    return content;
}

// The given lengths replace the content's for the fitted rect, but what is returned is still the
// size of the content. Without a fitted rect nothing is resized here.
Vector2 VerticalLayoutWidget::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    const Vector2 content = Arrange(width ? *width : ProperWidth());
    const Vector2 size(width.value_or(content.x), height.value_or(content.y));
    if (_contentSizeFittee) ResizeAnchoredPanel(*_contentSizeFittee, glm::floor(size));
    return content;
}

Vector2 VerticalLayoutWidget::Arrange(float width) {
    // Remembers the corner that the children are placed from, so that OnSizeChanged can tell how
    // far it has moved.
    _arrangedFrom = LocalBox().At({0, 1});
    std::vector<UIWidget*> children = Children();
    std::erase_if(children, [](const UIWidget* child) { return !TesselTools::IsVisibleWidget(child); });
    Vector2 content = _childForceExpandWidth ? UpdateAsStretched(children, width) : UpdateAsAligned(children, width);
    content += Vector2(_padding.GetSize(Layout::Direction::Horizontal), _padding.GetSize(Layout::Direction::Vertical));
    return {_resizeWidgetWidth && !_childForceExpandWidth ? content.x : width, content.y};
}

Vector2 VerticalLayoutWidget::UpdateAsAligned(std::span<UIWidget* const> children, float width) {
    const float room = width - static_cast<float>(_padding.GetSize(Layout::Direction::Horizontal));
    Vector2 content{};
    for (std::size_t first = 0, end = 0; first < children.size(); first = end) {
        Vector2 row = children[end++]->GetSize();
        // The first child of a row is taken without a test, so one that is too wide gets a row to
        // itself and the loop still advances. The extra 1 forgives small excesses: in a room of
        // 200 with a spacing of 10, two children of 95 share a row, and two of 100 do not.
        for (; end < children.size() && row.x + _spacing.x + children[end]->GetWidth() < room + 1; ++end)
            row = {row.x + _spacing.x + children[end]->GetWidth(), std::max(row.y, children[end]->GetHeight())};

        if (first > 0) content.y += _spacing.y;
        // The alignment's value, halved, is the part of the free width that goes before the row:
        // for a value of 1, a row of 160 in a room of 200 starts at 20.
        Vector2 corner((room - row.x) * static_cast<float>(_childAlignment) / 2, content.y);
        for (UIWidget* child : children.subspan(first, end - first)) {
            Place(*child, corner, child->GetSize());
            corner.x += child->GetWidth() + _spacing.x;
        }
        content = {std::max(content.x, row.x), content.y + row.y};
    }
    return content;
}

Vector2 VerticalLayoutWidget::UpdateAsStretched(std::span<UIWidget* const> children, float width) {
    if (children.empty()) return {};
    // Starting from 1 by 1 keeps the divisions below from meeting a cell of size 0 when the cell
    // comes from the children.
    Vector2 cell = _prefab.BaseObject ? _prefab.BaseObject->GetSize() : Vector2(1);
    if (!_prefab.BaseObject)
        for (const UIWidget* child : children) cell = glm::max(cell, child->GetSize());

    // The cells are scaled so that a whole number of them fills the width.
    const float room = width - static_cast<float>(_padding.GetSize(Layout::Direction::Horizontal));
    const int perRow = std::max(1, ToolkitMath::RoundEven((room + _spacing.x) / (cell.x + _spacing.x)));
    // For a room of 350, cells of 100 and a spacing of 10, 360 / 110 rounds to 3 per row, and the
    // scale is (350 - 20) / 300 = 1.1. Three cells of 110 and two gaps then fill the 350. The
    // spacing itself is not scaled.
    const float scale = (room - static_cast<float>(perRow - 1) * _spacing.x) / (cell.x * static_cast<float>(perRow));
    cell *= scale;
    Vector2 corner{};
    for (int index = 0; UIWidget * child : children) {
        corner = Vector2(index % perRow, index / perRow) * (cell + _spacing);
        // The node is scaled and the widget keeps its dimensions, so Place is given the scaled
        // cell as the size.
        child->GetNode()->SetLocalScale(Vector3(scale));
        Place(*child, corner, cell);
        ++index;
    }
    // The corner is that of the last child, so adding one cell gives the height of all rows.
    return {room, corner.y + cell.y};
}

// The corner is measured rightwards and downwards from inside the padding. Without padding, a
// corner 40 down and a height of 30 put the child's bottom 70 below the top edge, and its pivot
// offset then gives the node's position.
void VerticalLayoutWidget::Place(UIWidget& child, Vector2 corner, Vector2 size) const {
    corner += Vector2(_padding.Left, _padding.Top);
    const Vector2 bottomLeft = LocalBox().At({0, 1}) + Vector2(corner.x, -corner.y - size.y);
    child.GetNode()->SetLocalPosition({bottomLeft + child.PivotOffset() * size, 0});
}

void VerticalLayoutWidget::ResizeAnchoredPanel(UIRect& rect, Vector2 size) {
    if (auto* widget = dynamic_cast<UIWidget*>(&rect))
        widget->SetDimensions(ToolkitMath::Truncate(size.x), ToolkitMath::Truncate(size.y));
    else
        rect.SetRect(0, 0, size.x, size.y);
}

void VerticalLayoutWidget::OnSizeChanged() {
    if (!_arrangedFrom) return;
    const Vector2 corner = LocalBox().At({0, 1});
    // Storing the new corner makes the next change count from here. If the corner goes from y 50
    // to y 70, the children move up by 20.
    const Vector3 shift(corner - *std::exchange(_arrangedFrom, corner), 0);
    for (const UIWidget* child : Children())
        child->GetNode()->SetLocalPosition(child->GetNode()->LocalPosition() + shift);
}

} // namespace Tarvish
