// The engagement agreement: its switch, with a cover once its reward was sent, and a prompt that leads there.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

namespace Tarvish {

class BinaryToggleSlider;
class SelectableButton;

class EngagementConfigPopup : public TooltipBase {
    COMPONENT(EngagementConfigPopup, TooltipBase)

public:
    /// The player's change is applied so long after the switch moved.
    static constexpr float ApplyDelay = 0.5f;

    bool DragLock() const override { return true; }

protected:
    void OnAwake() override;
    void FillData() override;

private:
    void OnSwitched(bool agreed);

    Link<SelectableButton> _okButton;
    Link<BinaryToggleSlider> _toggleButton;
    Link<Node> _rewardReceivedCover;
};

class EngagementPopup : public TooltipBase {
    COMPONENT(EngagementPopup, TooltipBase)

public:
    bool DragLock() const override { return true; }

protected:
    void OnAwake() override;

private:
    Link<SelectableButton> _cancelButton;
    Link<SelectableButton> _okButton;
};

} // namespace Tarvish
