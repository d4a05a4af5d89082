// The tooltip of the HUD's fatigue bar, which holds the fatigue detail panel.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

namespace Tarvish {

class FatigueTooltip : public TooltipBase {
    COMPONENT(FatigueTooltip, TooltipBase)

public:
    bool DragLock() const override { return true; }

private:
    void OnClickWidget() override { Hide(); }
};

} // namespace Tarvish
