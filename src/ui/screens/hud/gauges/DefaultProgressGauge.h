// A plain bar that glitters when it fills and then fades; a warp shows it.
#pragma once

#include "ui/screens/hud/gauges/ProgressGauge.h"

namespace Tarvish {

class DefaultProgressGauge : public ProgressGauge {
    COMPONENT(DefaultProgressGauge, ProgressGauge)

protected:
    void InitGauge() override;
    void DrawGauge(float ratio) override;
    bool EndedGauge(float time) override;

private:
    Ref<UIWidget> _background;
    Ref<UIWidget> _gaugeBar;
    Ref<UIWidget> _finishEffect;
    float _glitterTime = 0.3f;
    float _hideTime = 0.3f;
    int _width = 0;
};

} // namespace Tarvish
