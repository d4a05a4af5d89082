// The hint that the PC interface shows while the mouse rests on a button: its key, a description, or both.
#pragma once

#include "logic/input/InputCommand.h"
#include "ui/framework/popups/TooltipBase.h"

#include <string>

namespace Tarvish {

class UILabel;

class ButtonInfoTooltip : public TooltipBase {
    COMPONENT(ButtonInfoTooltip, TooltipBase)

public:
    /// Whoever showed the hint last. Others must not hide it: leaving one button may follow entering the next.
    const void* CreateCode = nullptr;

    void Set(InputCommand command, const std::string& description);
    void Set(const std::string& description);
    /// Moves it beside that point of the root's space.
    void SetPosition(Vector2 position);

private:
    Link<UILabel> _description;
};

} // namespace Tarvish
