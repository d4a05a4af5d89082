// A notification that is a number.
#pragma once

#include "logic/notification/Notification.h"

#include <utility>

namespace Tarvish {

// Callers set the number, and each link above picks it up through the count that it reads anew.
class Notification::Countable : public Notification {
public:
    explicit Countable(NotificationType type = NotificationType::Normal, View view = View::Count) {
        _type = type;
        ViewType = view;
    }

    int Count() const override { return _count; }
    void SetCount(int count) {
        // Announces only a real change: setting 2 over 2 raises nothing. The new count is stored
        // first, so listeners and parents already read it.
        if (std::exchange(_count, count) != count) OnChanged();
    }

private:
    int _count = 0;
};

} // namespace Tarvish
