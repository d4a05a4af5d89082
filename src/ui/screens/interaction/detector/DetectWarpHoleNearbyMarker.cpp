/*
 * Points at one place of interest in the style of its kind. Show picks the style, stores the
 * target and sends a system message; UpdatePosition then keeps the marker turned and hides its
 * graphic at close range until Hide switches the whole node off.
 */
#include "ui/screens/interaction/detector/DetectWarpHoleNearbyMarker.h"

#include "core/text/L10N.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/detector/DetectWarpHoleArrow.h"
#include "ui/toolkit/tweens/TweenPosition.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(DetectWarpHoleNearbyMarker, _texture, _tweenPosition, _markerPositioner, _minDistance, _portSetting,
                 _warpHoleSetting, _craterSetting, _crackSetting);

using Shared::System::PointOfInterest;

// Null for a kind that has no marker. Both kinds of warp hole share one setting.
const DetectWarpHoleNearbyMarker::MarkerSetting* DetectWarpHoleNearbyMarker::SettingOf(PointOfInterest type) const {
    switch (type) {
    case PointOfInterest::Port: return &_portSetting;
    case PointOfInterest::Warphole:
    case PointOfInterest::CargoWarphole: return &_warpHoleSetting;
    case PointOfInterest::Crater: return &_craterSetting;
    case PointOfInterest::Crack: return &_crackSetting;
    default: return nullptr;
    }
}

void DetectWarpHoleNearbyMarker::Show(PointOfInterest type, Vector3 position) {
    const MarkerSetting* setting = SettingOf(type);
    // Leaves before anything is changed, so a marker already on screen keeps its former target and
    // look.
    if (!setting) return;
    _texture->SetColor(setting->Color);
    _markerPositioner->SetAlpha(setting->Alpha);
    _markerPositioner->GetNode()->SetLocalScale(Vector3(setting->Scale));
    _tweenPosition->Duration = setting->PulseDuration;
    _targetPosition = position;
    GetNode()->SetActive(true);
    // Sent on every successful call, so showing the same place again repeats the message.
    UIManager::SystemMsg(L10N::T::_(setting->SystemMsg), setting->SystemMsgTime);
}

void DetectWarpHoleNearbyMarker::Hide() {
    GetNode()->SetActive(false);
}

void DetectWarpHoleNearbyMarker::UpdatePosition(Vector3 playerPosition) {
    if (!GetNode()->IsActiveSelf()) return;
    PointRadarAt(*GetNode(), _targetPosition, playerPosition);
    // Only the graphic is switched, not the node checked above, so later updates still run and can
    // bring it back. With a minimum of 16, 1599 units hide it and 1600 show it.
    _markerPositioner->GetNode()->SetActive(RadarDistance(_targetPosition, playerPosition) >= _minDistance);
}

} // namespace Tarvish
