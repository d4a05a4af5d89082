/*
 * Keeps a target node hidden, and shows it after the pointer has rested for _threshold seconds,
 * optionally beside the mouse. OnHover drives this through one routine handle; stopping it first
 * keeps an earlier wait from showing the target after the pointer has left.
 */
#include "ui/framework/controls/inputs/TargetActivatorOnHover.h"

#include "engine/base/Time.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TargetActivatorOnHover, _threshold, _duration, _target, _isFollowMouse, _cursorOffset);

void TargetActivatorOnHover::OnAwake() {
    if (!GetNode()->Get<UIRect>()) GetNode()->Add<UIWidget>();
    TesselTools::AddWidgetCollider(GetNode());
    OnHover(false);
}

void TargetActivatorOnHover::OnHover(bool hovered) {
    _hovering.Stop();
    if (!_target) return;
    _target->SetActive(false);
    if (hovered) _hovering = StartRoutine(ShowAfterRest());
}

Routine TargetActivatorOnHover::ShowAfterRest() {
    co_await Seconds(_threshold);
    _target->SetActive(true);
    // With a _duration of 0 the loop has no end of its own; OnHover stops it.
    for (const double shownAt = Time::Now(); _duration <= 0 || Time::Now() <= shownAt + _duration;) {
        if (_isFollowMouse) _target->SetLocalPosition({UIUtility::MouseBeside(*_target) + _cursorOffset, 0});
        co_await NextFrame();
    }
    _target->SetActive(false);
}

} // namespace Tarvish
