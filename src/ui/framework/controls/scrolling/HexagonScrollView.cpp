#include "ui/framework/controls/scrolling/HexagonScrollView.h"

#include "engine/math/Scalar.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <numbers>

namespace Tarvish {

DEFINE_COMPONENT(HexagonScrollView);

float HexagonScrollView::OnUpdateLayout(bool) {
    constexpr float Root3 = std::numbers::sqrt3_v<float>;
    const Vector2 along = Vector();
    const Vector2 across = Dir() == Direction::Horizontal ? Vector2(0, -1) : Vector2(1, 0);
    const float breadth = UIUtility::GetSize(BaseNodeSize(), across);
    const float length = GetSize(BaseNodeSize());
    if (breadth <= 0) return 0;

    // Neighbouring columns overlap by the tip of a hexagon.
    const float tip = breadth * 0.25f;
    const float gap = Margin() * 2 / Root3;
    const float step = breadth - tip + gap;
    // As many as fit whole: the last column's far edge stays inside the view.
    constexpr float Slack = 0.001f;
    const int columns = std::max(1, FloorToInt((ViewBreadth() - tip + gap) / step + Slack));
    const Vector2 first = GetBasePosition() + along * (length / 2) - across * (step * (columns - 1) / 2);

    int visible = 0;
    for (int index = 0; index < GetNodeCount(); ++index) visible += UIUtility::IsVisibleWidget(GetNode(index));
    const int lines = (visible + columns - 1) / columns;
    // The cells fill each line from the first column, the last line as far as they go: a palette reads in order,
    // like text, and its comb stays whole.
    int placed = 0;
    for (int index = 0; index < GetNodeCount(); ++index) {
        UIWidget* node = GetNode(index);
        if (!UIUtility::IsVisibleWidget(node)) continue;
        const int line = placed / columns;
        const int column = placed % columns;
        const float down = line * (length + Margin()) + column % 2 * tip * Root3;
        UIUtility::SetPosition(*node, first + across * (step * column) + along * down, {0.5f, 0.5f});
        ++placed;
    }
    return Margin() * (lines - 1) + tip * Root3 * (2 * lines + 1);
}

} // namespace Tarvish
