// A popup in which the player's own figure performs one motion, under the motion's name.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <string>

namespace Tarvish {

class PlayerPreviewWidget;
class UISpriteLabel;

class MotionPreviewPopup : public TooltipBase {
    COMPONENT(MotionPreviewPopup, TooltipBase)

public:
    static constexpr float PreviewScale = 0.6f;

    /// The motion's key; show it next.
    void Set(std::string motion) { _motion = std::move(motion); }
    PlayerPreviewWidget& Preview() const { return *_playerPreview; }

protected:
    void FillData() override;
    void UpdateLayout() override;

private:
    Link<UISpriteLabel> _titleLabel;
    Link<PlayerPreviewWidget> _playerPreview;
    std::string _motion;
};

} // namespace Tarvish
