// The HUD's dial of the island's day: how much of the day or the night is left, with a turn of animation at sunrise
// and nightfall. Its tooltip counts down to the next; on a local server a click changes the weather.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class TweenerPlayer;
class UISprite;
class UIWidget;
class WidgetTooltipControl;

class CircularTimeGauge : public Component {
    COMPONENT(CircularTimeGauge, Component)

public:
    void OnClick();
    void ShowTooltip(float seconds);
    static std::string GetTooltipTextFormat();
    bool IsTooltipShown() const { return _tooltip.Get() != nullptr; }

private:
    static constexpr float ClickTooltipSeconds = 60;
    static constexpr float WeatherTooltipSeconds = 5;

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void SwitchPhase();
    void ShowDial(bool shown);

    Link<UISprite> _gauge;
    Link<UISprite> _gaugeLine;
    Ref<TweenerPlayer> _tweenerPlayer;
    Ref<Node> _weatherChangeSprite;
    Ref<WidgetTooltipControl> _tooltip;
    double _tooltipEndTime = 0;
    std::string _tooltipFormat;
};

/// A bar across which a cursor sweeps twice a day, with a mark where the day ends.
class TimeGaugeWidget : public Component {
    COMPONENT(TimeGaugeWidget, Component)

private:
    void OnEnable() override;
    void OnUpdate() override;
    float EdgeX(float fraction) const;

    Link<UIWidget> _bgLine;
    Link<Node> _cursor;
    Ref<UIWidget> _split;
    float _left = 0.5f;
    float _right = 0;
};

} // namespace Tarvish
