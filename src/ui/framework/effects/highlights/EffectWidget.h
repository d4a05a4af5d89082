// The base of widgets that draw a timed effect with geometry of their own. It runs while the widget is enabled.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

class EffectWidget : public UIWidget {
    COMPONENT(EffectWidget, UIWidget)

public:
    /// Otherwise the widget disables itself after one cycle.
    bool IsLoop = true;
    float Duration = 1;
    /// How long the last frame is held at the end of each cycle.
    float Delay = 0;

    void Play(float ratio = 0);
    void Stop() { SetEnabled(false); }

protected:
    /// Draws the frame at that share of the duration.
    virtual void Sample(float ratio, UIGeometry::Arguments& arguments) = 0;

private:
    void OnUpdate() override;
    void OnFill(UIGeometry::Arguments& arguments) final;

    float _timer = 0;
};

} // namespace Tarvish
