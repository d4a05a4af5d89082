/*
 * Keeps a crosshair on the ground point beneath a balloon and counts down the boarding time. Set
 * picks the balloon and switches the node on or off; after that every late update moves the
 * crosshair, tints it by the balloon's landing state and refreshes the time left.
 */
#include "ui/screens/hud/player/AirballoonHudControl.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "net/Connections.h"
#include "render/camera/MainCamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(AirballoonHudControl, _crossHair, _normalColor, _prohibitedColor, _timer, _remainTime);

void AirballoonHudControl::Set(bool show, VehicleAirBalloon* balloon) {
    _target = show ? balloon : nullptr;
    // Placed before the node turns active, so the crosshair does not show at its former spot
    // first. Showing therefore needs a balloon.
    if (show) PlaceCrossHair();
    GetNode()->SetActive(show);
}

void AirballoonHudControl::PlaceCrossHair() {
    Vector3 ground = _target->GetNode()->Position();
    // A balloon at (12, 80, 5) is marked at (12, 0, 5).
    ground.y = 0;
    Node* crossHair = _crossHair->GetNode();
    crossHair->SetLocalPosition(MainCamera::WorldToTesselPos(ground, crossHair->Parent()));
}

void AirballoonHudControl::OnLateUpdate() {
    if (!_target) return;
    PlaceCrossHair();
    _crossHair->SetColor(_target->OnLandingArea ? _normalColor : _prohibitedColor);
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const double until = player ? player->Display.BoardingTime.Until.value_or(0) : 0;
    // The end is in server time, hence the server clock; without a player or an end the rest is 0
    // and the timer hides.
    const double remain = std::max(until - Connections::Frontend().GetPredictedServerTime(), 0.0);
    if (_timer) _timer->SetActive(remain > 0);
    if (remain <= 0 || !_remainTime) return;
    std::string text = L10N::T::_("[icon=icon_skill_time] {0} 남음", TimedeltaFormatter::Format(remain, 2, "sec"));
    if (text != _shownTime) _remainTime->SetText(_shownTime = std::move(text));
}

} // namespace Tarvish
