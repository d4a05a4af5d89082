/*
 * Turns the shown items into plain arguments, lets RectLayoutCalculator work out their rectangles,
 * and then sizes the parent and puts the widgets in place. UpdateLayout drives this: the room
 * comes from its arguments or else from GivenSize, padding is taken off before the calculation and
 * added back after it. UpdateOnSizeChange repeats the layout when the parent's size differs from
 * _laidOutIn, the room of the last one.
 */
#include "ui/toolkit/layout/RectLayout.h"

#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/layout/RectLayoutCalculator.h"

namespace Tarvish {
namespace {

bool IsShown(const RectLayout::WidgetItem& item) {
    return !item.Widget || (item.Widget->IsEnabled() && item.Widget->GetNode()->IsActiveSelf());
}

// The delegate keeps a reference to the item, so it must not outlive the item's place in Items. An
// empty delegate means that nobody has to be asked, and the widget's present size can serve
// instead.
Layout::CompatibleDelegate GetCompatible(const RectLayout::WidgetItem& item) {
    ILayoutCompatible* own = item.Widget ? item.Widget->GetNode()->Get<ILayoutCompatible>() : nullptr;
    if (!own && item.Callbacks.empty()) return {};
    return [&item, own](std::optional<float> width, std::optional<float> height) {
        Vector2 size{};
        for (const auto& callback : item.Callbacks) size = callback(width, height);
        return own ? own->UpdateLayout(width, height) : size;
    };
}

void TakeOwnLength(Layout::ItemArgument& size, float length) {
    constexpr float Unset = 0.0001f;
    if (size.Type == Layout::ItemType::Pixel && std::abs(size.Value) < Unset) size.Value = length;
}

// True for the first item of a group, which gets no gap before it. With depths 0, 1, 1, 0 the gap
// goes before the third and the fourth item.
bool StartsGroup(const std::vector<Layout::RectArgument>& before, int depth) {
    return before.empty() || before.back().Depth < depth;
}

void Resize(UIWidget& widget, Vector2 size) {
    widget.SetDimensions(ToolkitMath::Truncate(size.x), ToolkitMath::Truncate(size.y));
}

} // namespace

UIWidget* RectLayout::GetParentWidget() const {
    const auto first = std::ranges::find_if(Items, [](const WidgetItem& item) { return item.Widget.Get(); });
    const Node* parent = first == Items.end() ? nullptr : first->Widget->GetNode()->Parent();
    return parent ? parent->Get<UIWidget>() : nullptr;
}

// A Width or Height of 0 is passed on as 0, which asks for the content's size. Without a parent,
// an unset length does the same.
Vector2 RectLayout::GivenSize(const UIWidget* parent) const {
    if (!parent) return {Width.value_or(0), Height.value_or(0)};
    const bool heldWidth = parent->LeftAnchor.HasTarget() && parent->RightAnchor.HasTarget();
    const bool heldHeight = parent->BottomAnchor.HasTarget() && parent->TopAnchor.HasTarget();
    return {Width && !heldWidth ? *Width : parent->GetWidth(), Height && !heldHeight ? *Height : parent->GetHeight()};
}

std::vector<Layout::RectArgument> RectLayout::GetLayoutRects(const Layout::LayoutArgument& layout) const {
    std::vector<Layout::RectArgument> rects;
    for (const WidgetItem& item : Items) {
        if (!IsShown(item)) continue;
        Layout::RectArgument rect = item;
        rect.Compatible = GetCompatible(item);
        if (item.Widget && !rect.Compatible) {
            const int along = layout.DirectionAt(item.Depth) == Layout::Direction::Horizontal ? 0 : 1;
            TakeOwnLength(rect.Size, item.Widget->GetSize()[along]);
            TakeOwnLength(rect.Breadth, item.Widget->GetSize()[1 - along]);
        }
        if (!StartsGroup(rects, item.Depth)) rect.Spacing.Begin += Gap;
        rects.push_back(std::move(rect));
    }
    return rects;
}

Vector2 RectLayout::UpdateLayout(std::optional<float> width, std::optional<float> height) {
    UIWidget* parent = GetParentWidget();
    const Vector2 own = GivenSize(parent);
    const Vector2 given(width.value_or(own.x), height.value_or(own.y));
    const Vector2 padding(Padding.GetSize(Layout::Direction::Horizontal), Padding.GetSize(Layout::Direction::Vertical));
    // 0 must stay 0, since it means fitting the content. Any other room is kept at 1 or more, so
    // that padding cannot turn it into 0 by accident: 20 with a padding of 32 gives 1, not -12.
    const auto inside = [&](int axis) { return given[axis] == 0 ? 0 : std::max(1.f, given[axis] - padding[axis]); };
    const Layout::LayoutArgument layout{inside(0), inside(1), Direction};

    // Filtered by the same test as GetLayoutRects and in the same order, so that an index into the
    // result's rectangles is also an index into this list.
    std::vector<const WidgetItem*> shown;
    for (const WidgetItem& item : Items)
        if (IsShown(item)) shown.push_back(&item);
    auto rects = GetLayoutRects(layout);
    const auto result = RectLayoutCalculator::CalcLayout(layout, rects);
    const Vector2 parentSize = shown.empty() ? Vector2() : result.ParentSize + padding;
    // The items' callbacks have been asked by now, even when only measuring, but this layout has
    // neither resized nor moved a widget, and _laidOutIn still describes the last real one.
    if (DontResizeItems) return parentSize;
    _laidOutIn = given;

    if (parent) Resize(*parent, parentSize);
    // Read after the parent has its new size, because the items are placed relative to its box.
    const Vector2 center = parent ? parent->LocalBox().Center() : Vector2();
    const Vector2 corner = center - parentSize / 2.f + Vector2(Padding.Left, Padding.Bottom);
    const Vector2 slack = result.ParentSize - result.ContentsSize;
    // The rectangles hang below their origin, so the content's height is added to get from its
    // bottom to its top. With a room 200 high, content 120 high and a pivot offset of 1 in y, the
    // slack of 80 plus 120 puts the top at 200 above the corner.
    const Vector2 topLeft = corner + slack * PivotOffsetOf(Pivot) + Vector2(0, result.ContentsSize.y);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        UIWidget* widget = shown[index]->Widget;
        if (!widget) continue;
        const Rect& rect = result.Rects[index];
        Resize(*widget, rect.Size());
        widget->GetNode()->SetLocalPosition({topLeft + rect.Min() + widget->PivotOffset() * rect.Size(), 0});
    }
    return parentSize;
}

