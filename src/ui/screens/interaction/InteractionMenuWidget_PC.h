// An entry of the ring-shaped interaction menu. The ring's selector passes the pointer on to it.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class InteractionMenuWidget_PC : public SelectableWidget {
    COMPONENT(InteractionMenuWidget_PC, SelectableWidget)

public:
    /// Its slot; the ring shows six at a time.
    int Index = 0;
    /// The slot holds no interaction.
    bool Empty = false;
};

} // namespace Tarvish
