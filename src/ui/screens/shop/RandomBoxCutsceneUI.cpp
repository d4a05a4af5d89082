/*
 * Runs the controls that lie over a cut-scene while the scene itself is driven by
 * Cutscene::Loader. Open and Close share PlayCurtain, each using one half of the fade, and the
 * caller goes on through the callback. The guide is independent of both: StartGuide counts its
 * showings in the preferences, and Open and OnDisable stop it.
 */
#include "ui/screens/shop/RandomBoxCutsceneUI.h"

#include "app/Preferences.h"
#include "core/text/L10N.h"
#include "render/cutscene/Loader.h"
#include "render/cutscene/RandomBoxScene.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/curtains/TransitionCurtain.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/Tween.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(RandomBoxCutsceneUI, _openingFade, _closingFade, _skipButton, _guide, _skipLabel, _maxGuideCount);

using L10N::T::_;

int RandomBoxCutsceneUI::GuideCount() {
    return Preferences::GetInt(GuideCountKey);
}

void RandomBoxCutsceneUI::OnAwake() {
    // Clear drops every handler on the button, not just those of this object, so unloading the
    // cut-scene is the one action left.
    _skipButton->Clicked.Clear();
    _skipButton->Clicked.Add(this, [] { Cutscene::Loader::UnloadCutscene(); });
    _skipLabel->SetText(_("건너뛰기"));
    PointerEvents::Get(GetNode())->Dragged.Add(this, [this](Node*, Vector2 delta) { OnDrag(delta); });
}

void RandomBoxCutsceneUI::OnDisable() {
    StopGuide();
}

void RandomBoxCutsceneUI::PlayCurtain(float fadeIn, float fadeOut, const Color& color, Callback<> covered) {
    auto* curtain = UIManager::ShowLoadingCurtain<TransitionCurtain>();
    // Without a curtain the callback runs at once, so the caller is not left waiting for a fade
    // that never plays.
    if (!curtain) return covered();
    curtain->PlayColorRoutine(fadeIn, fadeOut, color, std::move(covered));
}

void RandomBoxCutsceneUI::Open(Callback<> opened) {
    GetNode()->SetActive(true);
    StopGuide();
    PlayCurtain(_openingFade.Duration, 0, _openingFade.CurtainColor, std::move(opened));
}

void RandomBoxCutsceneUI::Close(Callback<> closed) {
    PlayCurtain(0, _closingFade.Duration, _closingFade.CurtainColor, std::move(closed));
}

void RandomBoxCutsceneUI::OnDrag(Vector2 delta) {
    // The cast gives null when no scene is loaded or when it is of another kind, and the drag is
    // then dropped.
    if (auto* scene = dynamic_cast<Cutscene::RandomBoxScene*>(Cutscene::Loader::Current()))
        scene->Unbox(delta.x, delta.y);
}

void RandomBoxCutsceneUI::StartGuide() {
    // With a limit of 3, stored counts of 0, 1 and 2 show the guide and 3 does not. The count
    // rises before the guide plays, so a guide cut short counts too.
    if (GuideCount() >= _maxGuideCount) return;
    Preferences::SetInt(GuideCountKey, GuideCount() + 1);
    _guide->GetNode()->SetActive(true);
    for (Tween* tween : _guide->GetNode()->GetAll<Tween>()) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void RandomBoxCutsceneUI::StopGuide() {
    for (Tween* tween : _guide->GetNode()->GetAll<Tween>()) {
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    _guide->GetNode()->SetActive(false);
}

} // namespace Tarvish
