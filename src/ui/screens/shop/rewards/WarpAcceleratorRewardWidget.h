// The block of the reward popup that names the warp accelerator's phase and what warp matter is left this week.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

namespace Messages {
struct WarpAcceleratorInfo;
}

class UILabel;

class WarpAcceleratorRewardWidget : public Component {
    COMPONENT(WarpAcceleratorRewardWidget, Component)

public:
    void Set(const Messages::WarpAcceleratorInfo& info);

private:
    void OnAwake() override;

    Link<UILabel> _phaseLabel;
    Link<UILabel> _titleLabel;
    Link<UILabel> _infoLabel;
};

} // namespace Tarvish
