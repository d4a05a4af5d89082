/*
 * Covers the title with its curtain, either by playing the tween or by going straight to its end,
 * and switches on the group that holds the download display.
 */
#include "ui/screens/title/scene/TitleLoadingGroup.h"

#include "ui/framework/controls/gauges/PrerequisiteLoader.h"
#include "ui/toolkit/tweens/TweenAlpha.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleLoadingGroup, _prerequisiteLoader, _loadingCurtain, _tweener);

void TitleLoadingGroup::ShowCurtain() {
    GetNode()->SetActive(true);
    _loadingCurtain->SetActive(true);
}

void TitleLoadingGroup::Play(Callback<> onCovered) {
    ShowCurtain();
    _tweener->SetOnFinished(std::move(onCovered));
    _tweener->PlayForward();
    _tweener->ResetToBeginning();
}

void TitleLoadingGroup::HideTitleSceneWithCurtain() {
    ShowCurtain();
    // The tween is disabled first, so that a running fade does not move the curtain off the end
    // sampled next.
    _tweener->SetEnabled(false);
    _tweener->Sample(1, true);
}

float TitleLoadingGroup::Duration() const {
    return _tweener->Duration;
}

PrerequisiteLoader* TitleLoadingGroup::ShowPrerequisiteLoader() {
    GetNode()->SetActive(true);
    return _prerequisiteLoader;
}

} // namespace Tarvish
