// The minor notifications: all at once in a stack, whose newest is at its foot and whose oldest give way at its top.
#pragma once

#include "ui/screens/alarms/AlarmNotifyQueueBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <deque>

namespace Tarvish {

class AlarmScrollNotifyQueue : public AlarmNotifyQueueBase {
    COMPONENT(AlarmScrollNotifyQueue, AlarmNotifyQueueBase)

public:
    // These three leave alone what has not been shown yet.
    bool HasAlarm(const std::string& key) const override { return FindShown(key) != nullptr; }
    void HideAlarm(const std::string& key) override;
    void ClearAlarms() override;

    /// The stack may be as tall as this node's widget.
    void RefreshVisibleHeight();

private:
    void Add(AlarmStruct alarm) override;
    void OnAwake() override;
    void OnStart() override { RefreshVisibleHeight(); }
    void OnUpdate() override;

    AlarmNotifyWidget* FindShown(const std::string& key) const;
    void ShowNext();
    /// Where the newest notice stands: over a full screen held sideways, whose cards and fields hold the middle of its
    /// left side, no higher than `_fullscreenFoot` over the screen's foot, below them; over any full screen, low
    /// enough that the stack covers none of its controls.
    Vector3 ShownAt() const;
    /// The height of the visible boxes with their gaps, as far as the stack may rise.
    float StackHeight() const;
    void RecycleHidden();
    void LayOut();

    int _margin = 10;
    /// Over a full screen the stack's foot stands no higher than this over the screen's; below 0, where it always does.
    float _fullscreenFoot = -1;

    int _visibleHeight = 0;
    std::deque<AlarmStruct> _alarmQueue;
    /// Oldest first.
    ListObjectPool<AlarmNotifyWidget> _alarmWidgets;
};

} // namespace Tarvish
