/*
 * Puts a single marker on the chosen widget, either at once with its tweens replayed or by a glide
 * from the widget it was on. Set makes that choice, and Glide hands the movement to a TweenShape.
 */
#include "ui/framework/controls/tabs/SelectionMarker.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/tweens/TweenShape.h"
#include "ui/toolkit/tweens/TweenWidgetScale.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(SelectionMarker, _tweens, _tweenSize, _glideSeconds);

namespace {

void Arrive(Tween& tween, bool snap) {
    if (snap) {
        tween.SetEnabled(false);
        tween.Sample(1, true);
    } else {
        tween.PlayForward();
        tween.ResetToBeginning();
    }
}

} // namespace

void SelectionMarker::Set(UIWidget& target) {
    Node& node = *GetNode();
    // A glide still running would go on shaping the marker after it has its new place.
    if (_glide) _glide->SetEnabled(false);
    const bool snap = !_isInitialized || node.Parent() == target.GetNode();
    auto* from = snap || !node.Parent() ? nullptr : node.Parent()->Get<UIWidget>();
    // Gliding needs two siblings. A marker caught in mid-glide hangs under their shared parent
    // instead, so this test fails and it is placed directly.
    if (_glideSeconds > 0 && from && from->GetNode()->Parent() == target.GetNode()->Parent())
        return Glide(*from, target);
    node.SetParent(target.GetNode());
    node.SetLocalScale(Vector3(1));

    UIWidget& widget = *Ref(node.Get<UIWidget>());
    widget.SetDimensions(target.Width(), target.Height());
    UIUtility::SetPosition(widget, target.LocalCenter(), {0.5f, 0.5f});
    node.SetActive(true);
    _isInitialized = true;

    for (const auto& tween : _tweens) Arrive(*tween, snap);
    for (const auto& tween : _tweenSize) {
        // Set before Arrive, which may sample the tween at once.
        tween->CachedTargetSize = target.LocalSize();
        Arrive(*tween, snap);
    }
}

void SelectionMarker::Glide(UIWidget& from, UIWidget& target) {
    Node& node = *GetNode();
    for (const auto& tween : _tweens) Arrive(*tween, true);
    // The glide sets the size itself, so these are stopped without being sampled.
    for (const auto& tween : _tweenSize) tween->SetEnabled(false);
    // Beside both, so that it can take the shapes between theirs; at the end it goes under the one it marks.
    node.SetParentKeepingWorld(target.GetNode()->Parent());
    node.SetLocalScale(Vector3(1));
    _glide = TweenShape::Begin(&node, _glideSeconds, &from, &target);
    _glide->ParentWhenFinished = true;
}

} // namespace Tarvish
