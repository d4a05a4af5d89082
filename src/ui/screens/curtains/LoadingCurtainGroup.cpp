#include "ui/screens/curtains/LoadingCurtainGroup.h"

#include "ui/screens/curtains/DefaultLoadingCurtain.h"
#include "ui/screens/prologue/PrologueLoadingCurtain.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(LoadingCurtainGroup, _bg);

namespace {

int loadingCount = 0;

} // namespace

int LoadingCurtainGroup::LoadingCount() {
    return loadingCount;
}

void LoadingCurtainGroup::OnAwake() {
    _bg->SetActive(true);
}

void LoadingCurtainGroup::OnStart() {
    if (_hasShownCurtain) return;
    if (std::exchange(IsFirstPlayAfterCreatePlayer, false))
        Show<PrologueLoadingCurtain>();
    else
        Show<DefaultLoadingCurtain>();
}

void LoadingCurtainGroup::ShowCurtain(LoadingCurtainBase* curtain) {
    // A curtain that is up is replaced without closing: what it reports later, as its caller closes it, is no news of
    // the one shown now.
    std::vector<Ref<LoadingCurtainBase>> replaced;
    // Before the holder is activated, or the curtain that closed last would come up again with it.
    for (Node* child : GetNode()->Children()) {
        auto* shown = child->Get<LoadingCurtainBase>();
        if (!shown) continue;
        if (shown->IsUp()) {
            shown->StateChanged = {};
            replaced.emplace_back(shown);
        }
        child->SetActive(false);
    }
    SetVisible(true);
    _bg->SetActive(false);
    _hasShownCurtain = true;
    _isFadeoutStarted = false;

    if (curtain) {
        curtain->StateChanged = {this, &LoadingCurtainGroup::OnLoadingStateChanged};
        curtain->GetNode()->SetActive(true);
    }
    // Once the new curtain is up: what they held for their callers runs under it.
    for (const Ref<LoadingCurtainBase>& gone : replaced) {
        if (gone) gone->Replaced();
    }
    if (!curtain) OnLoadingStateChanged(LoadingState::Closed);
}

std::vector<Callback<>>& LoadingCurtainGroup::CallbacksOf(LoadingState state) {
    if (state == LoadingState::Open) return LoadingStarted;
    return state == LoadingState::Closing ? FadeOutStarted : FadeOutFinished;
}

void LoadingCurtainGroup::OnLoadingStateChanged(LoadingState state) {
    if (state == LoadingState::Closing) _isFadeoutStarted = true;
    if (state == LoadingState::Closed) {
        SetVisible(false);
        ++loadingCount;
    }
    for (const Callback<>& callback : std::exchange(CallbacksOf(state), {})) callback();
}

} // namespace Tarvish
