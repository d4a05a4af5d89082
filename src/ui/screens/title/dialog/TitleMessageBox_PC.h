// The title's box on the PC interface: it fades in over a blurred copy of the screen.
#pragma once

#include "ui/screens/title/dialog/TitleMessageBoxBase.h"
#include "ui/toolkit/layout/RectLayout.h"

namespace Tarvish {

class BlurTexture;
class TweenAlpha;

class TitleMessageBox_PC : public TitleMessageBoxBase {
    COMPONENT(TitleMessageBox_PC, TitleMessageBoxBase)

public:
    void Show(TitleMessage message) override;
    void Close() override;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnFaded();

    Link<TweenAlpha> _tween;
    Link<BlurTexture> _blur;
    RectLayout _buttonLayout;
};

} // namespace Tarvish
