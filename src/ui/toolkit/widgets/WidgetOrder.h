// Puts the widgets of a panel in the order in which they are drawn.
#pragma once

#include <limits>
#include <vector>

namespace Tarvish {

class Node;
class UIPanel;
class UIWidget;

/// By depth, and within a depth by the order of the hierarchy. Widgets lent by other panels come last in theirs.
class WidgetOrder {
public:
    static void Sort(const UIPanel& panel, std::vector<UIWidget*>& widgets);

private:
    struct Entry {
        int Depth;
        UIWidget* Widget;
    };

    struct Level {
        /// The depth of widgets that have none of their own.
        int Inherited = 0;
        /// What is drawn just behind a parent never sinks below that parent's depth.
        int Floor = std::numeric_limits<int>::min();
    };

    explicit WidgetOrder(const UIPanel& panel) : _panel(panel) {}
    void Visit(const Node& node, Level level);

    const UIPanel& _panel;
    std::vector<Entry> _entries;
};

} // namespace Tarvish
