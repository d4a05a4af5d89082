/*
 * Lets one tween drive both the box and the blur behind it. Show plays it forward and Close plays
 * it back; the node is switched off only in OnFaded, once the way back is done. OnUpdate scales
 * the blur by the tween's value in each frame, so a value of 0.5 gives a spacing of 1.5 and a
 * vibrancy of 0.15.
 */
#include "ui/screens/title/dialog/TitleMessageBox_PC.h"

#include "ui/framework/effects/blur/BlurTexture.h"
#include "ui/toolkit/tweens/TweenAlpha.h"

namespace Tarvish {

namespace {

constexpr float FullSpacing = 3;
constexpr float FullVibrancy = 0.3f;

} // namespace

DEFINE_COMPONENT(TitleMessageBox_PC, _tween, _blur, _buttonLayout);

void TitleMessageBox_PC::OnAwake() {
    Base::OnAwake();
    _tween->Finished.Add(this, &TitleMessageBox_PC::OnFaded);
    _blur->Init();
}

void TitleMessageBox_PC::OnUpdate() {
    const float shown = _tween->GetValue();
    _blur->SetParameters(FullSpacing * shown, FullVibrancy * shown, _blur->TintColor());
}

void TitleMessageBox_PC::Show(TitleMessage message) {
    Base::Show(std::move(message));
    _buttonLayout.UpdateLayout();
    _blur->Show(true, AnchorType::Base);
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
    // The tween reports its end in both directions; the end of a fade-in, or of a fade-out that
    // Show turned round, must not close the box.
    if (_tween->IsForward()) return;
    Base::Close();
    _blur->Show(false, AnchorType::Base);
}

} // namespace Tarvish
