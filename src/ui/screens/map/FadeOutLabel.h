// The text of a tapped map marker, under the marker: it stays a moment, fades away, and hands itself back to the
// marker registry.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace Tarvish {

class MapIndicator;
class UILabel;
class UIWidget;

class FadeOutLabel : public Component {
    COMPONENT(FadeOutLabel, Component)

public:
    Ref<MapIndicator> Indicator;

    void Show(MapIndicator& indicator, const std::string& text);

private:
    Routine ShowThenFade();
    UIWidget& Widget();

    Link<UILabel> _label;
    float _showTime = 2;
    float _fadeoutTime = 0.5f;
    /// From the middle of the marker's bottom edge to the label's top centre.
    Vector2 _posOffset{0, -4};
    Ref<UIWidget> _widget;
    RoutineHandle _showing;
};

} // namespace Tarvish
