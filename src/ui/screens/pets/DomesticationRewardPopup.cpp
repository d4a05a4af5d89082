/*
 * Shows the outcome of a taming in a popup that is filled afresh for each showing. The opener
 * chains the setters, which only store their values, and FillData later turns them into rank
 * effect, texts, rows and buttons. Both groups of abilities get their text from GetStatData, so a
 * value and its change look the same in each. OnHide clears the type, level, button texts and
 * action, so these have to be set again before the next showing.
 */
#include "ui/screens/pets/DomesticationRewardPopup.h"

#include "actors/pets/PetExtension.h"
#include "audio/SoundManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/items/Tags.h"
#include "data/pets/Animals.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/layout/VerticalLayoutWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(DomesticationStatDiffWidget, _title, _content, _seperator);
DEFINE_COMPONENT(DomesticationRewardPopup, _titleLabel, _itemName, _itemDesc, _tagsTitle, _rankEffect,
                 _rankSpecialEffect, _petThumbnail, _priorStatus, _tagsArea, _inferiorStatusArea, _buttonWidgets,
                 _tagsScroll, _inferiorStatusScroll, _cancelButton, _confirmButton, _layout);

using L10N::T::_;
using Shared::Animal::PetRank;

namespace {

/// "+3", "-2", and "+0" for no change.
std::string Signed(float value) {
    // Rounds before the sign is chosen, so -0.4 becomes 0 and reads "+0". A negative number brings
    // its own minus sign.
    const long rounded = std::lround(value);
    return rounded < 0 ? std::to_string(rounded) : "+" + std::to_string(rounded);
}

float ValueOf(const std::optional<OrderedMap<Shared::Ability::Derived, float>>& values,
              Shared::Ability::Derived ability) {
    // A missing map and a missing ability both read as 0, so GetStatData can always build its row.
    if (!values) return 0;
    const auto found = values->find(ability);
    return found == values->end() ? 0 : found->second;
}

} // namespace

void DomesticationStatDiffWidget::Set(const std::string& title, const std::string& content, bool showSeperator) {
    _title->SetText(title);
    _content->SetText(content);
    // The separator is optional, and a row without one is still filled.
    if (_seperator) _seperator->GetNode()->SetActive(showSeperator);
}

std::pair<std::string, std::string> DomesticationRewardPopup::GetStatData(const Messages::DomesticationResult& result,
                                                                          Derived ability) {
    // The ability must be in both maps, since the change needs the value before as well as the
    // value after.
    const bool known =
        result.Stat && result.Stat->contains(ability) && result.Original && result.Original->contains(ability);
    if (!known) {
        // The server names every listed ability; one it left out reads as 0.
        static bool logged = false;
        // The flag is shared by all abilities and popups, so only the first gap in a run of the
        // program is logged, not one for each row.
        if (!std::exchange(logged, true))
            Log::Error(L10N::T::Format("A taming result lacks the ability {0}", EnumName(ability)));
    }
    const float value = ValueOf(result.Stat, ability);
    const float previous = ValueOf(result.Original, ability);
    std::string shown, difference;
    // The life span is a length of time in seconds, so the value and its change both go through
    // the time formatter and not through rounding and Signed.
    if (ability == Derived::LifeSpan) {
        shown = TimedeltaFormatter::Format(value, 2, "sec");
        difference = TimedeltaFormatter::Format(value - previous, 2, "sec");
    } else {
        shown = std::to_string(std::lround(value));
        difference = Signed(value - previous);
    }
    // A value of 130 that was 127 before gives 130 with an emphasised +3, while equal values give
    // the number alone. The comparison uses the unrounded values.
    const std::string content = value != previous ? L10N::T::Format("{0} <em>{1}</em>", shown, difference) : shown;
    return {L10N::T::GetName(ability), content};
}

void DomesticationRewardPopup::OnAwake() {
    TooltipBase::OnAwake();
    _titleLabel->SetText(_("길들이기에 성공하였습니다!"));
    // Cleared first so that just one handler of this popup remains on the button.
    _cancelButton->Clicked.RemoveAll(this);
    _cancelButton->Clicked.Add(this, [this] { Hide(); });
    _tagsTitle->SetText(_("속성 발견"));
    _confirmButton->Clicked.Add(this, &DomesticationRewardPopup::OnConfirm);
    // Both lists are set up here because ShowTags and ShowInferiorStat load rows into them
    // whenever the popup is filled.
    _tagsScroll->Nodes.Init();
    _inferiorStatusScroll->Nodes.Init();
    ResetArguments();
}

