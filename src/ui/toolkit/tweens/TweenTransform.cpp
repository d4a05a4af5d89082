/*
 * Places the node between two others, reading both afresh at each step. The size follows only when
 * all three have widgets; the position is blended regardless.
 */
#include "ui/toolkit/tweens/TweenTransform.h"

#include "engine/math/Scalar.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenTransform, From, To);

void TweenTransform::OnTween(float factor, bool) {
    if (!From || !To) return;
    auto* widget = GetNode()->Get<UIWidget>();
    const auto* first = From->Get<UIWidget>();
    const auto* last = To->Get<UIWidget>();
    // Sizes first: reading them brings anchored ends to their places.
    if (widget && first && last) {
        const Vector2 size = glm::mix(first->LocalSize(), last->LocalSize(), factor);
        widget->SetDimensions(RoundToInt(size.x), RoundToInt(size.y));
    }
    // World positions let the ends hang under different parents.
    GetNode()->SetPosition(glm::mix(From->Position(), To->Position(), factor));
}

} // namespace Tarvish
