/*
 * Runs the window in which a pet draws a milestone attribute or a special action, and can draw
 * again for a price. A Show method opens it with a pet and either displays a pending result or
 * waits in Ready. Confirming hands the wheel a request, whose reply returns through the wheel's
 * events to SetResult. A reroll plays the wheel's animation first, then sends the request and lets
 * the wheel roll to the known reply. _rollState decides which controls show, and _isChangedPet
 * records that closing must notify the caller.
 */
#include "ui/screens/pets/PetMilestonePickGroup.h"

#include "actors/pets/PetExtension.h"
#include "actors/pets/PetManager.h"
#include "app/platform/Platform.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/items/Tags.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/currency/CurrencyWidgetBase.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/PetMilestoneCelebrationWidget.h"
#include "ui/screens/pets/PetMilestoneResultWidget.h"
#include "ui/screens/pets/PetMilestoneRollWidget.h"
#include "ui/screens/pets/PetMilestoneSelectedInfoWidget.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/screens/pets/RollDecorationSprite.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestonePickGroup, _closeButton, _currencyWidget, _titleLabel, _previewViewer, _rollPointSprite,
                 _rollTouchedEffect, _rollWidget, _infoWidget, _itemRewardedObject, _rollDecorationSprites,
                 _touchPlzLabel, _confirmButton, _okButton, _rerollButton, _exitButton, _buttonsWidget, _resultWidget,
                 _celebrationWidget);

using L10N::T::_;

namespace {

constexpr float NoticeSeconds = 3;
constexpr float ResultTweenDelay = 0.6f;
/// The decoration rings keep turning this much faster than the wheel, and this fast once it rests.
constexpr float DecorationExtraSpeed = 10;
constexpr int RerollButtonPadding = 40;
constexpr float CameraAngle = 35;
constexpr float ModelRotation = 140;

const Yaml::CostsYaml* Costs() {
    return Yaml::CostsYaml::Instance();
}

void Play(std::string_view sound) {
    SoundManager::PlayEvent(sound);
}

} // namespace

// Pairs the money price with the voucher named in the cost data, so that Payable can later tell
// whether a voucher covers it. Without cost data the voucher id is left empty.
Yaml::Cost PetMilestonePickGroup::GetRevertMilestoneCost(const Money& money) {
    return Yaml::Cost::ConvertToYamlCost(money, Costs() ? Costs()->PetRevertMilestone.VoucherId : "", 1);
}

Yaml::Cost PetMilestonePickGroup::GetRevertActiveSkillCost(const Money& money) {
    return Yaml::Cost::ConvertToYamlCost(money, Costs() ? Costs()->PetRevertActiveSkill.VoucherId : "", 1);
}

