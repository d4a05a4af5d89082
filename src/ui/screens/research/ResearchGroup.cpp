/*
 * Runs the personal research screen, from the interaction with a structure to the paid start.
 * Opening asks ResearchSystem for the structure's offer; the answer is kept in _research and
 * handed to the page, which shows either the tier pages or an empty notice. A pick in the tiers
 * sets the start button's text and state, and a click on it raises ResearchStarted, upon which the
 * screen asks for a payment confirmation before it sends the start. Later changes to the player's
 * status effects redraw the page from the offer already held.
 */
#include "ui/screens/research/ResearchGroup.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/progress/Research.h"
#include "engine/base/Strings.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/research/ResearchSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/popups/BusyIconHolders.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/research/ResearchTiersWidget.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"

namespace Tarvish {

DEFINE_COMPONENT(ResearchPageWidget, _tiersPage, _infoWidget, _informationLabel, _researchStartButton, _emptyWidget,
                 _emptyLabel);
DEFINE_COMPONENT(ResearchGroup, _title, _researchPage);

using L10N::T::_;
using Interaction = InteractionData::Interaction;

namespace {

constexpr float GradeNoticeSeconds = 3;
constexpr float StartedNoticeSeconds = 1.8f;

std::string Duration(const Yaml::PersonalResearch& research) {
    return TimedeltaFormatter::Format(research.Duration(), 2, "sec");
}

// The research desk's ring opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("ResearchGroup", [](const Owner& owner) {
    InteractionSystem::Instance()->AddInteractionHandler(InteractionData::Interaction::PersonalResearch,
                                                         ScreenHooks::ToScreen(owner, &ResearchGroup::OnInteraction));
});

} // namespace

// ---- The page ----

void ResearchPageWidget::OnStart() {
    _informationLabel->SetText(_("<alert_icon/> 동시에 1개의 효과만 얻을 수 있습니다."));
    _emptyLabel->SetText(_("연구 가능한 목록이 없습니다"));
    _tiersPage->ResearchSelected.Add(this, &ResearchPageWidget::OnResearchSelected);
    // The disabled button still has to report clicks, since OnClickStart answers them with the
    // grade the player needs.
    _researchStartButton->CanClickWhenDisabled = true;
    _researchStartButton->Clicked.Add(this, &ResearchPageWidget::OnClickStart);
}

// A null offer shows the empty notice. SetResearchList comes back here with null when no research
// in the offer can be listed; that call takes the other branch, so the two don't loop.
void ResearchPageWidget::Set(const Messages::AvailablePersonalResearch* offer, bool reset) {
    if (offer) return SetResearchList(*offer, reset);
    _tiersPage->GetNode()->SetActive(false);
    _infoWidget->SetActive(false);
    _emptyWidget->SetActive(true);
}

void ResearchPageWidget::SetResearchList(const Messages::AvailablePersonalResearch& offer, bool reset) {
    _tiersPage->GetNode()->SetActive(true);
    if (!_tiersPage->Set(offer, reset)) return Set(nullptr, reset);
    _infoWidget->SetActive(true);
    _emptyWidget->SetActive(false);
    // The tiers may have kept or dropped their selection, and their Set raises no event for it, so
    // the button is brought in line by hand.
    OnResearchSelected();
}

void ResearchPageWidget::UpdateResearchState() {
    _tiersPage->Refresh();
}

void ResearchPageWidget::OnResearchSelected() {
    const auto& selected = _tiersPage->SelectedResearch;
    const auto* record = selected ? Yaml::PersonalResearchs::Get(*selected) : nullptr;
    // Startable means that a research is picked, the table knows it and no pioneer grade is
    // outstanding; only then does the button carry the price.
    const bool startable = record && !_tiersPage->RequiredPioneerGrade;
    _researchStartButton->SetText(
        startable ? CurrencyText::ToCurrencyButtonText(_("연구"), record->Amount, record->Currency) : _("연구"));
    _researchStartButton->SetDisabled(!startable);
}

void ResearchPageWidget::OnClickStart() {
    if (!_researchStartButton->IsDisabled()) {
        if (_tiersPage->SelectedResearch) ResearchStarted.Raise(*_tiersPage->SelectedResearch);
        return;
    }
    // Without a required grade the button is disabled for want of a known research, and the click
    // passes silently.
    if (const auto grade = _tiersPage->RequiredPioneerGrade)
        UIManager::SystemMsg(_("개인섬 개척도 {0} 부터 연구할 수 있습니다.", *grade), GradeNoticeSeconds);
}

// ---- The screen ----

void ResearchGroup::OnStart() {
    UIBase::OnStart();
    StatusEffectSystem::Instance()->StatusEffectsUpdated.Add(this, &ResearchGroup::OnStatusEffectsUpdated);
    _researchPage->ResearchStarted.Add(this, &ResearchGroup::OnStartResearch);
    UIBase::TryClose();
}

void ResearchGroup::OnInteraction(InteractionObject* target) {
    auto* structure = target && target->Target() ? target->Target()->Get<Artifact>() : nullptr;
    if (structure) Open(*structure);
}

