// The wait while the player's personal island is copied into a world of the player's own.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

namespace Tarvish {

class DumpPersonalIslandPopup : public TooltipBase {
    COMPONENT(DumpPersonalIslandPopup, TooltipBase)

public:
    bool DragLock() const override { return true; }
};

} // namespace Tarvish
