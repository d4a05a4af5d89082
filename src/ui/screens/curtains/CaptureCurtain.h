// The base of the curtains that freeze the picture while the world behind it is rebuilt.
#pragma once

#include "ui/screens/curtains/LoadingCurtainBase.h"

namespace Tarvish {

class UITexture;

class CaptureCurtain : public LoadingCurtainBase {
    COMPONENT(CaptureCurtain, LoadingCurtainBase)

protected:
    void OnDisable() override;
    /// Turns the curtain clear until the picture of this frame has been taken, and then shows that.
    void FreezePicture();
    /// Once the picture asked for last is on the curtain.
    bool IsFrozen() const { return _frozen; }

    Link<UITexture> _captureTexture;

private:
    bool _frozen = false;
};

} // namespace Tarvish
