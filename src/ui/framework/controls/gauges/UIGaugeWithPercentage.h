// A progress bar with a title, and its state as a percentage or as a value over its maximum.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;

/// Each setter also shows the gauge.
class UIGaugeWithPercentage : public Component {
    COMPONENT(UIGaugeWithPercentage, Component)

public:
    UIGaugeWithPercentage& SetTitle(const std::string& title);
    UIGaugeWithPercentage& SetGaugeAsPct(double ratio);
    UIGaugeWithPercentage& SetGauge(double numerator, double denominator);

private:
    void OnAwake() override;
    void Show(const std::string& text, double ratio);
    void FitContent();

    Ref<UILabel> _titleText;
    Link<UILabel> _progressPctText;
    Link<UISprite> _progressGaugeFrame;
    Link<UISprite> _progressGaugeContent;
    /// On each side of the content, within the frame.
    int _padding = 0;
    double _ratio = 0;
};

} // namespace Tarvish
