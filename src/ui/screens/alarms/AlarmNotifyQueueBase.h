// What the major and the minor queue of notifications have in common.
#pragma once

#include "engine/scene/Component.h"
#include "ui/screens/alarms/AlarmStruct.h"

namespace Tarvish {

class AlarmNotifyWidget;

class AlarmNotifyQueueBase : public Component {
    COMPONENT(AlarmNotifyQueueBase, Component)

public:
    void ShowAlarm(AlarmStruct alarm);
    /// Never for an empty key.
    virtual bool HasAlarm(const std::string& key) const = 0;
    virtual void HideAlarm(const std::string& key) = 0;
    virtual void ClearAlarms() = 0;

protected:
    void OnAwake() override;
    virtual void Add(AlarmStruct alarm) = 0;

    /// The major queue's one box, and the minor queue's template.
    Link<AlarmNotifyWidget> _baseAlarmWidget;
    /// Where the template put that box.
    Vector3 _pos;

private:
    std::shared_ptr<Texture> _portraitMask;
};

} // namespace Tarvish
