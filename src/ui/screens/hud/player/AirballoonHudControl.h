// While the local player's hot-air balloon hovers: a crosshair on the ground under it, red where it may not land,
// and the boarding time left.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class UILabel;
class UISprite;
class VehicleAirBalloon;

class AirballoonHudControl : public Component {
    COMPONENT(AirballoonHudControl, Component)

public:
    void Set(bool show, VehicleAirBalloon* balloon);

protected:
    void OnLateUpdate() override;

private:
    void PlaceCrossHair();

    Link<UISprite> _crossHair;
    Color _normalColor{1, 1, 1, 0.09f};
    Color _prohibitedColor{1, 0, 0, 0.19f};
    Ref<Node> _timer;
    Ref<UILabel> _remainTime;
    Ref<VehicleAirBalloon> _target;
    std::string _shownTime;
};

} // namespace Tarvish
