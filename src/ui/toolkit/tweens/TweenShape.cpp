/*
 * Each step blends the scaled sizes and pivot-free positions of both ends, then turns them back
 * into this widget's own dimensions and position. The ends are read afresh every time.
 */
#include "ui/toolkit/tweens/TweenShape.h"

#include "ui/toolkit/ToolkitMath.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

namespace {

Vector3 ScaledPivotOffset(const UIWidget& widget) {
    return Vector3(widget.PivotOffsetSize(), 0) * widget.GetNode()->LocalScale();
}

Vector3 CenterInParent(const UIWidget& widget) {
    const Vector3 offset = ScaledPivotOffset(widget);
    return widget.GetNode()->LocalPosition() - offset;
}

} // namespace

DEFINE_COMPONENT(TweenShape, From, To, ParentWhenFinished);

TweenShape* TweenShape::Begin(Node* node, float duration, UIWidget* from, UIWidget* to) {
    auto* tween = Tween::Begin<TweenShape>(node, duration);
    tween->From = from;
    tween->To = to;
    // Comes last, since a step without both ends does nothing.
    tween->FinishIfInstant();
    return tween;
}

Vector2 TweenShape::GetNormalizedWidgetSize(const UIWidget& widget) const {
    return widget.LocalSize() * Vector2(widget.GetNode()->LocalScale());
}

void TweenShape::OnTween(float factor, bool isFinished) {
    Node& node = *GetNode();
    UIWidget* widget = node.Get<UIWidget>();
    if (!widget || !From || !To) return;
    // Undoes the node's own scale: halfway between 200 and 400 is 300, which takes a width of 600
    // at scale 0.5.
    const Vector2 size =
        glm::mix(GetNormalizedWidgetSize(*From), GetNormalizedWidgetSize(*To), factor) / Vector2(node.LocalScale());
    widget->SetDimensions(ToolkitMath::RoundEven(size.x), ToolkitMath::RoundEven(size.y));
    // The offset is read after the resize, to suit the new size.
    node.SetLocalPosition(glm::mix(CenterInParent(*From), CenterInParent(*To), factor) + ScaledPivotOffset(*widget));
    if (ParentWhenFinished && isFinished) node.SetParentKeepingWorld(To->GetNode());
}

} // namespace Tarvish
