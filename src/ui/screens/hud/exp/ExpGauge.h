// The phone's experience bar, along the bottom of the screen: the level and the percentage over it, a second bar
// that shows the new value at once, and a flash that runs ahead of the filled part while it grows.
#pragma once

#include "ui/screens/hud/exp/ExpGaugeBase.h"

namespace Tarvish {

class UILabel;

class ExpGauge : public ExpGaugeBase {
    COMPONENT(ExpGauge, ExpGaugeBase)

public:
    void Set(int level, float ratio, bool instant) override;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnChanged() override;
    void SwitchOffFillEffect();

    Link<UILabel> _label;
    /// Keeps the bar clear of a portrait screen's cut-out.
    Ref<UIWidget> _paddingWidget;
    Link<UISprite> _fill;
};

} // namespace Tarvish
