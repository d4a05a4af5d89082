/*
 * Lays the listed widgets out in one line along the scroll axis, from the base position onwards.
 */
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"

#include "ui/framework/utility/WidgetLayout.h"

namespace Tarvish {

DEFINE_COMPONENT(QWidgetScrollView, Widgets);

float QWidgetScrollView::OnUpdateLayout(bool instant) {
    return UIUtility::WidgetsReposition(Widgets, Vector(), GetBasePosition(), Margin(), 0, instant);
}

} // namespace Tarvish
