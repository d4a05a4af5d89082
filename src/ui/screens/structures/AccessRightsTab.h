// One audience in the column of the estate rights screen: its name and how many people it holds.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <string>

namespace Tarvish {

class UILabel;

class AccessRightsTab : public SelectableWidget {
    COMPONENT(AccessRightsTab, SelectableWidget)

public:
    void Set(const std::string& text, const std::string& subText);

private:
    Link<UILabel> _textLabel;
    Link<UILabel> _subTextLabel;
};

} // namespace Tarvish
