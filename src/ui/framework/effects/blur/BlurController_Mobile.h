// On the mobile interface the whole game view is blurred, by the camera that draws over the world last.
#pragma once

#include "ui/framework/effects/blur/BlurControllerBase.h"

namespace Tarvish {

class CameraBlur;

class BlurController_Mobile : public BlurControllerBase {
    void SetGameBlur(const BlurData& request) override;
    CameraBlur* GameBlur();

    Ref<CameraBlur> _gameBlur;
};

} // namespace Tarvish
