// The level-up banner of the reward queue: it plays its tweens with a burst of sparks around it.
#pragma once

#include "ui/screens/alarms/TweenerRewardWidget.h"

#include <string>

namespace Tarvish {

class PlayerLevelUpRewardWidget : public TweenerRewardWidget {
    COMPONENT(PlayerLevelUpRewardWidget, TweenerRewardWidget)

protected:
    void OnInit() override;
    void Play() override;

private:
    std::string _particle;
    Vector3 _particleOffset;
};

} // namespace Tarvish
