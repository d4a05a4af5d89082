// Lays its items out with one of two rect layouts, for landscape and for portrait.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/screens/IScreenResizeReceiver.h"
#include "ui/toolkit/layout/RectLayout.h"

namespace Tarvish {

class RectLayoutComponent : public Component, public IScreenResizeReceiver, public virtual ILayoutCompatible {
    COMPONENT(RectLayoutComponent, Component)

public:
    UIWidget* ParentWidget() { return GetCurrentLayout().GetParentWidget(); }
    Vector2 UpdateLayout() { return UpdateLayout({}, {}); }
    Vector2 UpdateLayout(std::optional<float> width, std::optional<float> height) override;
    /// Lays out again whenever the parent widget changes its size, as it does from its first enabling on.
    void UpdateOnSizeChange();

    /// `item` is a widget or an index.
    template <class Item>
    void AddCompatible(Item item, const RectLayout::CompatibleDelegate& measure) {
        _landscape.AddCompatible(item, measure);
        _portrait.AddCompatible(item, measure);
    }

    void OnChangeScreenSize() override;

private:
    void OnEnable() override;
    RectLayout& GetCurrentLayout();
    void FollowParentSize(UIWidget& parent);

    /// Lay out whenever enabled, and whenever the screen changes its size.
    bool _onEnable = false;
    bool _isRoot = false;
    RectLayout _landscape;
    /// If it has no items, the landscape layout serves in portrait too.
    RectLayout _portrait;
    bool _isAddedChangedEvent = false;
};

} // namespace Tarvish
