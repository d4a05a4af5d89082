// The major notifications: one at a time, while the others wait. Those without a key count as having the same one.
#pragma once

#include "engine/math/Bounds.h"
#include "ui/screens/alarms/AlarmNotifyQueueBase.h"

#include <deque>
#include <optional>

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
    /// at the screen's foot below it, where the tabs' column ends; held upright, in the screen's title bar beside its
    /// title.
    Vector3 ShownAt() const;
    /// How far a notice that would stand `shown` moves to stand in the title bar of the screen upright, right of its
    /// title and against its close button.
    Vector3 InTitleBar(const Bounds& shown, const Bounds& whole) const;
    /// A popup that asks the player something stands over the place of the notice that shows or comes next: banners
    /// stand under popups, and it would show half hidden behind the card. It waits, or goes under, as under the menu.
    bool PopupOverPlace() const;
    bool IsCurrent(const std::string& key) const;
    void RemoveWaiting(const std::string& key);
    /// Takes the shown notice off the screen while the menu or a popup covers its place; its time runs on meanwhile.
    void PutUnder();
    /// Brings back the one under the menu if it has time left, else lets it go. True when it shows again.
    bool BringBackFromUnder();

    /// Oldest first, and no two with the same key.
    std::deque<AlarmStruct> _alarmWaiting;
    /// What the box shows, while it does.
    std::optional<AlarmStruct> _shown;
    /// The one that stood when the menu opened, and the moment its time ends.
    std::optional<AlarmStruct> _under;
    double _underUntil = 0;
};

} // namespace Tarvish
