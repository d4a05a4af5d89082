/*
 * Runs the reset as a loop of question, server call and refresh, with _candidate deciding the
 * step: empty means the next confirm draws a rank, filled means it adopts the one drawn. FillData
 * loads one or two panels accordingly, and UpdateLayout then places them and animates the first
 * showing of a result. _isWait holds back further confirms while a step is under way. Hide puts
 * its own question in between as long as a drawn rank would be lost, and OnHide drops the
 * candidate so that the next opening starts at the draw.
 */
#include "ui/screens/pets/PetResetRankPopup.h"

#include "actors/pets/PetManager.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PetResetRankInfoWidget, _titleLabel, _rankLabel, _tagLabel, _loopEffectTweener, _effectTweener);
DEFINE_COMPONENT(PetResetRankPopup, _titleLabel, _helpLabel, _cancelButton, _confirmButton, _rankWidgetBase,
                 _lineSprite, _layout);

using L10N::T::_;
using Shared::Animal::PetRank;

namespace {

constexpr float PanelSlideSeconds = 0.3f;
constexpr float NewRankEffectDelay = 0.5f;
constexpr float LineFadeSeconds = 0.2f;
constexpr float LineFadeDelay = 0.3f;
/// The two panels stand a quarter of the popup's width from its middle.
constexpr float PanelSpread = 0.25f;

std::string RankName(PetRank rank) {
    return std::string(EnumName(rank));
}

/// "[size=36]S[/size]", emphasised for the best rank.
std::string BigRank(PetRank rank) {
    const std::string name = RankName(rank);
    return L10N::T::Format("[size=36]{0}[/size]", rank == PetRank::S ? L10N::T::Format("<em>{0}</em>", name) : name);
}

} // namespace

void PetResetRankInfoWidget::Set(const std::string& title, PetRank rank, const std::vector<std::string>& tags,
                                 bool loopEffect) {
    _titleLabel->SetText(title);
    _rankLabel->SetText(RankName(rank));
    _rankLabel->SetColor(rank == PetRank::S ? Color(PresetColor::UIYellow) : Colors::White);
    std::string text;
    // No tags still yields one entry, the text for no bonus; tags a and b give "<tag>a</tag>,
    // <tag>b</tag>".
    if (tags.empty()) {
        text = L10N::T::Format("<tag>{0}</tag>", _("보너스 속성 없음"));
    } else {
        for (const auto& tag : tags) {
            if (!text.empty()) text += ", ";
            text += L10N::T::Format("<tag>{0}</tag>", tag);
        }
    }
    _tagLabel->SetText(text);
    // Set in both directions, since a pooled panel may have been loaded with another value before.
    _loopEffectTweener->GetNode()->SetActive(loopEffect);
    if (loopEffect) _loopEffectTweener->Play();
}

void PetResetRankInfoWidget::PlayEffect(float delay) {
    _effectTweener->Play(delay);
}

std::vector<std::string> PetResetRankPopup::BonusAttributes(const Messages::Pet& pet) {
    const auto& milestones = pet.Statistics.MilestonesInformation;
    std::vector<std::string> tags;
    for (const auto& [tag, value] : pet.Stat.Tags) {
        // Matched by tag id alone: a pet with tags A, B and C and a milestone that gave B keeps A
        // and C as its bonus.
        const bool found =
            std::ranges::any_of(milestones, [&](const auto& milestone) { return milestone.TagId == tag; });
        if (!found) tags.push_back(tag);
    }
    return tags;
}

void PetResetRankPopup::OnAwake() {
    TooltipBase::OnAwake();
    // The pool needs its template before Init. The template's own node also serves later as the
    // reference for the panels' height and depth.
    _rankWidgets.BaseObject = _rankWidgetBase.Get();
    _rankWidgets.Init();
    _rankWidgets.Clear();
    _titleLabel->SetText(_("등급 초기화"));
    _helpLabel->SetText(
        _("등급 초기화시 속성 발견으로 얻은 속성과 길들일 때 받았던 <em>보너스 속성</em>이 <em>초기화</em>됩니다."));
    _cancelButton->Clicked.Add(this, [this] { Hide(); });
    _confirmButton->Clicked.Add(this, &PetResetRankPopup::OnConfirm);
}

