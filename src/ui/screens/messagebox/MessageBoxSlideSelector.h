// A slider for the message box, with its bounds and its value written beside it.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Tarvish {

class Slider;
class UILabel;
class UISprite;

class MessageBoxSlideSelector : public Component {
    COMPONENT(MessageBoxSlideSelector, Component)

public:
    using Formatter = std::function<std::string(float)>;

    void Init();
    void Set(float min, float max, float current, Formatter toString) { Set(min, max, current, 0, toString); }
    /// With a positive unit the value snaps to whole steps from `min`, the last of which becomes the upper bound.
    void Set(float min, float max, float current, float unit, Formatter toString);

    float Min() const { return _min; }
    float Max() const { return _max; }
    float Value() const { return _value; }

private:
    void OnAwake() override { Init(); }
    void OnChangeSliderValue();
    void MoveSliderTo(float value);

    Link<UILabel> _minLabel;
    Link<UILabel> _maxLabel;
    Link<UILabel> _currentLabel;
    Link<UISprite> _currentLabelBg;

    Ref<Slider> _slider;
    Formatter _toString;
    float _unit = 0;
    float _min = 0;
    float _max = 0;
    float _value = 0;
};

} // namespace Tarvish
