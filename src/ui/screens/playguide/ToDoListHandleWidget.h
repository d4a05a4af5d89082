// The tab of the folded to-do column on the PC interface: it comes in as the column goes, and goes as it comes.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class TweenerPlayer;

class ToDoListHandleWidget : public SelectableWidget {
    COMPONENT(ToDoListHandleWidget, SelectableWidget)

public:
    void Show(bool show);

private:
    Ref<TweenerPlayer> _appearTweenerPlayer;
};

} // namespace Tarvish
