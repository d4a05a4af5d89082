/*
 * Lists a panel's widgets by walking its hierarchy, adds those that live elsewhere, and sorts
 * stably by depth, so that equal depths keep the order of the walk. On entry each widget's
 * _indexInPanel must match its slot in the vector; Sort renews both together.
 */
#include "ui/toolkit/widgets/WidgetOrder.h"

#include "engine/scene/Node.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

void WidgetOrder::Sort(const UIPanel& panel, std::vector<UIWidget*>& widgets) {
    WidgetOrder order(panel);
    order.Visit(*panel.GetNode(), {});

    // Empties the slots of widgets met in the walk; what remains was lent from elsewhere.
    for (const Entry& entry : order._entries) widgets[entry.Widget->_indexInPanel] = nullptr;
    std::erase(widgets, nullptr);
    std::ranges::stable_sort(widgets, [](const UIWidget* first, const UIWidget* second) {
        return NodeSpace::Precedes(*first->GetNode(), *second->GetNode());
    });
    for (UIWidget* lent : widgets) order._entries.push_back({lent->GetDepth(), lent});

    std::ranges::stable_sort(order._entries, {}, &Entry::Depth);
    widgets.clear();
    for (const Entry& entry : order._entries) {
        entry.Widget->_indexInPanel = widgets.size();
        widgets.push_back(entry.Widget);
    }
}

void WidgetOrder::Visit(const Node& node, Level level) {
    if (!node.IsActiveSelf()) return;
    UIWidget* widget = node.Get<UIWidget>();
    // A nested panel with no widget on its node cuts off its whole branch.
    if (!widget && &node != _panel.GetNode() && node.Get<UIPanel>()) return;
    if (widget) level.Inherited = widget->_depth.value_or(level.Inherited);
    const int depth = std::max(level.Inherited, level.Floor);

    const auto isBehind = [&](const Node& child) {
        const UIWidget* childWidget = widget && !widget->_depth ? child.Get<UIWidget>() : nullptr;
        // If the parent inherits 5 and the child has its own 3, the child is visited first with
        // floor 5: it is listed at depth 5, just before the parent.
        return childWidget && childWidget->_depth && *childWidget->_depth < level.Inherited;
    };
    for (const Node* child : node.Children())
        if (isBehind(*child)) Visit(*child, {level.Inherited, depth});
    // Widgets of other panels are left out, yet their children are still walked.
    if (widget && widget->_panel == &_panel) _entries.push_back({depth, widget});
    for (const Node* child : node.Children())
        if (!isBehind(*child)) Visit(*child, level);
}

} // namespace Tarvish
