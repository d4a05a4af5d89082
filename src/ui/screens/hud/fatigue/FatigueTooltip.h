// The tooltip of the HUD's fatigue bar, which holds the fatigue detail panel.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

namespace Tarvish {

class FatigueTooltip : public TooltipBase {
    COMPONENT(FatigueTooltip, TooltipBase)

public:
    bool DragLock() const override { return true; }

private:
    /// Fills the panel, and fits the tooltip to its rows, as tall as its template at most.
    void UpdateLayout() override;
    void OnClickWidget() override { Hide(); }

    int _maxHeight = 0;
};

} // namespace Tarvish
