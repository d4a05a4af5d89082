/*
 * Notes where the template box stands before switching it off, and gives an incoming alarm's
 * portrait the shared mask before the derived queue's Add takes the alarm.
 */
#include "ui/screens/alarms/AlarmNotifyQueueBase.h"

#include "engine/render/Texture.h"
#include "ui/screens/alarms/AlarmNotifyWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(AlarmNotifyQueueBase, _baseAlarmWidget, _portraitMask);

void AlarmNotifyQueueBase::OnAwake() {
    _pos = _baseAlarmWidget->GetNode()->LocalPosition();
    _baseAlarmWidget->GetNode()->SetActive(false);
}

void AlarmNotifyQueueBase::ShowAlarm(AlarmStruct alarm) {
    if (alarm.Portrait) alarm.Portrait->Mask = _portraitMask;
    Add(std::move(alarm));
}

} // namespace Tarvish
