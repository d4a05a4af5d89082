/*
 * Shows the look at a given index on each listed widget, setting just the aspects which that look
 * fills in.
 */
#include "ui/framework/controls/selectables/WidgetStates.h"

#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

namespace {

void Show(const WidgetStates::State& state, UIWidget& widget) {
    Node& node = *widget.GetNode();
    if (state.Color) widget.SetColor(*state.Color);
    if (state.Alpha) widget.SetAlpha(*state.Alpha);
    if (state.Scale) node.SetLocalScale(*state.Scale);
    if (state.Tweener) UIUtility::ReplayTweens(node);
    if (state.Active) node.SetActive(*state.Active);
}

} // namespace

void WidgetStates::Apply(int value) {
    // Remembered even when no look matches, so 2, -1, 2 shows look 2 twice.
    if (std::exchange(_lateValue, value) == value) return;
    for (const Item& item : Items) {
        if (value >= 0 && value < std::ssize(item.States)) Show(item.States[value], *item.Widget);
    }
}

} // namespace Tarvish
