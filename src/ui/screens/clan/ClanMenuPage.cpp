/*
 * Lays a page out when it is shown, but only if the size of its widget, cut to whole numbers,
 * differs from the one stored at the last layout.
 */
#include "ui/screens/clan/ClanMenuPage.h"

#include "engine/scene/Node.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanMenuPage, _menu);

UIWidget* ClanMenuPage::Widget() {
    if (!_widget) _widget = GetNode()->Get<UIWidget>();
    return _widget.Get();
}

void ClanMenuPage::OnEnable() {
    Component::OnEnable();
    const UIWidget* widget = Widget();
    if (!widget) return;
    const Vector2 local = widget->LocalSize();
    const Point2 size{static_cast<int>(local.x), static_cast<int>(local.y)};
    // The stored size starts at 0 by 0, so a page enabled while its widget still has no size is
    // not laid out.
    if (size == _size) return;
    _size = size;
    UpdateLayout();
}

void ClanMenuPage::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
}

ClanGroup* ClanMenuPage::Screen() {
    return GetNode()->GetInParents<ClanGroup>();
}

} // namespace Tarvish::UI
