// One result of a warp-hole search around the player: an arrow turned towards it, whose size, fade and pulse say
// how far off it lies.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class TweenPosition;
class UIWidget;

class DetectWarpHoleArrow : public Component {
    COMPONENT(DetectWarpHoleArrow, Component)

public:
    struct ArrowSetting {
        float Scale = 1;
        float Alpha = 1;
        float PulseDuration = 1;
        float PositionRatio = 0.5f;
        FIELDS(Scale, Alpha, PulseDuration, PositionRatio)
    };

    void SetTarget(Vector3 position, Color color);
    void UpdatePosition(Vector3 playerPosition);
    void UpdateArrowSetting();
    /// The first setting whose threshold the distance, in half tiles, reaches; -1 for none.
    int GetSettingIndexByDistance(int distance) const;
    /// The bearing on screen, in [0, 360), as the radar's sweep counts it.
    float CurrentAngle() const;
    int CurrentSettingIndex() const { return _currentSettingIndex; }

private:
    Link<UIWidget> _widgetSelf;
    Link<UIWidget> _arrowPositioner;
    Link<TweenPosition> _tweenPosition;
    std::vector<int> _distanceValues;
    std::vector<ArrowSetting> _arrowSettings;
    Vector3 _targetPosition{};
    int _currentSettingIndex = -1;
};

/// Turns a pointer on the radar by the flattened bearing from the player to the target, clockwise from north.
void PointRadarAt(Node& pointer, Vector3 target, Vector3 playerPosition);
/// Distances on the radar are counted in whole half tiles.
int RadarDistance(Vector3 target, Vector3 playerPosition);

} // namespace Tarvish
