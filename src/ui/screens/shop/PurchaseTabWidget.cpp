#include "ui/screens/shop/PurchaseTabWidget.h"

#include "core/text/L10N.h"
#include "logic/notification/Notification.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(PurchaseTabWidget, _textLabel, _notificationObject);

void PurchaseTabWidget::OnStart() {
    SelectableWidget::OnStart();
    _textLabel->SetText(L10N::T::_("보관함"));
}

void PurchaseTabWidget::SetNotifiation(bool on) {
    _notificationObject->SetColor(Notification::GetTypeColor(NotificationType::Important));
    _notificationObject->GetNode()->SetActive(on);
}

} // namespace Tarvish
