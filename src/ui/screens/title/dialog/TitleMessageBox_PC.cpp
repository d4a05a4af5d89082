#include "ui/screens/title/dialog/TitleMessageBox_PC.h"

#include "ui/toolkit/tweens/TweenAlpha.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleMessageBox_PC, _tween, _buttonLayout);

void TitleMessageBox_PC::OnAwake() {
    Base::OnAwake();
    _tween->Finished.Add(this, &TitleMessageBox_PC::OnFaded);
}

void TitleMessageBox_PC::Show(TitleMessage message) {
    Base::Show(std::move(message));
    _buttonLayout.UpdateLayout();
    // TODO(blur): show a BlurTexture behind the box, its spacing 0 to 3 and its vibrancy 0 to 0.3 with the fade
    _tween->PlayForward();
    _tween->Sample(_tween->GetFactor(), false);
}

void TitleMessageBox_PC::Close() {
    if (!IsOpen()) return;
    // Its buttons can still be hit while it fades.
    ForgetActions();
    _tween->PlayReverse();
}

void TitleMessageBox_PC::OnFaded() {
    if (!_tween->IsForward()) Base::Close();
}

} // namespace Tarvish
