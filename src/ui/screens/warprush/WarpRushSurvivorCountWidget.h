// The HUD's count of the survivors of the running warp rush against all who set out, as a number and a gauge.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;
class UISprite;

class WarpRushSurvivorCountWidget : public Component {
    COMPONENT(WarpRushSurvivorCountWidget, Component)

public:
    void FillSurvivorCount();

private:
    void OnAwake() override;

    Link<UILabel> _descriptionLabel;
    Link<UISprite> _progressSprite;
};

} // namespace Tarvish