void PetResetRankPopup::Set(const Messages::Pet& pet, Callback<> onConfirmed) {
    // The popup works on this copy, so the rank shown as current stays the one from before the
    // draw until Set is called again.
    _pet = pet;
    _onConfirmed = std::move(onConfirmed);
}

PetResetRankInfoWidget* PetResetRankPopup::Panel(int index) const {
    return index < _rankWidgets.Count() ? _rankWidgets[index] : nullptr;
}

void PetResetRankPopup::FillData() {
    _rankWidgets.BeginLoad();
    // The order of loading fixes the indexes the page methods rely on: Panel(0) is the current
    // rank, Panel(1) the new one, which is there only with a candidate.
    _rankWidgets.GetNext()->Set(_("현재 등급"), _pet.Rank, BonusAttributes(_pet), false);
    _cancelButton->SetText(_("취소"));
    if (_candidate) {
        _confirmButton->SetText(_("등급 확정"));
        std::vector<std::string> tags;
        // A candidate may come with no tag or with an empty one; both leave the list empty, and
        // the panel then says that there is no bonus.
        if (_candidate->Tag && !_candidate->Tag->empty()) tags.push_back(*_candidate->Tag);
        _rankWidgets.GetNext()->Set(L10N::T::Format("<em>{0}</em>", _("새로운 등급")), _candidate->Rank, tags, true);
    } else {
        const auto* costs = Yaml::CostsYaml::Instance();
        const std::string price = costs ? costs->PetRevertRank.CostToEmphasisString(InventorySystem::Wallet()) : "";
        _confirmButton->SetText(L10N::T::Format("{0} {1}", _("등급 초기화"), price));
    }
    _rankWidgets.EndLoad();
}

void PetResetRankPopup::UpdateLayout() {
    _layout.UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
    if (_candidate) {
        // The argument is worked out before the call changes _page. The first layout after a draw
        // finds Ready and animates; a later one finds Result and puts the panels straight at their
        // end positions, so a repeated layout does not replay the sound and the slide.
        ShowResultPage(_page == Page::Result);
    } else {
        ShowReadyPage();
    }
}

void PetResetRankPopup::ShowReadyPage() {
    _page = Page::Ready;
    _lineSprite->GetNode()->SetActive(false);
    if (auto* current = Panel(0)) {
        const Vector3 base = _rankWidgetBase->GetNode()->LocalPosition();
        // Back to the middle, as a result page may have left this panel on the left.
        current->SetPosition({0, base.y, base.z}, false);
    }
}

void PetResetRankPopup::ShowResultPage(bool instant) {
    _page = Page::Result;
    PetResetRankInfoWidget* current = Panel(0);
    PetResetRankInfoWidget* next = Panel(1);
    if (!current || !next) return;
    const Vector3 base = _rankWidgetBase->GetNode()->LocalPosition();
    const Node* parent = _rankWidgetBase->GetNode()->Parent();
    const UIWidget* area = parent ? parent->Get<UIWidget>() : nullptr;
    const float width = area ? static_cast<float>(area->Width()) : 0;
    // With a parent 800 wide the panels stand at -200 and 200. Without a parent widget the width
    // is 0 and both stand in the middle.
    const Vector3 left{-PanelSpread * width, base.y, base.z};
    const Vector3 right{PanelSpread * width, base.y, base.z};
    _lineSprite->GetNode()->SetActive(true);
    auto* line = AnimationWidget::Get(_lineSprite->GetNode(), LineFadeSeconds, LineFadeDelay);
    if (instant) {
        current->SetPosition(left, false);
        next->SetPosition(right, false);
        next->SetAlpha(1, false);
        if (line) line->SetAlpha(1, false);
        return;
    }
    SoundManager::PlayEvent(_candidate && _candidate->Rank == PetRank::S ? "ui_revert_srank" : "ui_revert_rank");
    // The old rank starts in the middle and slides left for 0.3 seconds while the new one is put
    // on the right at once. The line waits those 0.3 seconds and fades in over 0.2, so it is
    // complete at 0.5, when the new panel's effect starts.
    current->SetDuration(PanelSlideSeconds);
    current->SetPosition({0, base.y, base.z}, false);
    current->SetPosition(left, true);
    next->SetPosition(right, false);
    next->PlayEffect(NewRankEffectDelay);
    if (line) {
        line->SetAlpha(0, false);
        line->SetAlpha(1, true);
    }
}

