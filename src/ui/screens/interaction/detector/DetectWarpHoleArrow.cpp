/*
 * Turns an arrow towards a fixed target and styles it by how far off the player is. Each position
 * update recomputes the bearing, but the style is applied again only when the distance falls into
 * another setting. The bearing and distance functions are free functions because the nearby marker
 * uses them too.
 */
#include "ui/screens/interaction/detector/DetectWarpHoleArrow.h"

#include "core/maths/Maths.h"
#include "ui/toolkit/tweens/TweenPosition.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(DetectWarpHoleArrow, _widgetSelf, _arrowPositioner, _tweenPosition, _distanceValues, _arrowSettings);

namespace {

/// World units in one step of the radar's distances.
constexpr float DistanceUnit = 100;

} // namespace

void PointRadarAt(Node& pointer, Vector3 target, Vector3 playerPosition) {
    const float yaw = Maths::CalcYawWithTarget(target, playerPosition);
    // The bearing grows clockwise while a z rotation grows counter-clockwise, hence the minus: a
    // yaw of 90 reads as 270 in CurrentAngle.
    pointer.SetLocalRotation(FromEuler({0, 0, -yaw}));
}

int RadarDistance(Vector3 target, Vector3 playerPosition) {
    // Cuts the fraction off, so 1250 units count as 12. Height differences add to the distance,
    // though not to the bearing.
    return static_cast<int>(glm::distance(target, playerPosition) / DistanceUnit);
}

void DetectWarpHoleArrow::SetTarget(Vector3 position, Color color) {
    _targetPosition = position;
    if (auto* texture = _tweenPosition->GetNode()->Get<UIWidget>()) texture->SetColor(color);
    // Hides the graphic and forgets the old setting, so the next UpdatePosition has to choose and
    // apply one afresh.
    _currentSettingIndex = -1;
    UpdateArrowSetting();
}

void DetectWarpHoleArrow::UpdatePosition(Vector3 playerPosition) {
    PointRadarAt(*GetNode(), _targetPosition, playerPosition);
    const int index = GetSettingIndexByDistance(RadarDistance(_targetPosition, playerPosition));
    if (index == _currentSettingIndex) return;
    _currentSettingIndex = index;
    UpdateArrowSetting();
}

int DetectWarpHoleArrow::GetSettingIndexByDistance(int distance) const {
    // The first match wins, so thresholds must run from far to near: with 60, 30, 0 a distance of
    // 45 gives index 1.
    for (int index = 0; index < std::ssize(_distanceValues); ++index)
        if (distance >= _distanceValues[index]) return index;
    return -1;
}

void DetectWarpHoleArrow::UpdateArrowSetting() {
    Node& graphic = *_arrowPositioner->GetNode();
    // Covers both a distance below all thresholds and a threshold that has no setting of its own.
    if (_currentSettingIndex < 0 || _currentSettingIndex >= std::ssize(_arrowSettings)) {
        graphic.SetActive(false);
        return;
    }
    const ArrowSetting& setting = _arrowSettings[_currentSettingIndex];
    _tweenPosition->Duration = setting.PulseDuration;
    _arrowPositioner->SetAlpha(setting.Alpha);
    graphic.SetLocalScale(Vector3(setting.Scale));
    graphic.SetLocalPosition(Vector3(0, setting.PositionRatio * static_cast<float>(_widgetSelf->Height()), 0));
    graphic.SetActive(true);
}

float DetectWarpHoleArrow::CurrentAngle() const {
    return Maths::PositiveAngDeg(ToEuler(GetNode()->LocalRotation()).z);
}

} // namespace Tarvish
