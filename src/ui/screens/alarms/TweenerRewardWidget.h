// A reward banner that plays its set of tweens once and ends with them.
#pragma once

#include "ui/screens/alarms/AlarmRewardWidget.h"

namespace Tarvish {

class TweenerPlayer;

class TweenerRewardWidget : public AlarmRewardWidget {
    COMPONENT(TweenerRewardWidget, AlarmRewardWidget)

protected:
    void OnInit() override;
    void Play() override;

    Ref<TweenerPlayer> _tweener;
};

} // namespace Tarvish
