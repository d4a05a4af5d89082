// One option in the list of a dropdown.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class UILabel;

class DropdownButton : public SelectableWidget {
    COMPONENT(DropdownButton, SelectableWidget)

public:
    /// With its index.
    Event<int> ButtonClicked;
    int Index = 0;

    void Set(std::string text, int index);

private:
    void OnInit() override;

    Link<UILabel> _label;
};

} // namespace Tarvish