void ResearchGroup::Open(Artifact& structure) {
    if (auto* bar = _title->Object()) bar->SetTitle(EscapeMarkup(structure.LocalizedName()));
    UIBase::Open();
    _target = &structure;
    UpdateResearchList();
}

// Readies a fresh view: the page stays transparent until an answer fades it in, the old offer is
// dropped, and _resetFlag makes the first answer clear the tiers' selection.
bool ResearchGroup::TryOpen() {
    _researchPage->GetNode()->Get<UIWidget>()->SetAlpha(0);
    _resetFlag = true;
    _research.reset();
    return UIBase::TryOpen();
}

void ResearchGroup::UpdateResearchList() {
    if (!_target) return;
    BusyIconHolders::Set(*this, true);
    const Messages::PropKey key = _target->GetPropKey();
    // Each ask takes the next number and its answer compares it. If ask 2 goes out before ask 1 is
    // answered, the answer to 1 finds _offersAsked at 2 and is ignored, so it neither stops the
    // spinner nor overwrites the newer offer.
    const int asked = ++_offersAsked;
    ResearchSystem::GetAvailablePersonalResearch(
        key, {this, [this, key, asked](const Messages::AvailablePersonalResearch* offer) {
                  // The icon goes with the answer, or its time-out; closing the screen meanwhile let go of it already.
                  if (asked != _offersAsked) return;
                  BusyIconHolders::Set(*this, false);
                  // The screen may have closed or moved to another structure during the wait; the
                  // answer must not fill the page then.
                  if (!IsOpened() || !_target || _target->EntityId != key.EntityId) return;
                  // A null answer leaves _research as it was: empty after a fresh opening, so the
                  // page shows its empty notice.
                  if (offer) _research = *offer;
                  TweenAlpha::Begin(_researchPage->GetNode(), 0.15f, 1);
                  _researchPage->Set(_research ? &*_research : nullptr, _resetFlag);
                  _resetFlag = false;
              }});
}

void ResearchGroup::OnStartResearch(const std::string& id) {
    const auto* selected = Yaml::PersonalResearchs::Get(id);
    auto* box = UIManager::GetMessageBox();
    if (!_target || id.empty() || !selected || !box) return;
    std::optional<std::string> current;
    if (_research) {
        current =
            ResearchSystem::GetCurrentPersonalResearch(AvailablePersonalResearchExtension::GetCategory(*_research));
        // A running research missing from the table counts as none, which keeps the name lookup in
        // the replacement text below from dereferencing null.
        if (current && !Yaml::PersonalResearchs::Get(*current)) current.reset();
    }
    std::string main, sub;
    // Three cases: with nothing running the text explains the effect and its length, with another
    // research running it warns that its effect will be lost, and with the same one running it
    // says that the time starts over.
    if (!current) {
        main = _("<em>{0}</em> 효과를 받습니다.", std::string(selected->Name));
        sub = Concat(_("<alert_icon/> 효과는 {0}동안 지속됩니다.", Duration(*selected)), "\n",
                     _("<alert_icon/> 다른 효과를 선택하면 진행 중인 효과는 취소됩니다."));
    } else if (*current != id) {
        main = _("<em>{0}</em> 효과로 변경하시겠습니까?", std::string(selected->Name));
        sub = _("<alert><alert_icon/> {0} 효과가 취소됩니다.</alert>",
                std::string(Yaml::PersonalResearchs::Get(*current)->Name));
    } else {
        main =
            L10N::T::Format("{0}\n{1}\n{2}", _("이미 <em>{0}</em> 효과를 받고 있습니다.", std::string(selected->Name)),
                            _("다시 연구하면 지속시간이 최대로 초기화 됩니다."), _("계속 진행 하시겠습니까?"));
    }
    // The callbacks run later, so they capture key, id and name by value and depend neither on
    // _target nor on the caller's string.
    const Messages::PropKey key = _target->GetPropKey();
    const std::string name = selected->Name;
    box->ShowPayConfirm(selected->Amount, selected->Currency, main, sub,
                        MessageBox::OnOkCancel{this, [this, key, id, name](bool confirmed) {
                                                   if (!confirmed) return;
                                                   ResearchSystem::StartPersonalResearch(
                                                       key, id,
                                                       {this, [name](bool success) {
                                                            if (!success) return;
                                                            if (auto* alarm = UIManager::Alarm())
                                                                alarm->ShowNotify(_("{0} 효과를 받았습니다.", name),
                                                                                  "icon_option_effect", false,
                                                                                  StartedNoticeSeconds);
                                                        }});
                                               }});
}

void ResearchGroup::OnStatusEffectsUpdated(Logic::StatusEffects* effects) {
    // Updates of other entities, or ones that come while the screen is closed or has no offer yet,
    // leave nothing to redraw.
    if (!effects || effects->EntityId != GameManager::PlayerId || !IsOpened() || !_research) return;
    _researchPage->UpdateResearchState();
}

} // namespace Tarvish