// Handlers are added once per window here, not per opening, so they read the current fields when
// they run.
void PetMilestonePickGroup::OnAwake() {
    UIBase::OnAwake();
    _rollWidget->Init();
    _confirmButton->SetText(_("돌리기"));
    _okButton->SetText(_("속성 확정"));
    _exitButton->SetText(_("나가기"));
    _okButton->Clicked.Add(this, &PetMilestonePickGroup::AskToAccept);
    _rerollButton->Clicked.Add(this, &PetMilestonePickGroup::OnReroll);
    _confirmButton->Clicked.Add(this, &PetMilestonePickGroup::OnConfirm);
    _exitButton->Clicked.Add(this, [this] { Close(); });
    PointerEvents::Get(_closeButton.Get())->Clicked.Add(this, [this](Node*) { Close(); });
    OnOpenSucceed.Add(this, &PetMilestonePickGroup::OnOpened);
    OnCloseSucceed.Add(this, &PetMilestonePickGroup::OnClosed);

    PetMilestoneRollWidget& wheel = *_rollWidget;
    wheel.MilestoneRollFinished.Add(this, &PetMilestonePickGroup::OnMilestoneRollFinish);
    wheel.DrawSkillRollFinished.Add(this, [this](const Messages::DrawSkillResult& result) { SetResult(result, true); });
    // The draw request sets _isChangedPet before it is sent, so TryClose would ask about leaving
    // without accepting. Setting _hideConfirm first lets a failed roll close at once.
    wheel.RollFailFinished.Add(this, [this] {
        _hideConfirm = true;
        Close();
    });
    wheel.RollAnimationFinished.Add(this, &PetMilestonePickGroup::OnRollAnimationFinished);
    wheel.TagFocused.Add(this, [this](const std::string& tag) { _infoWidget->Set(tag); });
    wheel.SkillFocused.Add(this, [this](const Messages::PetActiveSkill& skill) { _infoWidget->Set(skill); });
    wheel.EmptyFocused.Add(this, [this] { _infoWidget->SetEmpty(); });
    wheel.Unfocused.Add(this, &PetMilestonePickGroup::OnUnfocused);
    wheel.RollSpeed.Changed.Add(
        this, [this](const float& speed) { SetDecorationSpriteRotateSpeed(speed + DecorationExtraSpeed); });

    _currencyWidget->HideExtraButton(true);
    SetChildrenActive(false);
}

// Pressed is a static event that outlives the window, so OnDestroy takes the handler off again.
// OnTouch itself ignores presses while the window is not open.
void PetMilestonePickGroup::OnStart() {
    UIBase::OnStart();
    EventCamera::Pressed.Add(this, &PetMilestonePickGroup::OnTouch);
}

void PetMilestonePickGroup::OnDestroy() {
    EventCamera::Pressed.Remove(this, &PetMilestonePickGroup::OnTouch);
    UIBase::OnDestroy();
}

// Resets what the previous opening left behind. The Show methods fill _petCurrentSkill and
// _forceSetResult after calling Open; values set before it would be lost to this reset.
void PetMilestonePickGroup::OnOpened() {
    _onHideFrame = 0;
    _hideConfirm = false;
    _forceSetResult = false;
    _petCurrentSkill.reset();
    _rollTouchedEffect->SetActive(false);
}

void PetMilestonePickGroup::OnClosed() {
    _celebrationWidget->GetNode()->SetActive(false);
    // SetState ignores a repeated state, so the old one has to go. After closing in Ready, the
    // next opening's Ready would otherwise set nothing up.
    _rollState.reset();
    _lastMilestoneResult.reset();
    _lastDrawSkillResult.reset();
    _petCurrentSkill.reset();
    _selectedTagId.clear();
    StopAllRoutines();
    // Both fields are cleared before the call, so the callback runs once, and one that opens this
    // window again keeps the values it sets. If the window closes without any request having been
    // sent, the caller is not notified.
    if (std::exchange(_isChangedPet, false)) {
        if (Callback<> picked = std::exchange(_picked, {})) picked();
    }
}

void PetMilestonePickGroup::ShowPetMilestonePick(const Messages::Pet& pet, int milestoneId, Callback<> picked) {
    Open();
    _pet = pet;
    _milestoneId = milestoneId;
    _isChangedPet = false;
    _picked = std::move(picked);
    if (Costs()) _currencyWidget->SetCurrencyType(Costs()->PetRevertMilestone.Currency);
    // Pending means that the pet has an acquired milestone whose last attribute was not accepted
    // yet. That attribute is shown as a result straight away, with effect false and
    // _forceSetResult set, so the celebration and the result widget stay hidden for something that
    // was not drawn in this opening.
    const bool pending = !pet.Stat.LastMilestoneAccepted && PetUtil::HasAcquiredMilestone(pet);
    _infoWidget->SetTitle(pending ? _("현재 적용 중인 속성") : _("새로운 속성"));
    SetMilestoneTitle();
    if (!pending) {
        SetState(RollState::Ready);
    } else if (const auto info = PetUtil::GetCurrentPetMilestoneInfo(pet); info && pet.Stat.RetryCost) {
        _forceSetResult = true;
        SetResult(
            Messages::MilestoneResult{.SelectedTagId = info->TagId.value_or(""), .RetryCost = *pet.Stat.RetryCost},
            false);
    }
    SetPreviewModel();
    // The reply may arrive after the window was opened for another milestone. Each milestone
    // opening takes a new number: if the first request holds 1 and a second opening raises
    // _sequence to 2, the reply to the first is dropped.
    const unsigned sequence = ++_sequence;
    PetManager::GetMilestoneCandidate(
        pet.EntityId, milestoneId,
        {this, [this, sequence](const std::optional<Messages::MilestoneCandidates>& candidates) {
             if (candidates && sequence == _sequence) _rollWidget->Show(*candidates);
         }});
}

