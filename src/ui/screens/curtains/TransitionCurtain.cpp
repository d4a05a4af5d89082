#include "ui/screens/curtains/TransitionCurtain.h"

#include "engine/render/Texture.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(TransitionCurtain);

void TransitionCurtain::PlayColorRoutine(float fadeIn, float fadeOut, const Color& color, Callback<> callback) {
    _captureTexture->SetMainTexture(Texture::Plain());
    _captureTexture->SetColor(color);
    StopAllRoutines();
    StartRoutine(CoShowRoutine(fadeIn, fadeOut, std::move(callback)));
}

void TransitionCurtain::PlayCaptureRoutine(float fadeIn, float fadeOut, Callback<> callback) {
    FreezePicture();
    StartRoutine(CoShowRoutine(fadeIn, fadeOut, std::move(callback)));
}

Routine TransitionCurtain::CoShowRoutine(float fadeIn, float fadeOut, Callback<> callback) {
    SetState(LoadingState::Open);
    Widget()->SetAlpha(0);
    while (!_captureTexture->GetMainTexture()) co_await NextFrame();

    Duration = fadeIn;
    co_await Fadein();
    callback();
    Duration = fadeOut;
    co_await FadeOutAndClose();
}

} // namespace Tarvish
