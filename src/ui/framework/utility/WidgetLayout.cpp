/*
 * Computes places for lines and grids of widgets and applies them at once or through a short
 * glide. Both layouts first filter their input with VisibleOf, so hidden and null entries take up
 * no room, then place each widget through MoveTo with its own pivot allowed for. The line
 * overloads differ in how they find the starting point. Grid backgrounds come either from one
 * scaled sprite or from separator sprites drawn out of a pool. Directions are taken to be unit
 * vectors along an axis.
 */
#include "ui/framework/utility/WidgetLayout.h"

#include "engine/math/Scalar.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/tweens/TweenPosition.h"

namespace Tarvish::UIUtility {

namespace {

constexpr float GlideSeconds = 0.2f;
constexpr Vector2 Middle{0.5f, 0.5f};

std::vector<UIWidget*> VisibleOf(const WidgetList& widgets) {
    std::vector<UIWidget*> visible;
    std::ranges::copy_if(widgets.Items, std::back_inserter(visible), IsVisibleWidget);
    return visible;
}

void MoveTo(Node& node, Vector2 position, bool instant) {
    // An inactive node goes straight to its place even when a glide was asked for.
    if (!instant && node.IsActive()) {
        TweenPosition::Begin(&node, GlideSeconds, Vector3(position, 0));
        return;
    }
    // A glide still under way from an earlier call would carry the node off from the place set
    // next.
    if (auto* glide = node.Get<TweenPosition>()) glide->SetEnabled(false);
    node.SetLocalPosition({position, 0});
}

void PlaceSeparators(const GridLayout& layout, Vector2 start, Vector2 corner, float colSize, int rows) {
    ListObjectPool<>* pool = layout.Spliter;
    if (!pool || !pool->BaseObject) return;
    const UIWidget* original = NeededOn<UIWidget>(pool->BaseObject.Get(), "to draw the grid's separators with");
    if (!original) return;
    const float thickness = GetSize(original->LocalSize(), layout.Direction);
    const glm::ivec2 size =
        layout.Direction.x == 0 ? Vector2(layout.Breadth, thickness) : Vector2(thickness, layout.Breadth);

    // Three rows have two gaps. An empty grid would give minus one, so the count is held at zero.
    pool->Set(std::max(0, rows - 1));
    for (int gap = 0; gap < pool->Count(); ++gap) {
        UIWidget& separator = *GetWidget((*pool)[gap]);
        // Halfway through the margin after a row: with rows of 50 and a margin of 10, the
        // separators start at 55 and 115.
        const float along = (gap + 1) * (colSize + layout.ColMargin) - layout.ColMargin * 0.5f;
        separator.SetDimensions(size.x, size.y);
        SetPosition(separator, start + layout.Direction * along, corner);
    }
}

void DrawLines(const Separators& separators, Vector2 origin, Vector2 size, Vector2 gridSize, int axis) {
    // A cell size of zero or less draws no lines on this axis, and would otherwise be a divisor
    // below.
    if (gridSize[axis] <= 0) return;
    const UISprite& original = *separators.List->BaseObject;
    const Vector2 picture = original.IsValid() ? Vector2(original.GetAtlasSprite()->FullSize()) * original.PixelSize()
                                               : original.LocalSize();
    // The picture may lie or stand; its longer side is taken to run along the line.
    const bool liesFlat = picture.x >= picture.y;
    const int thickness = separators.Size.value_or(RoundToInt(std::min(picture.x, picture.y)));
    const int length = static_cast<int>(size[1 - axis]);
    const bool upright = axis == 0;
    // The picture is turned only when its lie differs from the line's: a flat one by 90 degrees
    // for an upright line, a standing one by -90 for a flat line.
    const float turn = upright == liesFlat ? (liesFlat ? 90 : -90) : 0;

    const int first = (upright ? separators.Left : separators.Bottom) ? 0 : 1;
    const int last = RoundToInt(size[axis] / gridSize[axis]) - ((upright ? separators.Right : separators.Top) ? 0 : 1);
    for (int index = first; index <= last; ++index) {
        UISprite& line = *separators.List->GetNext();
        Vector2 position = origin;
        position[axis] += index * gridSize[axis];
        line.SetDimensions(liesFlat ? length : thickness, liesFlat ? thickness : length);
        // The pivot is the end from which the line grows. After the turn it runs upwards or to the
        // right: a flat picture turned by 90 degrees has its left end at the bottom.
        line.SetRawPivot(liesFlat ? Pivot::Left : Pivot::Bottom);
        line.GetNode()->SetLocalRotation(FromEuler({0, 0, turn}));
        line.GetNode()->SetLocalPosition({position, 0});
    }
}

} // namespace

float WidgetsReposition(const WidgetList& widgets, Vector2 direction, Vector2 basePos, float margin, float pivot,
                        bool instant) {
    const std::vector<UIWidget*> visible = VisibleOf(widgets);
    // Starts one margin short, because the sum adds a margin after each widget: sizes of 30 and 50
    // with a margin of 10 give -10 + 40 + 60 = 90. With nothing visible, the clamp below turns the
    // leftover into 0.
    float length = -margin;
    for (const UIWidget* widget : visible) length += GetSize(widget->LocalSize(), direction) + margin;
    length = std::max(length, 0.0f);

    // The edge that faces the start of the line: for the direction (0, -1) it is (0.5, 1), the
    // middle of the top.
    const Vector2 nearEdge = Middle - direction * 0.5f;
    Vector2 position = basePos - direction * length * pivot;
    for (const UIWidget* widget : visible) {
        MoveTo(*widget->GetNode(), position - GetLocalPosition(*widget, nearEdge), instant);
        position += direction * (GetSize(widget->LocalSize(), direction) + margin);
    }
    return length;
}

float WidgetsReposition(const WidgetList& widgets, const UIWidget& container, Vector2 direction, float margin,
                        float pivot, bool instant) {
    const Vector2 start = GetLocalPosition(container, Middle - direction * 0.5f);
    return WidgetsReposition(widgets, direction, start, margin, pivot, instant);
}

float WidgetsReposition(const WidgetList& widgets, Vector2 direction, float margin, bool instant) {
    // The first entry sets the starting point even when it is not visible itself.
    if (widgets.Items.empty() || !widgets.Items.front()) return 0;
    const Vector2 start = GetPosition(*widgets.Items.front(), Middle - direction * 0.5f);
    return WidgetsReposition(widgets, direction, start, margin, 0, instant);
}

GridResult WidgetsGridReposition(const WidgetList& nodes, const GridLayout& layout) {
    const Vector2 along = layout.Direction;
    // A direction off the axes gives an empty result and moves nothing, as does a cell with no
    // size across it, tested below.
    if (std::abs(along.x) != 1 && std::abs(along.y) != 1) return {};
    const Vector2 across = along.x != 0 ? Vector2(0, -1) : Vector2(1, 0);
    // For the direction (0, -1), across is (1, 0) and the corner is (0, 1): the first cell lies at
    // the top left.
    const Vector2 corner = Middle - (along + across) * 0.5f;
    const float baseRowSize = GetSize(layout.BaseNodeSize, across);
    if (baseRowSize <= 0) return {};

    const std::vector<UIWidget*> visible = VisibleOf(nodes);
    const int count = static_cast<int>(visible.size());
    // A row of n cells has n - 1 margins, hence the margin added to the breadth. A breadth of 350
    // with cells of 100 and a margin of 10 gives 360 / 110, rounded to 3, and a scale of 330 / 300
    // = 1.1.
    int perRow = std::max(1, RoundToInt((layout.Breadth + layout.RowMargin) / (baseRowSize + layout.RowMargin)));
    const auto scaleFor = [&](int cells) {
        return (layout.Breadth - (cells - 1) * layout.RowMargin) / (baseRowSize * cells);
    };
    // Each added cell makes them all smaller. The second test ends the loop before the margins use
    // up the breadth and the scale drops to zero or below.
    if (layout.Length)
        while (GetSize(layout.BaseNodeSize, along) * scaleFor(perRow) > *layout.Length && scaleFor(perRow + 1) > 0)
            ++perRow;
    const float scale = scaleFor(perRow);
    // Rounds up: 7 widgets at 3 a row need 3 rows.
    const int rows = (count + perRow - 1) / perRow;

    // With too few widgets for one row, RowItemCount falls to their number, but the scale remains
    // that of a full row, so the cells are not blown up.
    GridResult grid{{}, std::min(perRow, count), baseRowSize * scale, GetSize(layout.BaseNodeSize, along) * scale};
    const Vector2 cellStep = across * (grid.RowSize + layout.RowMargin);
    const Vector2 rowStep = along * (grid.ColSize + layout.ColMargin);
    if (count > 0) {
        // Each step carries a margin, so the one after the last cell and the last row is taken off
        // again.
        grid.Size = glm::abs(cellStep * float(grid.RowItemCount) - across * layout.RowMargin + rowStep * float(rows) -
                             along * layout.ColMargin);
    }

    // Moves the chosen point of the grid onto BasePos: a pivot of (0.5, 1) with the corner (0, 1)
    // shifts a grid 300 wide by -150.
    const Vector2 start = layout.BasePos + grid.Size * (corner - layout.Pivot.value_or(corner));
    const Vector2 cell = glm::abs(across * grid.RowSize + along * grid.ColSize);
    for (int index = 0; index < count; ++index) {
        const int row = index / grid.RowItemCount;
        // The empty places of this row, above zero in the last one alone: 7 widgets at 3 a row
        // leave 2, and a RowPivot of 0.5 then shifts that row by one column.
        const int missing = std::max(0, grid.RowItemCount * (row + 1) - count);
        const float column = index % grid.RowItemCount + missing * layout.RowPivot;
        // Leads from the cell's starting corner to where the widget's own pivot falls in it, since
        // the node is placed by that pivot.
        const Vector2 inCell = cell * (visible[index]->PivotOffset() - corner);
        visible[index]->GetNode()->SetLocalScale(Vector3(scale));
        MoveTo(*visible[index]->GetNode(), start + cellStep * column + rowStep * float(row) + inCell, layout.Instant);
    }
    PlaceSeparators(layout, start, corner, grid.ColSize, rows);
    return grid;
}

void MakeGridBackground(Vector2 position, Vector2 pivot, Vector2 size, Vector2 gridSize, UISprite& sprite) {
    const UISpriteData* data = sprite.GetAtlasSprite();
    if (!data || gridSize.x <= 0 || gridSize.y <= 0) return;
    // Makes one copy of the picture as large as one cell. A picture 50 wide, at a pixel size of 1,
    // gets the scale 2 for cells of 100; an area of 300 then becomes 150 unscaled, which is three
    // copies.
    const Vector2 scale = gridSize / (Vector2(data->Width, data->Height) * sprite.PixelSize());
    const glm::ivec2 unscaled = size / scale;
    sprite.SetDimensions(unscaled.x, unscaled.y);
    sprite.GetNode()->SetLocalScale({scale, 1});
    // The pivot's offset is measured before scaling, so it is multiplied by the scale to match the
    // parent's space.
    sprite.GetNode()->SetLocalPosition({position - GetLocalPosition(sprite, pivot) * scale, 0});
}

void MakeGridBackground(Vector2 position, Vector2 pivot, Vector2 size, Vector2 gridSize, const Separators& separators) {
    if (!separators.List || !separators.List->BaseObject) return;
    // Both axes draw from the same load, so it opens before the first line and closes after the
    // last.
    separators.List->BeginLoad();
    for (const int axis : {0, 1}) DrawLines(separators, position - pivot * size, size, gridSize, axis);
    separators.List->EndLoad();
}

} // namespace Tarvish::UIUtility
