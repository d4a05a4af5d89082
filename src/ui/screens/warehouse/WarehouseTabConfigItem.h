// One section in the warehouse section editor: its name, which renames it, and buttons to move it up or down or
// remove it.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <string>

namespace Tarvish {

class UILabel;

class WarehouseTabConfigItem : public SelectableWidget {
    COMPONENT(WarehouseTabConfigItem, SelectableWidget)

public:
    Event<WarehouseTabConfigItem*> OnChangeName;
    Event<WarehouseTabConfigItem*> OnUp;
    Event<WarehouseTabConfigItem*> OnDown;
    Event<WarehouseTabConfigItem*> OnRemove;

    /// The section's name.
    std::string Text;

    void Set(const std::pair<std::string, int>& section);

private:
    void OnInit() override;

    Link<UILabel> _textLabel;
    Link<Node> _textButton;
    Link<Node> _upButton;
    Link<Node> _downButton;
    Link<Node> _removeButton;
};

} // namespace Tarvish