void PetResetRankPopup::OnShow() {
    TooltipBase::OnShow();
    _onHideFrame = 0;
    _isWait = false;
    // Adopting or giving up a rank leaves this true; without the reset, the next drawn rank could
    // be closed without a question.
    _hideConfirm = false;
}

void PetResetRankPopup::OnHide() {
    TooltipBase::OnHide();
    _candidate.reset();
}

void PetResetRankPopup::OnConfirm() {
    if (_isWait) return;
    if (_candidate) return AskToAdopt();
    AskToDraw();
}

void PetResetRankPopup::AskToDraw() {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    // Set before the question, so that a second confirm cannot open another one. Declining
    // releases it here, while agreeing keeps it until OnCandidate has the answer. With no message
    // box the method has already returned, and the button stays usable.
    _isWait = true;
    box->Show(
        _("정말 진행하시겠습니까?"),
        _("<alert>[icon=icon_make_alert] 재접속, 전투, 상점 등으로 화면이 전환되면 등급 초기화가 완료되지 않을 수 "
          "있습니다. 안전한 장소에서 진행하시는 것을 추천드립니다.</alert>"),
        MessageBox::OnOkCancel{this, [this](bool confirmed) {
                                   if (!confirmed) {
                                       _isWait = false;
                                       return;
                                   }
                                   PetManager::RevertPetRank(_pet.EntityId, {this, &PetResetRankPopup::OnCandidate});
                               }});
}

void PetResetRankPopup::OnCandidate(const std::optional<Messages::RevertPetRankCandidate>& candidate) {
    _isWait = false;
    // A refusal stores none, which keeps the ready page and lets the player try again.
    _candidate = candidate;
    MarkAsChanged(ChangedType::Refresh);
}

void PetResetRankPopup::AskToAdopt() {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    box->AddKeyValueInfo(_("새로운 등급"), BigRank(_candidate->Rank));
    box->Show(_("<em>새로운 등급</em>으로 결정하시겠습니까?"),
              _("[icon=icon_make_alert] 확정 후에는 이전 등급으로 돌아갈 수 없습니다."),
              MessageBox::OnOkCancel{this,
                                     [this](bool confirmed) {
                                         if (!confirmed) return;
                                         // Set only after the player agrees, unlike in the draw. A
                                         // failed call releases it and keeps the candidate, so the
                                         // same rank can be confirmed again.
                                         _isWait = true;
                                         PetManager::AcceptPetRank(_pet.EntityId, {this, [this](bool success) {
                                                                                       _isWait = false;
                                                                                       if (!success) return;
                                                                                       _onConfirmed();
                                                                                       // Must precede Hide: the candidate is still held at
                                                                                       // this point, and Hide would ask whether to give up
                                                                                       // the rank just adopted.
                                                                                       _hideConfirm = true;
                                                                                       Hide();
                                                                                   }});
                                     }},
              _("등급 확정"));
}

void PetResetRankPopup::Hide() {
    // With a drawn rank, a first call in frame 120 stores 120 and asks; a second call in frame 120
    // goes on to close, and one in frame 121 asks again. Without a candidate, or once _hideConfirm
    // is set, the popup closes at once.
    if (_candidate && !_hideConfirm && _onHideFrame != Time::FrameCount()) {
        _onHideFrame = Time::FrameCount();
        MessageBox* box = UIManager::GetMessageBox();
        // With no box to ask in, closing goes ahead, so the popup cannot get stuck open.
        if (!box) return TooltipBase::Hide();
        box->AddKeyValueInfo(_("기존 등급"), BigRank(_pet.Rank));
        box->Show(_("등급 변경을 <em>취소</em>하고 기존 등급을 유지하시겠습니까?"),
                  _("[icon=icon_make_alert] 새로 받은 등급 정보는 사라지며 등급 초기화 권이 소비됩니다."),
                  MessageBox::OnOkCancel{this,
                                         [this](bool confirmed) {
                                             if (!confirmed) return;
                                             // Lets the call below pass the test at the top, which
                                             // would otherwise ask again in this later frame.
                                             _hideConfirm = true;
                                             Hide();
                                         }},
                  _("기존 등급 유지"));
        return;
    }
    // Asked once in a frame: a second request in it, as closing everything makes, closes.
    TooltipBase::Hide();
}

} // namespace Tarvish
