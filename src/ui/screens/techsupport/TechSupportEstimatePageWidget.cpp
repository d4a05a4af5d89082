/*
 * Runs the page for one reform target at a workbench. SetArtifact stores the workbench's key;
 * SetItem stores the target and calls Refresh, which redraws the page from TechSupportSystem and
 * the target. The estimate is not cached here, so GetReformWarnings asks the system again. The
 * system's load event and the closing estimate popup both lead back to Refresh. Clearing the
 * reform goes to the system after a message box, asking for an estimate goes to the popup, and the
 * tech support itself opens the crafting screen, which needs the key from SetArtifact.
 */
#include "ui/screens/techsupport/TechSupportEstimatePageWidget.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/economy/CurrencyText.h"
#include "data/items/Tags.h"
#include "logic/crafting/Recipe.h"
#include "logic/items/ItemData.h"
#include "logic/options/OptionSystem.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/techsupport/TechSupportEstimateEffectsAndMaterialsWidget.h"
#include "ui/screens/techsupport/TechSupportEstimatePopup.h"
#include "ui/screens/techsupport/TechSupportListPopup.h"
#include "ui/screens/techsupport/TechSupportTag.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(TechSupportEstimatePageWidget, _notSelected, _techSupportHelpButton, _cardNewsButton, _upper,
                 _iconDecoration, _textDecorationName, _textItemName, _removeButton, _iconEstimate, _textEstimate,
                 _textRemainTime, _issueButton, _estimateEffectsAndMaterialsWidget, _lower, _noEstimate, _reform,
                 _reformButton, _noEstimateSprite, _estimateSprite);

namespace {

TechSupportSystem& TechSupport() {
    return *TechSupportSystem::Instance();
}

} // namespace

void TechSupportEstimatePageWidget::OnAwake() {
    Component::OnAwake();
    Init();
}

void TechSupportEstimatePageWidget::Init() {
    // Init can be reached from OnAwake and from outside. A second run would add every handler
    // again and one click would act twice, so the flag ends it here.
    if (std::exchange(_initialized, true)) return;
    // This button may be absent; the others are used without a check.
    if (_cardNewsButton) _cardNewsButton->Clicked.Add(this, &TechSupportEstimatePageWidget::ShowCardNews);
    _removeButton->SetIcon("button_delete");
    // Disabled buttons still report clicks, so that the handlers can answer with the shutdown
    // warning instead of staying silent.
    for (SelectableButton* button : {_removeButton.Get(), _issueButton.Get(), _reformButton.Get()})
        button->CanClickWhenDisabled = true;
    _removeButton->Clicked.Add(this, &TechSupportEstimatePageWidget::OnRemoveButton);
    _issueButton->Clicked.Add(this, &TechSupportEstimatePageWidget::OnIssueButton);
    _reformButton->Clicked.Add(this, &TechSupportEstimatePageWidget::OnReformButton);
    TechSupport().EstimatesLoadCompleted.Add(this, &TechSupportEstimatePageWidget::Refresh);
    // A failed load only takes the ring away; the panels stay as the last Refresh left them.
    TechSupport().EstimatesLoadFailed.Add(this, [this] {
        if (LoadingRingWidget* ring = UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr)
            ring->DetachFromWidget(GetNode());
    });
    _techSupportHelpButton->Clicked.Add(this, [] {
        if (auto* popup = UIManager::Popup()->Tooltip<Popup::TechSupportListPopup>()) popup->Show();
    });
}

void TechSupportEstimatePageWidget::ShowCardNews() {
    auto* popup = UIManager::Popup()->Tooltip<CardNewsPopup>();
    if (popup && popup->Load(HelpCardNews)) popup->Show();
}

void TechSupportEstimatePageWidget::SetArtifact(const Artifact& workbench) {
    // Only the key is kept, because the workbench may be gone by the time it is needed.
    // OpenCraftGroupForTechSupport looks it up again.
    PropKey = workbench.GetPropKey();
}

void TechSupportEstimatePageWidget::SetItem(Crafting::TechSupportTarget target) {
    Target = std::move(target);
    Refresh();
}

void TechSupportEstimatePageWidget::ShowShutdownWarningMsg() {
    UIManager::SystemMsg(L10N::T::_("해당 시스템은 점검 중이며 이용이 불가능합니다."), WarningSeconds);
}

