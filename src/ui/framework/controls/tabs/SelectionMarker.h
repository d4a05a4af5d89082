// A frame that moves onto the widget just selected, takes its size and plays its arrival, or glides there from the
// widget beside it that it marked before.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class Tween;
class TweenShape;
class TweenWidgetScale;
class UIWidget;

class SelectionMarker : public Component {
    COMPONENT(SelectionMarker, Component)

public:
    /// The first placement since it was shown, and one on the same widget again, skip the arrival.
    void Set(UIWidget& target);

private:
    void OnDisable() override { _isInitialized = false; }
    void Glide(UIWidget& from, UIWidget& target);

    std::vector<Link<Tween>> _tweens;
    /// These end at the target's size.
    std::vector<Link<TweenWidgetScale>> _tweenSize;
    /// When not 0, a move between two widgets of one parent glides over this long, in place of the arrival.
    float _glideSeconds = 0;
    Ref<TweenShape> _glide;
    bool _isInitialized = false;
};

} // namespace Tarvish
