/*
 * Switches the tab between icon with caption and icon alone, and turns its notification mark on or
 * off. The icon's placement is remembered at the first switch and each later one starts from it.
 */
#include "ui/screens/shop/PurchaseTabWidget.h"

#include "core/text/L10N.h"
#include "logic/notification/Notification.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PurchaseTabWidget, _textLabel, _notificationObject, _iconObject);

void PurchaseTabWidget::OnStart() {
    SelectableWidget::OnStart();
    _textLabel->SetText(L10N::T::_("보관함"));
}

void PurchaseTabWidget::SetNotifiation(bool on) {
    _notificationObject->SetColor(Notification::GetTypeColor(NotificationType::Important));
    _notificationObject->GetNode()->SetActive(on);
}

void PurchaseTabWidget::SetMode(bool simple) {
    _simple = simple;
    _textLabel->GetNode()->SetActive(!simple);
    if (!_iconObject) return;
    UIRect* icon = UIUtility::NeededOn<UIRect>(_iconObject.Get(), "to place the tab's icon");
    if (!icon) return;
    // Saved once, before anything is moved. Working on a copy of it lets the captioned mode
    // restore the icon, and keeps repeated calls from shifting it further.
    if (!_iconPlacement) _iconPlacement = icon->GetPlacement();
    RectPlacement placement = *_iconPlacement;
    if (simple) {
        // The icon sits above the caption; alone it goes to the middle of the tab.
        auto& [left, bottom, right, top] = placement.Anchors;
        // Moves both edges by their midpoint, which keeps the height: bottom 10 and top 50 give a
        // lift of 30 and become -20 and 20.
        const int lift = (bottom.Absolute + top.Absolute) / 2;
        bottom.Absolute -= lift;
        top.Absolute -= lift;
        placement.Position.y = 0;
    }
    icon->SetPlacement(placement);
}

} // namespace Tarvish