// The argument must be on the server's clock, since it is compared with the predicted server time.
// A limit of 1000 at time 1010 is formatted as 0, not as -10.
std::string TechSupportEstimatePageWidget::GetRemainTimeText(double validUntil) {
    // An estimate that has just run out reads as none left, not as a time gone by.
    const double remain = std::max(0.0, validUntil - Connections::Frontend().GetPredictedServerTime());
    return L10N::T::_("[icon=icon_skill_time]  {0} 남음", TimedeltaFormatter::Format(remain, 2, "min"));
}

// The page has three states. Until the estimates are loaded, all four parts are hidden and the
// ring is attached; loaded without an item, only _notSelected shows; loaded with an item, the
// other three show.
void TechSupportEstimatePageWidget::Refresh() {
    LoadingRingWidget* ring = UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr;
    const bool loaded = TechSupport().EstimatesLoaded();
    const bool chosen = loaded && Target.Item;
    _upper->SetActive(chosen);
    _estimateEffectsAndMaterialsWidget->GetNode()->SetActive(chosen);
    _lower->SetActive(chosen);
    _notSelected->SetActive(loaded && !Target.Item);
    if (!loaded) {
        if (ring) ring->AttachToWidget(GetNode());
        // The ring stays attached on this path. EstimatesLoadCompleted calls Refresh again, and
        // that run reaches the detach at the end.
        return;
    }
    if (chosen) {
        // Estimate, slot and recipe are fetched once and handed on, so that the parts agree with
        // each other. The recipe may be null, which both of its receivers handle.
        const auto estimate = TechSupport().GetEstimate(Target);
        const auto slot = Target.GetReformSlot();
        const Crafting::RecipeReform* recipe = TechSupportSystem::GetReformRecipe(slot);
        RefreshItem();
        RefreshDecoration(recipe, slot);
        RefreshEstimate(estimate);
        _reformButton->SetDisabled(OptionSystem::IsShutdownTechSupport());
        _estimateEffectsAndMaterialsWidget->Refresh(recipe, slot, estimate);
    }
    if (ring) ring->DetachFromWidget(GetNode());
}

void TechSupportEstimatePageWidget::RefreshItem() {
    if (Target.Item) _textItemName->SetText(L10N::T::_("{0:lv:}  {1}", Target.Item->Level, Target.Item->Name));
}

void TechSupportEstimatePageWidget::RefreshDecoration(const Crafting::RecipeReform* recipe,
                                                      const std::optional<Messages::ReformSlot>& slot) {
    // Without a recipe the icon and name stay as they were. A decorator is added in brackets, so
    // name A with decorator B reads "A (B)"; an empty one leaves the plain name.
    if (recipe) {
        _iconDecoration->SetSprite(recipe->Icon);
        const std::string decorator = slot ? std::string(slot->Decorator) : std::string();
        _textDecorationName->SetText(decorator.empty()
                                         ? recipe->RecipeNameForSlot
                                         : L10N::T::Format("{0} ({1})", recipe->RecipeNameForSlot, decorator));
    }
    _removeButton->SetDisabled(OptionSystem::IsShutdownResetReformSlot());
}

void TechSupportEstimatePageWidget::RefreshEstimate(const std::optional<Messages::TechSupportEstimate>& estimate) {
    const bool has = estimate.has_value();
    _noEstimate->SetActive(!has);
    _reform->SetActive(has);
    (has ? _estimateSprite : _noEstimateSprite).Set(*_iconEstimate);
    _textEstimate->SetText(has ? L10N::T::_("<em>견적서</em>") : L10N::T::_("견적서 없음"));
    _textRemainTime->SetText(has ? GetRemainTimeText(estimate->ValidUntil) : std::string());
    _issueButton->SetText(has ? L10N::T::_("재요청") : L10N::T::_("견적서 요청"));
    _issueButton->SetStyle(has ? PresetButton::Style::Border : PresetButton::Style::Solid);
    _issueButton->SetDisabled(OptionSystem::IsShutdownTechSupportEstimate());
}

void TechSupportEstimatePageWidget::OnRemoveButton() {
    // The shutdown check comes first, so the warning appears even when no item is chosen.
    if (OptionSystem::IsShutdownResetReformSlot()) return ShowShutdownWarningMsg();
    if (!Target.Item) return;
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    const Yaml::CostsYaml* costs = Yaml::CostsYaml::Instance();
    // The price is only text for the box's button and is not passed to RemoveDecoration. Without
    // the cost table it is empty and the box still opens.
    const std::string price = costs ? CurrencyText::CurrencyEmphasisFormat(costs->ResetReformSlot.GetAmount(),
                                                                           costs->ResetReformSlot.Currency)
                                    : std::string();
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    box->Show(L10N::T::_("개조를 제거하시겠습니까?"),
              L10N::T::_("개조 제거시 개조 슬롯이 완전히 비워집니다.\n지금까지 받은 기술 지원 결과와 견적서는 복구되지 "
                         "않습니다."),
              MessageBox::OnOkCancel{this,
                                     [this](bool ok) {
                                         if (ok) TechSupport().RemoveDecoration(PropKey, Target);
                                     }},
              L10N::T::Format("{0}  {1}", L10N::T::_("제거"), price));
}