// Empty texts are what hides the buttons in FillData, so after this a button appears only if the
// opener names it again.
void DomesticationRewardPopup::ResetArguments() {
    _animalType = 0;
    _level = 0;
    _cancelText.clear();
    _confirmText.clear();
    _confirmAction = {};
}

void DomesticationRewardPopup::OnHide() {
    TooltipBase::OnHide();
    ResetArguments();
}

// This and the other setters return the popup so that calls can be chained. They draw nothing, so
// they belong before Show.
DomesticationRewardPopup& DomesticationRewardPopup::SetType(int animalType) {
    _animalType = animalType;
    return *this;
}

DomesticationRewardPopup& DomesticationRewardPopup::SetLevel(int level) {
    _level = level;
    return *this;
}

DomesticationRewardPopup& DomesticationRewardPopup::SetResult(Messages::DomesticationResult result) {
    _result = std::move(result);
    return *this;
}

DomesticationRewardPopup& DomesticationRewardPopup::SetCancelText(std::string text) {
    _cancelText = std::move(text);
    return *this;
}

DomesticationRewardPopup& DomesticationRewardPopup::SetConfirm(std::string text, Callback<> action) {
    _confirmText = std::move(text);
    _confirmAction = std::move(action);
    return *this;
}

void DomesticationRewardPopup::ShowPurchased(const Messages::DomesticationResult& result) {
    // Without a rein id or an inventory there is no item to wait for, and the popup is not shown.
    if (!result.ReinId || result.ReinId->empty() || !InventorySystem::HasInstance()) return;
    InventorySystem::Instance()->AddOnItemEvent(*result.ReinId,
                                                {Forever(), [result](const ItemData& item) {
                                                     auto* popup = PopupGroup::Take<DomesticationRewardPopup>();
                                                     if (!popup) return;
                                                     const auto* pet = item.Pet();
                                                     // The item may have no pet, or a pet without a
                                                     // record, so both levels are tested before the
                                                     // record is read. Without one the type is 0.
                                                     const auto* record = pet && *pet ? &**pet : nullptr;
                                                     popup->SetLevel(item.Level)
                                                         .SetType(record ? PetExtension::GetAnimalType(*record) : 0)
                                                         .SetResult(result)
                                                         .SetConfirm(_("확인"));
                                                     popup->Show();
                                                 }});
}

void DomesticationRewardPopup::FillData() {
    // An unknown type gives no animal. The name and portrait are then empty, but the rest of the
    // popup is filled as usual.
    const auto* animal = Yaml::AnimalYaml::Get(_animalType);
    ShowRank();
    _itemName->SetText(animal ? animal->Name.ToString() : std::string());
    // A level of 0, the value after a reset, means none was given and leaves the line empty.
    _itemDesc->SetText(_level > 0 ? LocalizeUtil::FormatLevel(_level) : std::string());
    _petThumbnail->SetSprite(animal ? animal->Portrait : std::string());
    ShowPriorStat();
    ShowTags();
    ShowInferiorStat();
    // A button exists only if the opener gave it a text, and the row that holds them goes away
    // when neither has one.
    const bool cancel = !_cancelText.empty();
    const bool confirm = !_confirmText.empty();
    _cancelButton->GetNode()->SetActive(cancel);
    if (cancel) _cancelButton->SetText(_cancelText);
    _confirmButton->GetNode()->SetActive(confirm);
    if (confirm) _confirmButton->SetText(_confirmText);
    _buttonWidgets->GetNode()->SetActive(cancel || confirm);
}

