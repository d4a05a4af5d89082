// A tab, which may carry a badge.
#pragma once

#include "logic/notification/Notification.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class UISprite;

class TabWidget : public SelectableWidget {
    COMPONENT(TabWidget, SelectableWidget)

public:
    void NotificationOn(bool on, NotificationType type = NotificationType::Normal);

private:
    Ref<UISprite> _notification;
};

} // namespace Tarvish
