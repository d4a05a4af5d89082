/*
 * Has the screen captured for the curtains derived from it, and drops the picture when the curtain
 * is disabled.
 */
#include "ui/screens/curtains/CaptureCurtain.h"

#include "render/screen/ScreenCapture.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(CaptureCurtain, _captureTexture);

void CaptureCurtain::OnDisable() {
    if (_captureTexture) _captureTexture->SetMainTexture(nullptr);
}

void CaptureCurtain::FreezePicture() {
    // The last picture goes first: TransitionCurtain takes a texture here as the sign that the new
    // one has come.
    _captureTexture->SetMainTexture(nullptr);
    // A colour transition may have left its tint on this widget.
    _captureTexture->SetColor(Colors::White);
    Widget()->SetAlpha(0);
    _frozen = false;
    ScreenCapture::Capture({.OnResult = {this, [this](std::shared_ptr<Texture> picture) {
                                             _frozen = true;
                                             Widget()->SetAlpha(1);
                                             _captureTexture->SetMainTexture(std::move(picture));
                                         }}});
}

} // namespace Tarvish
