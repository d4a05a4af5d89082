/*
 * Joins the boxes of the listed widgets and gives their size plus the margins to the widget on its
 * own node.
 */
#include "ui/framework/layout/UIAutoResizeWidget.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(UIAutoResizeWidget, _components, _leftMargin, _rightMargin, _topMargin, _bottomMargin);

void UIAutoResizeWidget::OnAwake() {
    // Starts unset, as a zero box would pull the origin into the bounds.
    std::optional<Box2> bounds;
    for (const auto& part : _components) {
        const Box2 box{UIUtility::GetPosition(*part, {0, 0}), UIUtility::GetPosition(*part, {1, 1})};
        bounds = bounds ? bounds->Joined(box) : box;
    }
    auto* widget = GetNode()->Get<UIWidget>();
    if (!widget || !bounds) return;
    // Fractions are cut off: 100.7 becomes 100.
    const glm::ivec2 size = bounds->Size();
    widget->SetDimensions(_leftMargin + size.x + _rightMargin, _bottomMargin + size.y + _topMargin);
}

} // namespace Tarvish
