/*
 * Switches the overlay's node together with the blur, and restarts nothing when there is no
 * tweener.
 */
#include "ui/framework/utility/OnBlurMasking.h"

#include "ui/framework/effects/TweenerPlayer.h"

namespace Tarvish {

DEFINE_COMPONENT(OnBlurMasking, _blurTweener);

void OnBlurMasking::OnStart() {
    // An OnBlur that came before the start keeps its effect.
    if (!_isInit) OnBlur(false);
}

void OnBlurMasking::OnBlur(bool enable) {
    _isInit = true;
    if (!_blurTweener) return;
    _blurTweener->GetNode()->SetActive(enable);
    if (enable) _blurTweener->Play();
}

} // namespace Tarvish
