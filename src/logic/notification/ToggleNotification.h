// A notification that is on or off. With a key it is remembered on the device: Refresh takes that state.
#pragma once

#include "logic/notification/Notification.h"

#include <string>

namespace Tarvish {

class Notification::Toggle : public Notification {
public:
    explicit Toggle(NotificationType type = NotificationType::Normal, std::string key = {});

    int Count() const override { return _on ? 1 : 0; }
    void SetOn(bool on);
    /// How urgently it asks, for a badge whose urgency follows what waits.
    void SetType(NotificationType type);
    void Refresh() override;

private:
    std::string _key;
    bool _on = false;
};

} // namespace Tarvish
