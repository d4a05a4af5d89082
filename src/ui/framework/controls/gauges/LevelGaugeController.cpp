/*
 * Shows one of four looks by switching the check mark, the gauge's upper part and the effect,
 * while the gauge's height is set independently.
 */
#include "ui/framework/controls/gauges/LevelGaugeController.h"

#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(LevelGaugeController, _checkBorder, _checkInner, _gaugeBg, _gaugeUpper, _acceptableEffect);

void LevelGaugeController::Show(Look look) {
    UIExtension::Show(_checkBorder, look != Look::NonAcceptable);
    UIExtension::Show(_checkInner, look == Look::Accepted || look == Look::FirstAcceptable);
    // Hidden by alpha, because SetGaugeHeight switches the node itself on and off and would undo a
    // look set that way.
    _gaugeUpper->SetAlpha(look == Look::NonAcceptable ? 0 : 1);
    if (UIExtension::SetActiveAnd(*_acceptableEffect, look == Look::FirstAcceptable))
        UIUtility::ReplayTweens(*_acceptableEffect);
}

void LevelGaugeController::SetGaugeHeight(float height) {
    constexpr float AboveCheck = 10;
    for (UISprite* sprite : {_gaugeBg.Get(), _gaugeUpper.Get()}) {
        if (!UIExtension::SetActiveAnd(*sprite->GetNode(), height > 0)) continue;
        // A height of 80.7 puts the node at 90.7 and makes the sprite 80 high.
        sprite->GetNode()->SetLocalPosition({0, height + AboveCheck, 0});
        sprite->SetHeight(static_cast<int>(height));
    }
}

} // namespace Tarvish