// An existing skill, taken from the front of the list, turns the opening into a display of that
// skill with the choice to redraw it; without one the window waits in Ready. The candidates are
// worked out from the pet at once, so there is no late reply to guard against with a sequence
// number.
void PetMilestonePickGroup::ShowPetActiveSkillPick(const Messages::Pet& pet, Callback<> picked) {
    Open();
    _pet = pet;
    _isChangedPet = false;
    _milestoneId.reset();
    _picked = std::move(picked);
    if (Costs()) _currencyWidget->SetCurrencyType(Costs()->PetRevertActiveSkill.Currency);
    if (PetUtil::HasPetActiveSkill(pet)) _petCurrentSkill = pet.Statistics.AvailableActiveSkill.front();
    _infoWidget->SetTitle(_petCurrentSkill ? _("현재 적용 중인 특수 행동") : _("특수 행동"));
    SetActiveSkillTitle();
    if (!_petCurrentSkill) {
        SetState(RollState::Ready);
    } else if (pet.Stat.RetryCost) {
        _forceSetResult = true;
        SetResult(Messages::DrawSkillResult{.Skill = *_petCurrentSkill, .RetryCost = *pet.Stat.RetryCost}, false);
    }
    SetPreviewModel();
    _rollWidget->Show(PetUtil::GetActiveSkillCandidates(pet));
}

// Entering the current state again changes nothing. A real change blanks the info panel and hides
// the celebration and the reward, so callers must fill those after this call, as both SetResult
// methods do.
void PetMilestonePickGroup::SetState(RollState state) {
    if (_rollState == state) return;
    _rollState = state;
    _infoWidget->SetUnknown();
    if (auto* tweens = _infoWidget->GetNode()->Get<TweenerPlayer>()) tweens->ResetToLast();
    _celebrationWidget->GetNode()->SetActive(false);
    _itemRewardedObject->SetActive(false);
    const bool milestone = IsMilestoneMode();
    switch (state) {
    case RollState::Ready: {
        const auto info = PetUtil::GetCurrentPetMilestoneInfo(_pet);
        // Before a draw the panel shows what the pet has now: the current milestone's tag, or the
        // current special action when there is no current milestone or the pet is ready for a
        // special action.
        if (!info || PetUtil::PetReadyToActiveSkill(_pet)) {
            if (_petCurrentSkill) _infoWidget->Set(*_petCurrentSkill);
        } else {
            _infoWidget->Set(info->TagId.value_or(""));
        }
        // The wheel's node is switched on below for Ready, so here only its alpha hides it.
        _rollWidget->GetNode()->Get<UIWidget>()->SetAlpha(0);
        break;
    }
    case RollState::Rolling:
        Play(milestone ? "ui_animal_ability_start" : "ui_animal_specialability_start");
        _touchPlzLabel->SetText(Platform::Instance().UsePCUI() ? _("화면을 클릭하세요!") : _("화면을 터치하세요!"));
        // The title is set again because its wording depends on _petCurrentSkill or
        // _selectedTagId, which may have changed since the window opened.
        if (_petCurrentSkill || PetUtil::PetReadyToDrawActiveSkill(_pet)) {
            _infoWidget->SetTitle(_("특수 행동"));
            SetActiveSkillTitle();
        } else {
            SetMilestoneTitle();
        }
        break;
    case RollState::Result:
        _rerollButton->SetDisabled(false);
        _rollWidget->GetNode()->Get<UIWidget>()->SetAlpha(0);
        break;
    }
    // Rolling shows neither the close nor the exit button, so neither can be used to leave while a
    // draw is under way. The OK button depends on _petCurrentSkill instead of the state, because
    // accepting applies to attributes and not to special actions.
    const bool ready = state == RollState::Ready, rolling = state == RollState::Rolling;
    const bool result = state == RollState::Result;
    _rollWidget->GetNode()->SetActive(!result);
    _rollPointSprite->SetActive(!result);
    _confirmButton->GetNode()->SetActive(ready);
    _closeButton->SetActive(ready);
    _touchPlzLabel->GetNode()->SetActive(rolling);
    _resultWidget->GetNode()->SetActive(result && !_forceSetResult);
    _buttonsWidget->GetNode()->SetActive(result);
    _exitButton->GetNode()->SetActive(result);
    _currencyWidget->GetNode()->SetActive(result);
    _okButton->GetNode()->SetActive(!_petCurrentSkill);
}

