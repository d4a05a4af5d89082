/*
 * Reads and writes the local position of the node.
 */
#include "ui/toolkit/tweens/TweenPosition.h"

#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenPosition, From, To);

Vector3 TweenPosition::GetValue() const {
    // Settling may move the node, so it has to come before the read.
    if (const UIRect* rect = GetNode()->Get<UIRect>()) rect->Settle();
    return GetNode()->LocalPosition();
}

void TweenPosition::SetValue(const Vector3& value) {
    GetNode()->SetLocalPosition(value);
}

} // namespace Tarvish
