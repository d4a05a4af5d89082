#include "ui/screens/shop/RandomBoxCutsceneUI.h"

#include "app/Preferences.h"
#include "audio/SoundManager.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(RandomBoxCutsceneUI, _openingFade, _closingFade, _skipButton, _skipLabel, _guide, _unboxTweener,
                 _countLabel, _hintLabel, _dragArea, _maxGuideCount);

using L10N::T::_;

namespace {

// The results appear when the burst of the lid has settled.
constexpr float SettleSeconds = 0.9f;

} // namespace

void RandomBoxCutsceneUI::Load(BoxType box, Callback<> ended) {
    auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<RandomBoxCutsceneUI>() : nullptr;
    if (!popup) return ended();
    popup->_box = box;
    popup->_ended = std::move(ended);
    popup->Show();
}

int RandomBoxCutsceneUI::GuideCount() {
    return Preferences::GetInt(GuideCountKey);
}

void RandomBoxCutsceneUI::OnAwake() {
    TooltipBase::OnAwake();
    _skipButton->Clicked.Add(this, &RandomBoxCutsceneUI::Skip);
    _skipLabel->SetText(_("건너뛰기"));
    _hintLabel->SetText(_("상자를 위로 밀어 여세요."));
    PointerEvents::Get(_dragArea.Get())->Dragged.Add(this, [this](Node*, Vector2 delta) { Unbox(delta); });
}

void RandomBoxCutsceneUI::FillData() {
    _opened = false;
    _pushed = 0;
    _countLabel->GetNode()->Parent()->SetActive(_box == BoxType::X10);
    _countLabel->SetText("x10");
    _hintLabel->GetNode()->SetActive(true);
    _unboxTweener->ResetToFirst();
    SoundManager::PlayEvent("ui_popup_open");
    StartGuide();
}

void RandomBoxCutsceneUI::StartGuide() {
    if (GuideCount() >= _maxGuideCount) return StopGuide();
    Preferences::SetInt(GuideCountKey, GuideCount() + 1);
    _guide->GetNode()->SetActive(true);
    _guide->ResetToFirst();
    _guide->Play();
}

void RandomBoxCutsceneUI::StopGuide() {
    _guide->ResetToFirst();
    _guide->GetNode()->SetActive(false);
}

void RandomBoxCutsceneUI::Unbox(Vector2 delta) {
    if (_opened) return;
    // Only pushing the lid upwards opens the box.
    if (delta.y > 0) _pushed += delta.y;
    if (_pushed >= UnboxDistance) Open();
}

void RandomBoxCutsceneUI::Open() {
    if (std::exchange(_opened, true)) return;
    StopGuide();
    _hintLabel->GetNode()->SetActive(false);
    SoundManager::PlayEvent("ui_random_box_item_open");
    _unboxTweener->Play();
    QUtility::DelayedCall(this, [this] { Finish(); }, SettleSeconds);
}

void RandomBoxCutsceneUI::Skip() {
    _opened = true;
    Finish();
}

void RandomBoxCutsceneUI::Finish() {
    if (State() == VisibleState::Show || State() == VisibleState::FadeIn) Hide();
}

void RandomBoxCutsceneUI::OnHide() {
    StopGuide();
    TooltipBase::OnHide();
    if (auto ended = std::exchange(_ended, {})) ended();
}

} // namespace Tarvish