void PetMilestonePickGroup::OnConfirm() {
    if (MessageBox* box = UIManager::GetMessageBox()) {
        box->Show(_("정말 진행하시겠습니까?"),
                  _("<alert>[icon=icon_make_alert] 재접속, 전투, 상점 등으로 화면을 전환하면 의도와 다른 속성 및 특수 "
                    "행동으로 결정될 수 있습니다. 안전한 장소에서 진행하는 것을 추천합니다.</alert>"),
                  MessageBox::OnOkCancel{this, [this](bool confirmed) {
                                             if (confirmed) Confirm();
                                         }});
    }
}

// The wheel gets a request, not a result: it calls the lambda with a sink, and the reply goes into
// that sink, or an empty value when the call brought nothing. The pet's id is copied into the
// lambda, so the request does not depend on what _pet holds when it runs.
void PetMilestonePickGroup::Confirm() {
    SetState(RollState::Rolling);
    const std::string petId = _pet.EntityId;
    PetMilestoneRollWidget::Request request;
    if (IsMilestoneMode()) {
        _infoWidget->SetTitle(_("새로운 속성"));
        const auto info = PetUtil::GetCurrentPetMilestoneInfo(_pet);
        if (!info) return;
        if (info->Acquired) return OnReroll();
        request = {this, [this, petId](PetMilestoneRollWidget::Sink sink) {
                       // Set before the call goes out, so that closing still notifies the caller
                       // if the reply fails or comes late.
                       _isChangedPet = true;
                       PetManager::PickMilestone(petId,
                                                 {this, [sink](const std::optional<Messages::MilestoneResult>& r) {
                                                      if (r) return sink(*r);
                                                      sink({});
                                                  }});
                   }};
    } else {
        if (_petCurrentSkill) return OnReroll();
        request = {this, [this, petId](PetMilestoneRollWidget::Sink sink) {
                       _isChangedPet = true;
                       PetManager::DrawActiveSkill(
                           petId, {this, [this, sink](const std::optional<Messages::DrawSkillResult>& r) {
                                       if (!r) return sink({});
                                       // The skill has to be stored before the sink passes the
                                       // result on, because SetState reads _petCurrentSkill to
                                       // hide the OK button, and a later redraw sends it to
                                       // PetManager.
                                       _petCurrentSkill = r->Skill;
                                       sink(*r);
                                   }});
                   }};
    }
    _rollWidget->PlayRoll(std::move(request));
}

