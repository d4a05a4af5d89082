#include "ui/framework/controls/tabs/SelectionMarker.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/tweens/TweenWidgetScale.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(SelectionMarker, _tweens, _tweenSize);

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
    const bool snap = !_isInitialized || node.Parent() == target.GetNode();
    node.SetParent(target.GetNode());
    node.SetLocalScale(Vector3(1));

    UIWidget& widget = *Ref(node.Get<UIWidget>());
    widget.SetDimensions(target.Width(), target.Height());
    UIUtility::SetPosition(widget, target.LocalCenter(), {0.5f, 0.5f});
    node.SetActive(true);
    _isInitialized = true;

    for (const auto& tween : _tweens) Arrive(*tween, snap);
    for (const auto& tween : _tweenSize) {
        tween->CachedTargetSize = target.LocalSize();
        Arrive(*tween, snap);
    }
}

} // namespace Tarvish
