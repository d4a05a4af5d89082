// The logic behind a badge: whether something waits for the player, how much, and how urgently.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"

#include <vector>

namespace Tarvish {

ENUM(NotificationType, Normal, Important);

/// Features own the leaves, Countable and Toggle; a Container sums those linked to it. Links own nothing.
class Notification : public Owner {
public:
    class Container;
    class Countable;
    class Toggle;
    /// Drawn as a dot or as a number.
    enum class View { Toggle, Count };

    virtual ~Notification();

    virtual int Count() const = 0;
    virtual bool On() const { return Count() > 0; }
    virtual NotificationType GetType() const { return _type; }
    /// Takes the state that is stored on the device, if there is any.
    virtual void Refresh() {}

    /// Between these two nothing is announced; then once, if the count or the type differs. They do not nest.
    void BeginSetting();
    void EndSetting();

    static Color GetTypeColor(NotificationType type) {
        return Color::FromRgb(type == NotificationType::Important ? 0xb82e2e : 0x96999e);
    }

    Event<> Changed;
    View ViewType = View::Toggle;

protected:
    void OnChanged();

    NotificationType _type = NotificationType::Normal;

private:
    std::vector<Ref<Notification>> _parents;
    bool _ignoreOnChanged = false;
    int _prevCount = 0;
    NotificationType _prevType = NotificationType::Normal;
};

class INotificationable {
public:
    virtual ~INotificationable() = default;
    virtual Notification* GetNotification() = 0;
};

} // namespace Tarvish