void TechSupportEstimatePageWidget::OnIssueButton() {
    if (OptionSystem::IsShutdownTechSupportEstimate()) return ShowShutdownWarningMsg();
    if (!Target.Item) return;
    auto* popup = UIManager::Popup()->Tooltip<Popup::TechSupportEstimatePopup>();
    if (!popup) return;
    // Set comes before Show, so that the popup already holds this target when it appears.
    popup->Set(PropKey, Target);
    popup->Show();
    // The page shows the new estimate once the popup closes.
    popup->AddOnFinished({this, &TechSupportEstimatePageWidget::Refresh});
}

void TechSupportEstimatePageWidget::OnReformButton() {
    if (OptionSystem::IsShutdownTechSupport()) return ShowShutdownWarningMsg();
    const auto warnings = GetReformWarnings();
    const bool tradable = Target.Item && Target.Item->Tradable;
    // The box is skipped only when the item is not tradable and no tag gets worse. A tradable item
    // gets the trade warning, with an alert line added if tags also drop; otherwise the drop alone
    // is the question.
    if (!tradable && warnings.empty()) return OpenCraftGroupForTechSupport();
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    for (const auto& [key, value] : warnings) box->AddKeyValueInfo(key, value);
    // The crafting screen opens once the box has gone, so that it becomes the screen on top.
    const MessageBox::OnOkCancel onOk{this, [this](bool ok) {
                                          if (ok)
                                              QUtility::DelayedCall(
                                                  this, [this] { OpenCraftGroupForTechSupport(); }, 0);
                                      }};
    if (tradable)
        box->Show(L10N::T::_("기술 지원을 받은 장비는 더 이상 거래할 수 없게 됩니다. 계속하시겠습니까?"),
                  warnings.empty() ? std::string()
                                   : L10N::T::_("<alert><alert_icon/> 하락하는 속성이 있습니다.</alert>"),
                  onOk);
    else
        box->Show(L10N::T::_("하락하는 속성이 있습니다. 진행하시겠습니까?"), onOk);
}

// Item, recipe and workbench are all checked here because the call may come after the box has
// closed, when things may have changed. If one is missing, nothing opens.
void TechSupportEstimatePageWidget::OpenCraftGroupForTechSupport() {
    if (!Target.Item) return;
    Crafting::RecipeReform* recipe = TechSupportSystem::GetReformRecipe(Target.GetReformSlot());
    if (!recipe) return;
    Artifact* workbench =
        ArtifactManager::HasInstance() ? ArtifactManager::Instance()->Find(PropKey.EntityId) : nullptr;
    if (!workbench) return;
    if (auto* craft = UIManager::FindScript<CraftGroupBase>()) craft->Open(*recipe, workbench, false, Target);
}

std::vector<std::pair<std::string, std::string>> TechSupportEstimatePageWidget::GetReformWarnings() const {
    std::vector<std::pair<std::string, std::string>> warnings;
    const auto estimate = TechSupport().GetEstimate(Target);
    const auto slot = Target.GetReformSlot();
    // With no estimate or no slot there is nothing to compare, and the empty result means
    // OnReformButton raises no warning about tags.
    if (!estimate || !slot) return warnings;
    for (const Messages::Tag& tag : slot->Tags) {
        const int after = TechSupportTag::GetTag(estimate->Tags, tag.Id).Level;
        // The verdict has three outcomes: none, true or false, and only a definite false gives a
        // warning. If going from level 5 to 3 is judged false, the pair holds the tag's name and a
        // text with 5, an arrow and 3. The verdict is made by tag id, not by comparing the two
        // numbers here.
        const auto improved = Yaml::TagYaml::IsTagImproved(tag.Id, tag.Level, after);
        if (!improved || *improved) continue;
        warnings.emplace_back(L10N::T::Format("<tag>{0}</tag>", tag.Id),
                              L10N::T::_("<em>{0:lv:}</em>    [preset=animation_arrow]    <em>{1:lv:}</em>  "
                                         "[c=ui_red][icon=img_pet_arrow_down][-]",
                                         tag.Level, after));
    }
    return warnings;
}

} // namespace Tarvish::UI
