#include "ui/toolkit/tweens/TweenOffset.h"

#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenOffset, Offset);

TweenOffset* TweenOffset::Begin(Node* node, float duration, Vector3 offset) {
    auto* tween = Tween::Begin<TweenOffset>(node, duration);
    tween->Offset = offset;
    tween->FinishIfInstant();
    return tween;
}

// The place is measured again only when something else has moved the node. A slide that was stopped half-way, or
// reset to its start, would otherwise take that spot for the node's own and creep away with every run.
void TweenOffset::OnTween(float factor, bool) {
    Node& node = *GetNode();
    if (const UIRect* rect = node.Get<UIRect>()) rect->Settle();
    const Vector3 end = _slide && _slide->Shown == node.LocalPosition() ? _slide->End : node.LocalPosition();
    _slide = {end, end + Offset * (1 - factor)};
    node.SetLocalPosition(_slide->Shown);
}

} // namespace Tarvish
