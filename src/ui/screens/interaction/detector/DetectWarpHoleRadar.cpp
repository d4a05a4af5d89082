/*
 * Runs the sweep and the rings, and counts finished turns. The spinner's tween is started again
 * each time it ends, and the count that grows with it is the clock by which the scanner reveals
 * arrows and decides when to fade.
 */
#include "ui/screens/interaction/detector/DetectWarpHoleRadar.h"

#include "core/maths/Maths.h"
#include "ui/screens/interaction/detector/DetectorTweens.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenRotation.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(DetectWarpHoleRadar, _spinner, _tweenRotationForSpinner, _circles);

using DetectorTweens::PlayFromBeginning;
using DetectorTweens::StopAtBeginning;

void DetectWarpHoleRadar::Init() {
    // Needed before the first sweep, as no turn is counted without this handler.
    _tweenRotationForSpinner->Finished.Add(this, &DetectWarpHoleRadar::OnTurned);
}

void DetectWarpHoleRadar::OnTurned() {
    PlayFromBeginning(_tweenRotationForSpinner.Get());
    ++_currentSpinCount;
}

void DetectWarpHoleRadar::BeginSpinning() {
    // Puts tweens left over from an earlier search back to their start.
    FinishSpinning();
    PlayFromBeginning(_tweenRotationForSpinner.Get());
    // The scanner derives its arrow index from this count; an old value would reveal several
    // arrows at once.
    _currentSpinCount = 0;
    for (const Circles& circle : _circles) {
        if (circle.Widget) circle.Widget->SetAlpha(0);
        PlayFromBeginning(circle.TweenAlpha.Get());
        PlayFromBeginning(circle.TweenScale.Get());
    }
}

// The turn count is kept; only BeginSpinning clears it.
void DetectWarpHoleRadar::FinishSpinning() {
    for (const Circles& circle : _circles) {
        StopAtBeginning(circle.TweenAlpha.Get());
        StopAtBeginning(circle.TweenScale.Get());
    }
    StopAtBeginning(_tweenRotationForSpinner.Get());
}

float DetectWarpHoleRadar::CurrentAngle() const {
    return Maths::PositiveAngDeg(ToEuler(_spinner->LocalRotation()).z);
}

} // namespace Tarvish
