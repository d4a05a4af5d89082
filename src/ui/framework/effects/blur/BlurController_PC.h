// On the PC interface the game is blurred by a pane that lies just under the current screen.
#pragma once

#include "ui/framework/effects/blur/BlurControllerBase.h"

namespace Tarvish {

class BlurTexture;

class BlurController_PC : public BlurControllerBase {
    void SetGameBlur(const BlurData& request) override;
    bool LooksAlike(const BlurData& one, const BlurData& other) const override;

    Ref<BlurTexture> _blurTexture;
};

} // namespace Tarvish
