// A column header of the friend list, whose value is the key of its column.
#pragma once

#include "ui/framework/controls/inputs/SortableColumnWidget.h"

namespace Tarvish {

class FriendListColumnHeaderWidget : public SortableColumnWidget<std::string> {
    COMPONENT(FriendListColumnHeaderWidget, SortableColumnBase)

protected:
    StateColors GetStateColor() const override;
};

} // namespace Tarvish