void DomesticationRewardPopup::ShowRank() {
    // Both effects are turned off first, since the popup may still have one on from an earlier
    // rank.
    _rankEffect->GetNode()->SetActive(false);
    _rankSpecialEffect->GetNode()->SetActive(false);
    // A result without a rank gets neither an effect nor a sound.
    if (!_result.Rank) return;
    const bool best = *_result.Rank == PetRank::S;
    TweenerPlayer& effect = best ? *_rankSpecialEffect : *_rankEffect;
    SoundManager::PlayEvent(best ? "ui_tame_result_success_srank" : "ui_tame_result_success");
    // The label is found by its node name inside the chosen effect. If that node or its label is
    // absent, the effect still plays without the text.
    if (Node* label = effect.GetNode()->Find("RankLabel")) {
        if (auto* text = label->Get<UILabel>()) text->SetText(std::string(EnumName(*_result.Rank)));
    }
    effect.GetNode()->SetActive(true);
    // Rewinds the effect so that a second showing starts from the beginning and not from where the
    // last one ended.
    effect.ResetToBeginning();
    effect.Play();
}

void DomesticationRewardPopup::ShowPriorStat() {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const Derived ability : PriorAbilities) lines.push_back(GetStatData(_result, ability));
    // Without a count the row reads "없음", which means "none".
    lines.emplace_back(_("성장 횟수"), _result.MilestoneCount ? std::to_string(*_result.MilestoneCount) : _("없음"));
    // A line parts each row from the next.
    const int last = static_cast<int>(lines.size()) - 1;
    // Three abilities and the growth count make four lines, so last is 3: rows 0 to 2 get a
    // separator and row 3 does not.
    _priorStatus->SetGrids<DomesticationStatDiffWidget>(
        lines, [last](const auto& line, auto* row, int index) { row->Set(line.first, line.second, index < last); });
    _priorStatus->UpdateLayout();
}

void DomesticationRewardPopup::ShowTags() {
    const bool any = _result.Tags && !_result.Tags->empty();
    _tagsArea->GetNode()->SetActive(any);
    if (!any) return;
    auto& rows = _tagsScroll->Nodes;
    rows.BeginLoad();
    for (const auto& [id, level] : *_result.Tags) {
        const auto* tag = Yaml::TagYaml::Get(id);
        // Skipped before GetNext is called, so a tag without a record leaves no blank row.
        if (!tag) continue;
        rows.GetNext()->Get<UILabel>()->SetText(_("{0} {1:lv:}", tag->Name.ToString(), level));
    }
    rows.EndLoad();
    _tagsScroll->ResetPosition();
}

void DomesticationRewardPopup::ShowInferiorStat() {
    auto& rows = _inferiorStatusScroll->Nodes;
    rows.BeginLoad();
    for (const Derived ability : InferiorAbilities) {
        const auto [title, content] = GetStatData(_result, ability);
        rows.GetNext()->Get<DomesticationStatDiffWidget>()->Set(title, content, false);
    }
    rows.EndLoad();
    // The height comes from the rows' base object. With four abilities the smaller of 4 and 3.2 is
    // 3.2, so rows 50 high give an area of 160 and the fourth shows in part. If the base object
    // has no widget, the height stays as it is.
    if (const auto* row = UIUtility::GetWidget(rows.BaseObject.Get())) {
        const float shown = std::min(static_cast<float>(InferiorAbilities.size()), MaximumInferorStatScrollHeightRatio);
        _inferiorStatusArea->SetHeight(static_cast<int>(static_cast<float>(row->Height()) * shown));
    }
    _inferiorStatusScroll->ResetPosition();
}

void DomesticationRewardPopup::UpdateLayout() {
    // Sizes are settled before the anchors are updated, since the anchors follow them.
    _layout.UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
}

void DomesticationRewardPopup::OnConfirm() {
    // The action is copied into the callback because hiding runs ResetArguments, which clears the
    // member. A confirm on a modal popup arrives here too.
    ReportAndHide([action = _confirmAction] { action(); });
}

std::vector<DomesticationStatDiffWidget*> DomesticationRewardPopup::PriorRows() const {
    std::vector<DomesticationStatDiffWidget*> rows;
    // UpdateWidget serves only to walk the rows here. The callback collects them and changes
    // nothing.
    _priorStatus->UpdateWidget<DomesticationStatDiffWidget>([&rows](auto* row, int) { rows.push_back(row); });
    return rows;
}

// Defined here because the header only declares QScrollView and TagCount, written inline there,
// cannot look inside it.
int DomesticationRewardPopup::CountOf(const QScrollView& list) {
    return list.Nodes.Count();
}

} // namespace Tarvish
