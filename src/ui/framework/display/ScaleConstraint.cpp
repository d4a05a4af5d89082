/*
 * Gives x and y one common scale of at most 1.
 */
#include "ui/framework/display/ScaleConstraint.h"

#include "engine/window/Screen.h"

namespace Tarvish {

DEFINE_COMPONENT(ScaleConstraint, _ratio);

void ScaleConstraint::OnEnable() {
    if (_ratio >= 1) return;
    // At 900 by 2000 with a ratio of 0.5, 0.45 / 0.5 gives a scale of 0.9.
    const float scale = std::min(1.0f, static_cast<float>(Screen::Width()) / Screen::Height() / _ratio);
    GetNode()->SetLocalScale({scale, scale, GetNode()->LocalScale().z});
}

} // namespace Tarvish
