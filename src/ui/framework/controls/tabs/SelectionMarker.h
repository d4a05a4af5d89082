// A frame that moves onto the widget just selected, takes its size and plays its arrival.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class Tween;
class TweenWidgetScale;
class UIWidget;

class SelectionMarker : public Component {
    COMPONENT(SelectionMarker, Component)

public:
    /// The first placement since it was shown, and one on the same widget again, skip the arrival.
    void Set(UIWidget& target);

private:
    void OnDisable() override { _isInitialized = false; }

    std::vector<Link<Tween>> _tweens;
    /// These end at the target's size.
    std::vector<Link<TweenWidgetScale>> _tweenSize;
    bool _isInitialized = false;
};

} // namespace Tarvish
