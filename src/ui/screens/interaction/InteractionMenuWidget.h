// An entry of the touch-screen ring: a hexagon with the icon, its name under it.
#pragma once

#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

namespace Tarvish {

class InteractionMenuWidget : public InteractionMenuWidgetBase {
    COMPONENT(InteractionMenuWidget, InteractionMenuWidgetBase)
};

} // namespace Tarvish
