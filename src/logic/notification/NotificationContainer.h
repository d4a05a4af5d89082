// A notification that is the sum of others, and as urgent as the most urgent of them that is on.
#pragma once

#include "logic/notification/Notification.h"

namespace Tarvish {

class Notification::Container : public Notification {
public:
    int Count() const override;
    NotificationType GetType() const override;
    void Refresh() override;

    /// Null is ignored, and so is a child that it has already.
    void AddChild(Notification* child);
    void AddChildOf(INotificationable* holder) { AddChild(holder ? holder->GetNotification() : nullptr); }
    void ClearChild();

private:
    std::vector<Ref<Notification>> _children;
};

} // namespace Tarvish
