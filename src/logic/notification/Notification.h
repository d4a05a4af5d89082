// The logic behind a badge: whether something waits for the player, how much, and how urgently.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"

namespace Tarvish {

ENUM(NotificationType, Normal, Important);

class Notification : public Owner {
public:
    virtual ~Notification() = default;

    virtual int Count() const = 0;
    virtual bool On() const = 0;
    virtual NotificationType GetType() const { return _type; }

    static Color GetTypeColor(NotificationType type) {
        return Color::FromRgb(type == NotificationType::Important ? 0xb82e2e : 0x96999e);
    }

    Event<> Changed;

protected:
    NotificationType _type = NotificationType::Normal;
};

class INotificationable {
public:
    virtual ~INotificationable() = default;
    virtual Notification* GetNotification() = 0;
};

} // namespace Tarvish