// A result that grants an item waits for that item's inventory event, because SetResult looks the
// item up by id to show its icon and name. Without a reward or an inventory the result is shown at
// once.
void PetMilestonePickGroup::OnMilestoneRollFinish(const Messages::MilestoneResult& result) {
    if (!result.RewardItemId || result.RewardItemId->empty() || !InventorySystem::HasInstance())
        return SetResult(result, true);
    InventorySystem::Instance()->AddOnItemEvent(*result.RewardItemId,
                                                {this, [this, result](const ItemData&) { SetResult(result, true); }});
}

// The price in the caption changes its width, so the button is resized to fit and then the row is
// laid out again from the new size. A preferred width of 180 gives a button of 180 + 40 = 220; the
// height is kept.
void PetMilestonePickGroup::SetRerollCaption(const Yaml::Cost& cost) {
    _rerollButton->SetText(L10N::T::_("다시 돌리기 {0}", cost.CostToEmphasisString(InventorySystem::Wallet())));
    const glm::ivec2 size = _rerollButton->GetPreferredSize();
    _rerollButton->SetDimensions(size.x + RerollButtonPadding, _rerollButton->GetNode()->Get<UIWidget>()->Height());
    _buttonsWidget->UpdateLayout();
}

void PetMilestonePickGroup::PlayInfoTweens(float delay) {
    if (auto* tweens = _infoWidget->GetNode()->Get<TweenerPlayer>()) tweens->Play(delay);
}

// SetState comes before the info panel and the reward are filled, because a change of state blanks
// both. effect is true after a roll and false for a result that was already pending at the
// opening.
void PetMilestonePickGroup::SetResult(const Messages::MilestoneResult& result, bool effect) {
    _lastMilestoneResult = result;
    _resultWidget->GetNode()->SetActive(!_forceSetResult);
    _resultWidget->Set(result);
    SetState(RollState::Result);
    if (result.SelectedTagId.empty()) {
        _infoWidget->SetEmpty();
    } else {
        _infoWidget->Set(result.SelectedTagId);
    }
    // The pointer stays null when no item was granted or the inventory does not hold it, and the
    // reward panel is then hidden and no notice is sent.
    const ItemData* reward = result.RewardItemId && !result.RewardItemId->empty() && InventorySystem::HasInstance()
                                 ? InventorySystem::Instance()->FindItem(*result.RewardItemId)
                                 : nullptr;
    _itemRewardedObject->SetActive(reward != nullptr);
    if (reward) {
        if (Node* icon = _itemRewardedObject->Find("Icon")) icon->Get<ItemIconTex>()->SetIcon(*reward);
        if (Node* text = _itemRewardedObject->Find("Text")) text->Get<UILabel>()->SetText(reward->Name);
        UIManager::SystemMsg(L10N::T::_("<em>{0}</em>{0:-을} 받았습니다.", reward->Name), NoticeSeconds);
    }
    PlayInfoTweens(ResultTweenDelay);
    SetRerollCaption(GetRevertMilestoneCost(result.RetryCost));
    // A non-empty tag makes SetMilestoneTitle speak of a change instead of a discovery on the next
    // roll.
    _selectedTagId = result.SelectedTagId;
    // A tag without data or with a grade below Neutral does not count as good; Neutral itself
    // does. The celebration also needs effect, so opening the window on a good pending tag does
    // not celebrate it again.
    const auto* tag = Yaml::TagYaml::Get(result.SelectedTagId);
    const bool good = tag && static_cast<int>(tag->Grade) >= static_cast<int>(Shared::Item::TagGrade::Neutral);
    Play(good && effect ? "ui_animal_ability_result_success" : "ui_animal_ability_result_fail");
    _celebrationWidget->GetNode()->SetActive(good && effect);
    _previewViewer->SetAnimalAnimation("idle", "stand");
}

