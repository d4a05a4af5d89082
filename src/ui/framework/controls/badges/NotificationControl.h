// Binds a badge, a dot or a count, to a notification.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class CountableNotificationLabel;
class INotificationable;
class Notification;
class UISprite;

class NotificationControl : public Component {
    COMPONENT(NotificationControl, Component)

public:
    /// Null shows nothing.
    void SetNotification(Notification* notification);
    void SetNotificationOf(INotificationable* holder);

private:
    void OnEnable() override { Refresh(); }
    void Refresh();

    Ref<UISprite> _sprite;
    /// The dot takes the colour of the notification's type.
    bool _applyColor = true;
    /// If set, it is used instead of the dot.
    Ref<CountableNotificationLabel> _countable;
    Ref<Notification> _notification;
};

} // namespace Tarvish
