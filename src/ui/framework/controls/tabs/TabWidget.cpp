#include "ui/framework/controls/tabs/TabWidget.h"

#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(TabWidget, _notification);

void TabWidget::NotificationOn(bool on, NotificationType type) {
    UIExtension::Show(_notification, on);
    if (on && _notification) _notification->SetColor(Notification::GetTypeColor(type));
}

} // namespace Tarvish
