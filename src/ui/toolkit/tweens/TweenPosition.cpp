#include "ui/toolkit/tweens/TweenPosition.h"

#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenPosition, From, To);

Vector3 TweenPosition::GetValue() const {
    // An anchored rect is not yet in its place until it has been measured.
    if (const UIRect* rect = GetNode()->Get<UIRect>()) rect->LocalBox();
    return GetNode()->LocalPosition();
}

void TweenPosition::SetValue(const Vector3& value) {
    GetNode()->SetLocalPosition(value);
}

} // namespace Tarvish
