// A field of a component that lines widgets up inside their common parent, by lengths, ratios and weights.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "ui/toolkit/layout/ILayoutCompatible.h"
#include "ui/toolkit/layout/RectLayoutArguments.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <vector>

namespace Tarvish {

/// `<layout direction="vertical" height="0" gap="8" padding="16" items="Title auto 100%; Body auto 100%"/>`
class RectLayout : public Owner {
public:
    using ICompatible = ILayoutCompatible;
    using CompatibleDelegate = Callback<Vector2(std::optional<float> width, std::optional<float> height)>;

    struct WidgetItem : Layout::RectArgument {
        /// Without one the item is a spacer. One that is disabled or inactive takes no room.
        Ref<UIWidget> Widget;
        /// Asked before the widget's own ILayoutCompatible; the last answer counts.
        std::vector<CompatibleDelegate> Callbacks;

        FIELDS(Widget, Size, Breadth, Keyed("align", PositionType), Depth, Spacing, Padding)
    };

    /// While set, layouts only measure.
    static inline bool DontResizeItems = false;

    Layout::Direction Direction = Layout::Direction::Horizontal;
    /// Where the content stands in a parent that is larger.
    Tarvish::Pivot Pivot = Pivot::TopLeft;
    /// When set, the parent gets this size (0 is the content's), unless it is anchored on both sides.
    std::optional<float> Width;
    std::optional<float> Height;
    /// Between the shown items of a group, and around them all.
    float Gap = 0;
    Layout::Side Padding;
    std::vector<WidgetItem> Items;

    bool HasItems() const { return !Items.empty(); }
    /// On the parent node of the first item that has a widget.
    UIWidget* GetParentWidget() const;
    /// Sizes and places the items and sizes the parent; returns the parent's size.
    Vector2 UpdateLayout(std::optional<float> width = {}, std::optional<float> height = {});
    void AddCompatible(const UIWidget* widget, CompatibleDelegate callback);
    void AddCompatible(int index, CompatibleDelegate callback);
    /// Lays out whenever the parent's size changes, and then calls back. Only the first call counts.
    void UpdateOnSizeChange(Callback<> onPostUpdate = {});
    /// Whether the last layout was made in the room that the parent gives now.
    bool IsLaidOutInCurrentRoom() const { return GivenSize(GetParentWidget()) == _laidOutIn; }

    FIELDS(Direction, Pivot, Width, Height, Gap, Padding, Items)

private:
    std::vector<Layout::RectArgument> GetLayoutRects(const Layout::LayoutArgument& layout) const;
    Vector2 GivenSize(const UIWidget* parent) const;

    bool _watchesSize = false;
    // The room that the items were last laid out in, which a change of the parent's size is told against.
    Vector2 _laidOutIn{};
};

} // namespace Tarvish
