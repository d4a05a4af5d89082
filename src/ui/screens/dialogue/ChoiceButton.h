// One answer of a dialogue's quiz.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <string_view>

namespace Tarvish {

class UILabel;

class ChoiceButton : public SelectableWidget {
    COMPONENT(ChoiceButton, SelectableWidget)

public:
    int Index = 0;

    /// Takes a source text or the key of one.
    void Set(std::string_view text, int index);

private:
    Link<UILabel> _label;
};

} // namespace Tarvish
