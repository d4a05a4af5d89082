// One short line of the HUD's gains: an icon, a text and perhaps a small gauge of what the gain did.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <string>

namespace Tarvish {

class UILabel;
class UISprite;

class IndicatorWidget : public UIWidget {
    COMPONENT(IndicatorWidget, UIWidget)

public:
    struct Gauge {
        Gauge(int delta, int current, int max) : Delta(delta), Current(current < 1 ? max : current), Max(max) {}
        int Delta;
        int Current;
        int Max;
    };

    void Set(const std::string& icon, const std::string& text, Color iconColor, const std::optional<Gauge>& gauge);
    void ShowGauge(const Gauge& gauge);
    void HideGauge();

private:
    Link<UISprite> _iconSprite;
    Link<UILabel> _textLabel;
    Ref<UIWidget> _gaugeWidget;
    Ref<UISprite> _gaugeUpperSprite;
    Ref<UISprite> _gaugeSubSprite;
    Ref<Node> _gaugeLabelWidget;
    Ref<UISprite> _bg;
    int _minGaugePixel = 2;
};

} // namespace Tarvish
