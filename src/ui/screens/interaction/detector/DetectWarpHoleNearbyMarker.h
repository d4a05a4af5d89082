// Points from the player to the nearest point of interest the map system knows of, coloured by its kind, and
// announces it.
#pragma once

#include "core/shared/System.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class TweenPosition;
class UIWidget;

class DetectWarpHoleNearbyMarker : public Component {
    COMPONENT(DetectWarpHoleNearbyMarker, Component)

public:
    struct MarkerSetting {
        Color Color = Colors::White;
        float Scale = 1;
        float Alpha = 1;
        float PulseDuration = 1;
        std::string SystemMsg;
        float SystemMsgTime = 3;
        FIELDS(Color, Scale, Alpha, PulseDuration, SystemMsg, SystemMsgTime)
    };

    void Show(Shared::System::PointOfInterest type, Vector3 position);
    void Hide();
    void UpdatePosition(Vector3 playerPosition);

private:
    const MarkerSetting* SettingOf(Shared::System::PointOfInterest type) const;

    Link<UIWidget> _texture;
    Link<TweenPosition> _tweenPosition;
    Link<UIWidget> _markerPositioner;
    int _minDistance = 16;
    MarkerSetting _portSetting;
    MarkerSetting _warpHoleSetting;
    MarkerSetting _craterSetting;
    MarkerSetting _crackSetting;
    Vector3 _targetPosition{};
};

} // namespace Tarvish
