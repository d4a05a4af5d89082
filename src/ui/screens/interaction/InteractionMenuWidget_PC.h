// An entry of the PC ring: a segment of a six-slot ring. The ring's selector passes the pointer on to it.
#pragma once

#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

namespace Tarvish {

class InteractionMenuWidget_PC : public InteractionMenuWidgetBase {
    COMPONENT(InteractionMenuWidget_PC, InteractionMenuWidgetBase)

public:
    static constexpr int MenuCount = 6;

    /// Shows the key of its slot's command, or nothing for a placeholder.
    void UpdateShortcut();

private:
    Ref<UILabel> _shortcut;
};

} // namespace Tarvish
