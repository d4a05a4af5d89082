// The PC's experience bar: it grows under a sweep of light, and once it settles its percentage fades in on a small
// plate.
#pragma once

#include "ui/screens/hud/exp/ExpGaugeBase.h"

namespace Tarvish {

class TweenAlpha;
class TweenerPlayer;
class UILabel;

class ExpGauge_PC : public ExpGaugeBase {
    COMPONENT(ExpGauge_PC, ExpGaugeBase)

public:
    void Set(int level, float ratio, bool instant) override;

private:
    void OnUpdate() override;
    /// The background's width within its anchors' insets.
    int FillableWidth() const;
    void UpdateLabel();
    void ShowLabel();

    Ref<TweenerPlayer> _fillEffectTweenerPlayer;
    Link<UISprite> _expLabelBG;
    Link<UILabel> _expLabel;
    Link<TweenAlpha> _expLabelTweenAlpha;
    /// The label shows the settled value.
    bool _updated = false;
};

} // namespace Tarvish
