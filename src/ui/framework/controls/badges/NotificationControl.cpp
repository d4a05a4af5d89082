/*
 * Shows a notification's state as a dot or, where a count label is set, as a number, and redraws
 * on the notification's Changed event.
 */
#include "ui/framework/controls/badges/NotificationControl.h"

#include "logic/notification/Notification.h"
#include "ui/framework/controls/badges/CountableNotificationLabel.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(NotificationControl, _sprite, _applyColor, _countable);

void NotificationControl::SetNotification(Notification* notification) {
    // Unsubscribes from the old notification first, so that the badge follows one source and
    // binding the same one twice does not refresh it twice.
    if (_notification) _notification->Changed.RemoveAll(this);
    _notification = notification;
    if (notification) notification->Changed.Add(this, &NotificationControl::Refresh);
    Refresh();
}

void NotificationControl::SetNotificationOf(INotificationable* holder) {
    SetNotification(holder ? holder->GetNotification() : nullptr);
}

void NotificationControl::Refresh() {
    if (_countable) return _countable->Set(_notification ? _notification->Count() : 0);
    const bool on = _notification && _notification->On();
    UIExtension::Show(_sprite, on);
    if (on && _sprite && _applyColor) _sprite->SetColor(Notification::GetTypeColor(_notification->GetType()));
}

} // namespace Tarvish
