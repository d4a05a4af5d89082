// The major notifications: one at a time, while the others wait. Those without a key count as having the same one.
#pragma once

#include "ui/screens/alarms/AlarmNotifyQueueBase.h"

#include <deque>

namespace Tarvish {

class AlarmNotifyQueue : public AlarmNotifyQueueBase {
    COMPONENT(AlarmNotifyQueue, AlarmNotifyQueueBase)

public:
    bool HasAlarm(const std::string& key) const override;
    void HideAlarm(const std::string& key) override;
    void ClearAlarms() override;

private:
    void Add(AlarmStruct alarm) override;
    void OnUpdate() override;

    /// Where the next notice stands: over a full screen held sideways, whose tabs and fields hold the top-left corner,
    /// at the screen's foot below it, where the tabs' column ends; held upright, over the screen's title bar.
    Vector3 ShownAt() const;
    bool IsCurrent(const std::string& key) const;
    void RemoveWaiting(const std::string& key);

    /// Oldest first, and no two with the same key.
    std::deque<AlarmStruct> _alarmWaiting;
};

} // namespace Tarvish
