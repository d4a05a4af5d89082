// A number in a range, set by dragging a knob or clicking the bar.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

class SliderWidget : public Component {
    COMPONENT(SliderWidget, Component)

public:
    /// A threshold above 0 is the step that the player's values snap to.
    void Initialize(float max, float min, float threshold, bool showText, Callback<void(float)> changed);
    void SetValue(float value, bool dispatchEvent);

private:
    void OnAwake() override;
    void OnTouched();

    /// The whole bar, and the part of it up to the knob.
    Link<UISprite> _bg;
    Link<UISprite> _upper;
    /// The area that takes clicks.
    Link<UIWidget> _main;
    Link<UIWidget> _circle;
    Link<UILabel> _text;

    float _max = 1;
    float _min = 0;
    float _threshold = 0;
    bool _showText = false;
    Callback<void(float)> _changed;
    float _value = 0;
    /// Where a drag that the window's lost focus lets go of puts the circle back.
    float _valueAtPress = 0;
};

} // namespace Tarvish
