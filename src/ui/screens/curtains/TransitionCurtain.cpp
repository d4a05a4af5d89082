/*
 * Both ways of playing share one routine, which fades in once a texture is set, runs the callback
 * held in _covered and fades out.
 */
#include "ui/screens/curtains/TransitionCurtain.h"

#include "engine/render/Texture.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(TransitionCurtain);

void TransitionCurtain::PlayColorRoutine(float fadeIn, float fadeOut, const Color& color, Callback<> callback) {
    // With a texture set here, the routine's wait for one ends at once.
    _captureTexture->SetMainTexture(Texture::Plain());
    _captureTexture->SetColor(color);
    Play(fadeIn, fadeOut, std::move(callback));
}

void TransitionCurtain::PlayCaptureRoutine(float fadeIn, float fadeOut, Callback<> callback) {
    FreezePicture();
    Play(fadeIn, fadeOut, std::move(callback));
}

void TransitionCurtain::OnReplaced() {
    std::exchange(_covered, {})();
}

void TransitionCurtain::Play(float fadeIn, float fadeOut, Callback<> callback) {
    StopAllRoutines();
    if (Callback<> earlier = std::exchange(_covered, {})) {
        // If A, B and C are played before any reaches cover, C finds A and B joined as one, and
        // all three run in that order.
        _covered = {this, [earlier, callback] {
                        earlier();
                        callback();
                    }};
    } else {
        _covered = std::move(callback);
    }
    StartRoutine(CoShowRoutine(fadeIn, fadeOut));
}

Routine TransitionCurtain::CoShowRoutine(float fadeIn, float fadeOut) {
    SetState(LoadingState::Open);
    Widget()->SetAlpha(0);
    while (!_captureTexture->GetMainTexture()) co_await NextFrame();

    Duration = fadeIn;
    co_await Fadein();
    // Emptied before the call, so that a callback which plays another transition here is not
    // chained to it and run twice.
    std::exchange(_covered, {})();
    Duration = fadeOut;
    co_await FadeOutAndClose();
}

} // namespace Tarvish
