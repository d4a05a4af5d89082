/*
 * Registers itself with the manager while enabled, and has the cached area dropped when the widget
 * changes or its visibility flips.
 */
#include "ui/framework/display/ScreenAreaMask.h"

#include "ui/framework/display/ScreenAreaManager.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ScreenAreaMask, _border, _bubblesOnly);

UIWidget* ScreenAreaMask::Widget() const {
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return _widget;
}

void ScreenAreaMask::OnStart() {
    if (Widget()) Widget()->OnChange.Add(this, [] { ScreenAreaManager::Instance()->SetDirty(); });
}

void ScreenAreaMask::OnEnable() {
    ScreenAreaManager::Instance()->Add(this);
}

void ScreenAreaMask::OnDisable() {
    // At shutdown the manager may be gone first, and there is then no list to leave.
    if (ScreenAreaManager::HasInstance()) ScreenAreaManager::Instance()->Remove(this);
}

void ScreenAreaMask::OnUpdate() {
    const bool visible = Widget() && Widget()->IsVisible();
    // The exchange stores the new state and yields the old one, so the area is dropped on a flip
    // and not in every frame.
    if (std::exchange(_isVisible, visible) != visible) ScreenAreaManager::Instance()->SetDirty();
}

} // namespace Tarvish