// Unlike an attribute, a special action is celebrated after a roll whatever its rank, and rank S
// changes just the sound. The result widget is switched off after SetState, which would otherwise
// leave it on for a newly drawn result.
void PetMilestonePickGroup::SetResult(const Messages::DrawSkillResult& result, bool effect) {
    _lastDrawSkillResult = result;
    SetState(RollState::Result);
    _resultWidget->GetNode()->SetActive(false);
    if (result.Skill.SkillId.empty()) {
        _infoWidget->SetEmpty();
    } else {
        _infoWidget->Set(result.Skill);
    }
    PlayInfoTweens(0);
    SetRerollCaption(GetRevertActiveSkillCost(result.RetryCost));
    if (effect) {
        _celebrationWidget->GetNode()->SetActive(true);
        Play(result.Skill.Rank == Shared::Pet::SkillRank::S ? "ui_animal_specialability_result_srank"
                                                            : "ui_animal_specialability_result");
    }
    _previewViewer->SetAnimalAnimation("idle", "stand");
}

// The button is locked before anything else, so that a second press cannot start another reroll
// while the first is running. Rerolled unlocks it when the reply is in, and so does entering
// Result.
void PetMilestonePickGroup::OnReroll() {
    _rerollButton->SetDisabled(true);
    if (!IsMilestoneMode() && !_petCurrentSkill) return;
    StartRollAnimation();
}

// Brings back the wheel that Result had hidden and removes the ways out. No request is sent yet;
// that happens in OnRollAnimationFinished when the animation ends.
void PetMilestonePickGroup::StartRollAnimation() {
    _rollWidget->GetNode()->SetActive(true);
    _closeButton->SetActive(false);
    _buttonsWidget->GetNode()->SetActive(false);
    _exitButton->GetNode()->SetActive(false);
    _rollWidget->StartRollAnimationCoroutine();
}

void PetMilestonePickGroup::OnRollAnimationFinished() {
    // The first reveal of an opening ends here too, with nothing drawn yet.
    if (!_lastDrawSkillResult && !_lastMilestoneResult) return;
    // In the other states the end of the animation does not belong to a reroll, so it must not
    // send a request.
    if (_rollState != RollState::Result) return;
    if (_petCurrentSkill && !IsMilestoneMode()) {
        RequestRedrawActiveSkill();
    } else {
        RequestPickMilestoneAgain();
    }
    // The next result will be newly drawn, so SetResult may show the result widget again.
    _forceSetResult = false;
}

// Prefers the price that came with the latest result over the one the pet had at the opening. If
// the pet was opened with a price of 100 and the last draw returned 200, the next reroll uses 200.
std::optional<Money> PetMilestonePickGroup::RetryMoney(const std::optional<Money>& last) const {
    return last ? last : _pet.Stat.RetryCost;
}

// Whether a voucher pays is worked out from the wallet at the moment of the request, so it follows
// what was spent since the caption was set. With no known price the request goes out without a
// voucher.
void PetMilestonePickGroup::RequestPickMilestoneAgain() {
    _isChangedPet = true;
    const auto money = RetryMoney(_lastMilestoneResult ? std::optional(_lastMilestoneResult->RetryCost) : std::nullopt);
    const bool withVoucher = money && GetRevertMilestoneCost(*money).Payable(InventorySystem::Wallet()).ByVoucher;
    PetManager::PickMilestoneAgain(_pet.EntityId, withVoucher, {this, &PetMilestonePickGroup::OnPickedAgain});
}

// Sends the current skill along with the request, so _petCurrentSkill must hold the result of the
// latest draw; OnRedrawn keeps it up to date.
void PetMilestonePickGroup::RequestRedrawActiveSkill() {
    if (!_petCurrentSkill) return;
    const auto money = RetryMoney(_lastDrawSkillResult ? std::optional(_lastDrawSkillResult->RetryCost) : std::nullopt);
    const bool withVoucher = money && GetRevertActiveSkillCost(*money).Payable(InventorySystem::Wallet()).ByVoucher;
    _isChangedPet = true;
    PetManager::RedrawActiveSkill(_pet.EntityId, *_petCurrentSkill, withVoucher,
                                  {this, &PetMilestonePickGroup::OnRedrawn});
}

