// A widget that arranges its children in rows from top to bottom: flowing, or as a grid stretched over its width.
#pragma once

#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/layout/ILayoutCompatible.h"
#include "ui/toolkit/layout/RectLayoutArguments.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace Tarvish {

class VerticalLayoutWidget : public UIWidget, public virtual ILayoutCompatible {
    COMPONENT(VerticalLayoutWidget, UIWidget)

public:
    NESTED_ENUM(ChildAlignment, LeftTop, CenterTop, RightTop);

    /// Lays the children out and resizes as the template asks; returns the size of the content.
    Vector2 UpdateLayout();
    /// Lays out at that width, and resizes only a fittee.
    Vector2 UpdateLayout(std::optional<float> width, std::optional<float> height) override;

    /// Shows one copy of the prefab for each item, and calls `initialize(item, widget, index)` with the widget as a
    /// `T*`. Throws when there is no prefab.
    template <class T, std::ranges::range Items, class Initializer>
    void SetGrids(const Items& items, Initializer initialize) {
        if (!_prefab.BaseObject) throw std::logic_error("VerticalLayoutWidget has no prefab for its ListObjectPool");
        _prefab.BeginLoad();
        for (int index = 0; const auto& item : items) initialize(item, dynamic_cast<T*>(_prefab.GetNext()), index++);
        _prefab.EndLoad();
    }

    /// Calls `update(widget, index)` for every child, as a `T*`.
    template <class T, class Updater>
    void UpdateWidget(Updater update) {
        for (int index = 0; UIWidget * child : Children()) update(dynamic_cast<T*>(child), index++);
    }

protected:
    /// The children keep their places from the top-left corner.
    void OnSizeChanged() override;

private:
    /// The copies in use, or without a prefab the active child widgets.
    std::vector<UIWidget*> Children() const;
    float ProperWidth() const;
    Vector2 Arrange(float width);
    Vector2 UpdateAsAligned(std::span<UIWidget* const> children, float width);
    Vector2 UpdateAsStretched(std::span<UIWidget* const> children, float width);
    /// `corner` is measured rightwards and downwards from this widget's top-left corner.
    void Place(UIWidget& child, Vector2 corner, Vector2 size) const;
    void ResizeAnchoredPanel(UIRect& rect, Vector2 size);

    /// What is resized to the content; none means this widget.
    Ref<UIRect> _contentSizeFittee;
    ListObjectPool<UIWidget> _prefab;
    Layout::Side _padding;
    Vector2 _spacing{};
    ChildAlignment _childAlignment = ChildAlignment::LeftTop;
    bool _childForceExpandWidth = false;
    bool _resizeWidgetWidth = false;
    int _maxWidthWhenResize = 0;
    bool _resizeWidgetHeight = false;
    std::optional<Vector2> _arrangedFrom;
};

} // namespace Tarvish