void RectLayout::AddCompatible(const UIWidget* widget, CompatibleDelegate callback) {
    // If no item has the widget, the index equals the size of Items, and the overload below
    // ignores it.
    const auto item =
        std::ranges::find_if(Items, [widget](const WidgetItem& candidate) { return candidate.Widget.Get() == widget; });
    AddCompatible(static_cast<int>(item - Items.begin()), std::move(callback));
}

void RectLayout::AddCompatible(int index, CompatibleDelegate callback) {
    if (index >= 0 && index < std::ssize(Items))
        Items[static_cast<std::size_t>(index)].Callbacks.push_back(std::move(callback));
}

void RectLayout::UpdateOnSizeChange(Callback<> onPostUpdate) {
    UIWidget* parent = GetParentWidget();
    if (std::exchange(_watchesSize, true) || !parent) return;
    // Told against the room of the last layout, not the last size seen: a layout made while the parent's anchors
    // still held another room (a screen opened again before they settle) is made again once they hand back the old
    // size.
    parent->AddOnChange(this, [this, parent, onPostUpdate] {
        const Vector2 size = parent->LocalSize();
        // UpdateLayout stores the size it is given, so a further notice of the same size ends
        // here.
        if (size == _laidOutIn) return;
        UpdateLayout(size.x, size.y);
        onPostUpdate();
    });
}

} // namespace Tarvish