// Runs for both outcomes. On failure no new state is entered, so the exit button that
// StartRollAnimation hid has to be shown here; on success the following SetState decides what is
// visible.
void PetMilestonePickGroup::Rerolled(bool hasResult) {
    _rerollButton->SetDisabled(false);
    if (!hasResult) _exitButton->GetNode()->SetActive(true);
}

// The result is already known, so the request just hands a copy of it to the sink. The wheel then
// rolls as it does for a first draw and ends in OnMilestoneRollFinish. If the call brought no
// result, the previous one stays on record.
void PetMilestonePickGroup::OnPickedAgain(const std::optional<Messages::MilestoneResult>& result) {
    Rerolled(result.has_value());
    if (!result) return;
    SetState(RollState::Rolling);
    _rollWidget->PlayRoll({this, [result = *result](PetMilestoneRollWidget::Sink sink) { sink(result); }});
}

void PetMilestonePickGroup::OnRedrawn(const std::optional<Messages::DrawSkillResult>& result) {
    Rerolled(result.has_value());
    if (!result) return;
    // Updated before SetState and the roll, so that the title is worded for a change and the next
    // redraw names this skill.
    _petCurrentSkill = result->Skill;
    SetState(RollState::Rolling);
    _rollWidget->PlayRoll({this, [result = *result](PetMilestoneRollWidget::Sink sink) { sink(result); }});
}

void PetMilestonePickGroup::AskToAccept() {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    box->Show(_("정말 확정하시겠습니까?"),
              _("<alert>[icon=icon_make_alert] 확정 후에는 속성 변경이 불가능합니다.</alert>"),
              MessageBox::OnOkCancel{this, [this](bool confirmed) {
                                         if (!confirmed) return;
                                         // Accepting changes the pet, so closing has to notify the
                                         // caller. _hideConfirm keeps TryClose from asking about
                                         // an unaccepted attribute when the reply closes the
                                         // window.
                                         _isChangedPet = true;
                                         _hideConfirm = true;
                                         PetManager::AcceptMilestone(_pet.EntityId, {this, [this] { Close(); }});
                                     }});
}

// Closing goes straight through when no request was sent, when the question was already settled,
// or on a second call within the same frame. Otherwise it returns false, and the close that counts
// is a later or nested Close made after _hideConfirm is set.
bool PetMilestonePickGroup::TryClose() {
    if (!_isChangedPet || _onHideFrame == Time::FrameCount() || _hideConfirm) return UIBase::TryClose();
    _onHideFrame = Time::FrameCount();
    // A special action needs no accepting, so there is nothing to ask. Close is called again with
    // the flag set, and false keeps the outer call from closing a second time.
    if (_petCurrentSkill) {
        _hideConfirm = true;
        Close();
        return false;
    }
    if (MessageBox* box = UIManager::GetMessageBox()) {
        box->Show(_("<em>속성을 확정하지 않고</em> 나가시겠습니까?"),
                  L10N::T::Format("{0}\n{1}", _("<alert_icon/> 속성을 확정하지 않으면 다음 속성을 얻을 수 없습니다."),
                                  _("<alert_icon/> 속성을 확정하기 전까지는 계속해서 속성을 변경할 수 있습니다.")),
                  MessageBox::OnOkCancel{this, [this](bool confirmed) {
                                             if (!confirmed) return;
                                             _hideConfirm = true;
                                             Close();
                                         }});
    }
    return false;
}

