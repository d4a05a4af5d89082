#include "ui/toolkit/tweens/TweenAlpha.h"

#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenAlpha, From, To);

float TweenAlpha::GetValue() const {
    const UIRect* rect = GetNode()->Get<UIRect>();
    return rect ? rect->GetAlpha() : 1;
}

void TweenAlpha::SetValue(const float& value) {
    if (UIRect* rect = GetNode()->Get<UIRect>()) rect->SetAlpha(Clamp01(value));
}

} // namespace Tarvish