// StopRoll returns false when there is no roll to stop, so presses outside a roll, or after the
// first one that stopped it, leave the label and the sound alone.
void PetMilestonePickGroup::OnTouch(Node*, bool) {
    if (!IsOpened() || !_rollWidget->StopRoll()) return;
    _touchPlzLabel->SetText(_("<weak>선택 중..</weak>"));
    _rollTouchedEffect->SetActive(true);
    Play(IsMilestoneMode() ? "ui_animal_ability_stop" : "ui_animal_specialability_stop");
}

// When the wheel's focus leaves a candidate, the panel goes back to the latest result, or to
// unknown if nothing was drawn in this opening. OnClosed clears both results, so one from an
// earlier pet cannot reappear.
void PetMilestonePickGroup::OnUnfocused() {
    if (_lastMilestoneResult) return _infoWidget->Set(_lastMilestoneResult->SelectedTagId);
    if (_lastDrawSkillResult) return _infoWidget->Set(_lastDrawSkillResult->Skill);
    _infoWidget->SetUnknown();
}

// Neighbouring rings turn in opposite directions: at speed 10 the rings 0 and 2 get 10 and ring 1
// gets -10.
void PetMilestonePickGroup::SetDecorationSpriteRotateSpeed(float speed) {
    for (std::size_t index = 0; index < _rollDecorationSprites.size(); ++index)
        _rollDecorationSprites[index]->SetRotateSpeed(index % 2 == 0 ? speed : -speed);
}

void PetMilestonePickGroup::SetMilestoneTitle() {
    const auto& milestones = _pet.Statistics.MilestonesInformation;
    if (!_milestoneId || milestones.empty()) return;
    const auto found = std::ranges::find(milestones, *_milestoneId, &Messages::MilestoneInfo::MilestoneTableId);
    // Counted from 1 for display. Of three milestones, the second gives 2, which is below 3 and is
    // named by number, while the third gives 3 and gets the wording for the last attribute.
    const auto position = static_cast<int>(found - milestones.begin()) + 1;
    // It is a change if the pet's last attribute was not accepted yet or a tag was already drawn
    // in this opening; otherwise it is a discovery.
    const std::string word = !_pet.Stat.LastMilestoneAccepted || !_selectedTagId.empty() ? _("변경") : _("발견");
    const std::string name = PetExtension::GetPetName(_pet);
    _titleLabel->SetText(position < std::ssize(milestones)
                             ? L10N::T::_("<em>{0}</em>의 <em>{1}번째</em> 속성 {2}!", name, position, word)
                             : L10N::T::_("<em>{0}</em>의 마지막 속성 {1}!", name, word));
}

void PetMilestonePickGroup::SetActiveSkillTitle() {
    _titleLabel->SetText(L10N::T::_("<em>{0}</em>의 특수 행동 {1}!", PetExtension::GetPetName(_pet),
                                    _petCurrentSkill ? _("변경") : _("발견")));
}

// The model comes from the pet's data row and then the animal row it points to. If either is
// missing the preview is hidden, and row is read further down only after that check.
void PetMilestonePickGroup::SetPreviewModel() {
    const auto* row = Yaml::Pets::Get(_pet.EntityType);
    const auto* animal = row ? Yaml::AnimalYaml::Get(row->VehicleEntityType) : nullptr;
    if (!animal) return _previewViewer->GetNode()->SetActive(false);
    const bool alive = !PetUtil::IsDead(_pet);
    const bool old = _pet.Stat.IsOld;
    const bool ridable = row->IsRidable;
    _previewViewer->GetNode()->SetActive(true);
    _previewViewer->SetPlainModel(animal->PrefabPath(),
                                  {.CameraAngle = CameraAngle,
                                   .Rotation = ModelRotation,
                                   .Loaded = {this, [alive, old, ridable](Node* model) {
                                                  if (ridable) UIModelViewer::SetupSaddle(model);
                                                  if (!alive) return UIModelViewer::DefaultDeadAnimalPlay(model, old);
                                                  UIModelViewer::DefaultAnimalPlay(model, {"stand"}, old);
                                              }}});
}

} // namespace Tarvish
