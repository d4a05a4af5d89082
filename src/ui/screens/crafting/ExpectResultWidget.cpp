#include "ui/screens/crafting/ExpectResultWidget.h"

#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "data/items/Recipes.h"
#include "engine/base/Strings.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSlotContainer.h"
#include "logic/crafting/CraftSlotContainer.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/TechSupportBaseSlotInfo.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagFilter.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/structures/Building.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/preview/ModelPreviewPopup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/crafting/ExpectResultDetailWidget.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ExpectResultWidget, _helpLabel, _previewWidget, _iconResultLabel, _previewTexture, _moreInfoButton,
                 _icon, _nameLabel, _levelLabel, _rateLabel, _expectResultDetailWidget, _helpTouchBox,
                 _rareResultEffect, _bonusItemWidget, _countLabel, _quantityLabel, _minusButton, _plusButton,
                 _maxButton, _quantityRow, _resultLevelRateTextColors, _resultLevelRatePercentages);

namespace {

constexpr std::string_view Unknown = "?";

constexpr float BigIconScale = 1.15f;
/// The icon's frame, and the structure's; the head around it keeps a margin.
constexpr int IconFrameSize = 80;
constexpr int PreviewFrameSize = 168;
constexpr int HeadMargin = 8;
constexpr float FadedIconAlpha = 0.2f;

std::string Percent(float rate) {
    return L10N::T::Format("{0}%", static_cast<int>(std::lround(rate * 100)));
}

} // namespace

void ExpectResultWidget::OnAwake() {
    Component::OnAwake();
    PointerEvents::Get(_previewWidget->GetNode())->Clicked.Add(this, [this](Node*) { OpenPreview(); });
    if (_helpTouchBox) _helpTouchBox->Clicked.Add(this, &ExpectResultWidget::ShowSuccessRateHelp);
    if (_bonusItemWidget)
        _bonusItemWidget->Clicked.Add(this, [this] {
            if (!_container || !_container->Recipe) return;
            if (auto* popup = ReceiveRewardsPopup::Queue())
                popup->ShowRecipeBonusInfo(_container->Recipe->Id, _craftEstimation
                                                                       ? std::optional(_craftEstimation->CraftLevel)
                                                                       : std::nullopt);
        });
    _minusButton->Clicked.Add(this, [this] {
        if (_container) ChangeQuantity(_container->Quantity() - 1);
    });
    // At the most that the bag allows, "+" says why it goes no further.
    _plusButton->CanClickWhenDisabled = true;
    _plusButton->Clicked.Add(this, [this] {
        if (!_container) return;
        if (_container->Quantity() < MostQuantity()) return ChangeQuantity(_container->Quantity() + 1);
        const int bag = _container->CalcMaxQuantity();
        UIManager::SystemMsg(bag < CraftSlotContainer::MaxQuantity
                                 ? L10N::T::_("가방에 있는 재료로는 {0}개까지 만들 수 있습니다.", bag)
                                 : L10N::T::_("한 번에 {0}개까지 만들 수 있습니다.", CraftSlotContainer::MaxQuantity));
    });
    _maxButton->Clicked.Add(this, [this] {
        if (_container) ChangeQuantity(std::max(1, _container->CalcMaxQuantity()));
    });
}

int ExpectResultWidget::MostQuantity() const {
    return std::clamp(_container ? _container->CalcMaxQuantity() : 1, 1, CraftSlotContainer::MaxQuantity);
}

void ExpectResultWidget::ChangeQuantity(int quantity) {
    _container->SetQuantity(std::clamp(quantity, 1, CraftSlotContainer::MaxQuantity));
}

void ExpectResultWidget::OnDisable() {
    Component::OnDisable();
    _previewMsg.reset();
}

bool ExpectResultWidget::IsRemodeling() const {
    return _buildContainer && _buildContainer->Blueprint && _buildContainer->Blueprint->IsRemodeling();
}

void ExpectResultWidget::RefreshHelpLabel() {
    _helpLabel->SetText(IsRemodeling() ? L10N::T::_("개조 결과") : L10N::T::_("예상 결과"));
}

void ExpectResultWidget::SetPreviewFrameSize(bool big) {
    const int side = big ? PreviewFrameSize : IconFrameSize;
    _previewWidget->SetDimensions(side, side);
    if (auto* head = _previewWidget->GetNode()->Parent()->Get<UIWidget>()) head->SetHeight(side + HeadMargin);
    UIUtility::UpdateAnchors(GetNode());
}

void ExpectResultWidget::SetPreviewTextureMode() {
    _icon->GetNode()->SetActive(false);
    _iconResultLabel->GetNode()->SetActive(false);
    _previewTexture->GetNode()->SetActive(true);
    _moreInfoButton->SetActive(true);
    SetPreviewFrameSize(true);
}

void ExpectResultWidget::SetPreview(const std::optional<Messages::ArtifactPreview>& preview) {
    if (!preview) {
        _previewMsg.reset();
        return SetIconMode(true, true);
    }
    SetPreviewTextureMode();
    _previewMsg = preview;
    ModelPreviewPopup::ShowArtifact(*_previewTexture, *_previewMsg);
}

void ExpectResultWidget::OpenPreview() {
    if (!_previewMsg) return;
    if (auto* popup = PopupGroup::Take<ModelPreviewPopup>()) popup->Show(*_previewMsg, L10N::T::_("미리보기"));
}

void ExpectResultWidget::Set(CraftSlotContainer* container) {
    _container = container;
    _buildContainer = nullptr;
    RefreshHelpLabel();
    // A tech support reworks the one item: there is no number of units to choose.
    if (_quantityRow) _quantityRow->SetActive(!container || !container->TechSupportBaseSlot());
    RefreshBonusWidget();
    Refresh();
}

void ExpectResultWidget::Set(BuildSlotContainer* container) {
    _container = nullptr;
    _buildContainer = container;
    RefreshHelpLabel();
    RefreshBonusWidget();
    Refresh();
}

void ExpectResultWidget::SetIconMode(bool expectPreview, bool big) {
    _icon->GetNode()->SetActive(true);
    _previewTexture->GetNode()->SetActive(false);
    _moreInfoButton->SetActive(false);
    _iconResultLabel->GetNode()->SetActive(expectPreview);
    _iconResultLabel->SetText(L10N::T::_("모든 재료를 선택하면 미리보기 가능"));
    _icon->SetAlpha(expectPreview ? FadedIconAlpha : 1);
    _icon->GetNode()->SetLocalScale(Vector3(big ? BigIconScale : 1.0f));
    SetPreviewFrameSize(big);
    if (_quantityRow) _quantityRow->SetActive(!expectPreview && !(_container && _container->TechSupportBaseSlot()));
}

void ExpectResultWidget::RefreshBuild() {
    const Building::Blueprint* blueprint = _buildContainer->Blueprint;
    _icon->SetIcon(std::string(blueprint ? blueprint->Icon : "icon_question"));
    _nameLabel->SetText(blueprint ? blueprint->Name : std::string());
    const Artifact* site = _buildContainer->Artifact.Get();
    _countLabel->SetText(site ? L10N::T::Format("{0} x {1}", site->Size.x, site->Size.y) : std::string());
    _expectResultDetailWidget->Set(*_buildContainer);
}

void ExpectResultWidget::Refresh() {
    if (_buildContainer) return RefreshBuild();
    const auto* recipe = _container ? dynamic_cast<const Crafting::RecipeCraft*>(_container->Recipe) : nullptr;
    if (recipe) {
        _icon->SetIcon(recipe->PrototypeId, recipe->MinLevel);
        _nameLabel->SetText(recipe->Name);
    } else {
        _icon->SetIcon(std::string(_container && _container->Recipe ? _container->Recipe->Icon : "icon_question"));
        _nameLabel->SetText(_container && _container->Recipe ? _container->Recipe->Name : std::string());
    }
    const int count = recipe ? recipe->Count : 1;
    const int quantity = _container ? _container->Quantity() : 1;
    _countLabel->SetText(L10N::T::_("{0}개", count * quantity));
    _quantityLabel->SetText(L10N::T::Format("{0}", quantity));
    _minusButton->SetDisabled(quantity <= 1);
    _plusButton->SetDisabled(quantity >= MostQuantity());
    if (_container) _expectResultDetailWidget->Set(*_container);
}

const Crafting::RecipeReform* ExpectResultWidget::ReformRecipe() const {
    return _container ? dynamic_cast<const Crafting::RecipeReform*>(_container->Recipe) : nullptr;
}

void ExpectResultWidget::ClearEstimation() {
    if (_buildContainer)
        SetBuildEstimation(std::nullopt);
    else
        SetCraftEstimation(std::nullopt);
    _expectResultDetailWidget->ClearEstimation();
    ShowRareEffect(0);
}

void ExpectResultWidget::SetCraftEstimation(const std::optional<Messages::CraftEstimationInfo>& info) {
    _craftEstimation = info;
    const Messages::CraftEstimation* estimation = info && info->CraftEstimation ? &*info->CraftEstimation : nullptr;
    if (!estimation) {
        _levelLabel->SetText(L10N::T::Format("{0} [71716B]·[-] {1} {2}", L10N::T::_("예상 결과"), L10N::T::_("난이도"),
                                             info ? L10N::T::_("{0:lv:}", info->CraftLevel) : std::string(Unknown)));
        _rateLabel->SetText(L10N::T::Format("{0} {1}", L10N::T::_("성공률"), Unknown));
        _expectResultDetailWidget->SetEstimation(nullptr, ReformRecipe(), false, false);
        return;
    }
    // The prototype tells how the made item ages.
    const Yaml::Prototype* prototype =
        Yaml::PrototypeYaml::GetItemPrototype(estimation->PrototypeId, estimation->Level);
    _expectResultDetailWidget->SetEstimation(estimation, ReformRecipe(), prototype && prototype->ImmuneToTime,
                                             prototype && prototype->TimeLimited);
    ShowRareEffect(estimation->UnrevealedRareTagCount);
    _levelLabel->SetText(L10N::T::Format("{0} {1}", L10N::T::_("예상 결과"), CreateLevelText(estimation->Level)));
    _rateLabel->SetText(L10N::T::Format("{0} <em>{1}</em>  {2} <em>{3}</em>", L10N::T::_("성공률"),
                                        Percent(estimation->SuccessRate), L10N::T::_("대성공률"),
                                        Percent(estimation->GreatSuccessRate)));
}

void ExpectResultWidget::SetTechSupportEstimation(const TechSupportBaseSlotInfo* baseSlot) {
    const Crafting::TechSupportTarget target = baseSlot ? baseSlot->Target() : Crafting::TechSupportTarget{};
    const ItemData* item = target.Item.get();
    const Crafting::RecipeReform* recipe = TechSupportSystem::GetReformRecipe(target.GetReformSlot());
    if (item) _icon->SetIcon(*item);
    _nameLabel->SetText(item
                            ? L10N::T::Format("{0} [c=ui_yellow]{1}[-]", item->Name, L10N::T::_("{0:lv:}", item->Level))
                            : std::string());
    _countLabel->SetText(recipe ? recipe->RecipeNameForSlot : std::string());
    _rateLabel->SetText(L10N::T::Format("{0} <em>{1}</em>", L10N::T::_("성공률"), Percent(1)));
    const auto estimate = TechSupportSystem::Instance()->GetEstimate(target);
    if (!estimate)
        _levelLabel->SetText(L10N::T::Format("{0} {1}", L10N::T::_("예상 결과"), Unknown));
    else
        _levelLabel->SetText(L10N::T::Format("{0} <em>{1}</em>", L10N::T::_("예상 결과"), L10N::T::_("견적서")));
    _expectResultDetailWidget->SetEstimation(estimate, recipe);
    ShowRareEffect(0);
}

void ExpectResultWidget::SetBuildEstimation(const std::optional<Messages::BuildEstimation>& info) {
    if (!info) {
        _levelLabel->SetText(L10N::T::Format("{0} {1}", L10N::T::_("예상 결과"), Unknown));
        _rateLabel->SetText(L10N::T::Format("{0} {1}", L10N::T::_("내구도"), Unknown));
        _expectResultDetailWidget->SetEstimation(static_cast<const Messages::BuildEstimation*>(nullptr));
        return;
    }
    _levelLabel->SetText(L10N::T::Format("{0} {1}", L10N::T::_("예상 결과"), CreateLevelText(info->Level)));
    _rateLabel->SetText(
        L10N::T::Format("{0} <em>{1}</em>", L10N::T::_("내구도"), static_cast<int>(std::lround(info->Durability))));
    SetPreview(info->ArtifactPreview);
    _expectResultDetailWidget->SetEstimation(&*info);
    ShowRareEffect(info->UnrevealedRareTagCount);
}

void ExpectResultWidget::SetRemodelingEstimation(const Artifact* artifact,
                                                 const std::optional<Messages::ArtifactPreview>& preview) {
    if (!artifact || !preview) {
        _levelLabel->SetText(L10N::T::Format("{0} {1}", L10N::T::_("예상 결과"), Unknown));
        _rateLabel->SetText("");
        _expectResultDetailWidget->ClearEstimation();
        return;
    }
    _levelLabel->SetText(L10N::T::Format("{0} <em>{1}</em>", L10N::T::_("개조 결과"), _nameLabel->GetText()));
    _rateLabel->SetText(L10N::T::Format("{0} x {1}", preview->Size.x, preview->Size.y));
    SetPreview(preview);
    _expectResultDetailWidget->SetEstimation(*artifact);
    ShowRareEffect(0);
}

std::string ExpectResultWidget::CreateLevelText(std::optional<int> level) const {
    if (!level) return TesselText::EncodeColor(L10N::T::_("{0:lv:}", "?"), PresetColor::UIYellow);
    const SlotContainer* container = _container ? static_cast<const SlotContainer*>(_container) : _buildContainer;
    const float average = container ? container->GetAverageMaterialsLevel(0) : 0;
    const float rate = average > 0 ? std::ceil(static_cast<float>(*level) / average * 100) : 100;
    const std::string text = L10N::T::_("{0:lv:}", *level);
    if (_resultLevelRateTextColors.empty() || _resultLevelRatePercentages.empty()) return text;
    return TesselText::EncodeColor(
        text, UIUtility::GetValueByPercentage<Color>(rate, _resultLevelRatePercentages, _resultLevelRateTextColors));
}

void ExpectResultWidget::ShowRareEffect(int unrevealed) {
    if (!_rareResultEffect) return;
    _rareResultEffect->GetNode()->SetActive(unrevealed != 0);
    if (unrevealed != 0) _rareResultEffect->Play();
}

void ExpectResultWidget::RefreshBonusWidget() {
    if (!_bonusItemWidget) return;
    const Crafting::Recipe* recipe = _container ? _container->Recipe : nullptr;
    const auto* bonus = recipe ? Yaml::BonusPrototypeYaml::Get(recipe->Id) : nullptr;
    _bonusItemWidget->GetNode()->SetActive(bonus && !bonus->empty());
}

std::string ExpectResultWidget::SuccessRateHelpText() const {
    if (_container) {
        if (_container->TechSupportBaseSlot()) return L10N::T::_("장비의 개조 슬롯 결과만 표시됩니다.");
        return MakeCraftSuccessRateHelpText();
    }
    if (!_buildContainer) return {};
    const Building::Blueprint* blueprint = _buildContainer->Blueprint;
    return blueprint && blueprint->IsRemodeling() ? L10N::T::_("투입된 재료에 따라 건물 외형이 변경됩니다.")
                                                  : L10N::T::_("결과물은 예상 결과물과 다를 수 있습니다.");
}

std::string ExpectResultWidget::MakeCraftSuccessRateHelpText() const {
    const auto keyLine = [](const std::string& key, const std::string& value) {
        return L10N::T::Format("<kv>key={0},{1}</kv>", key, value);
    };
    constexpr std::string_view Gap = "<br>10</br>";
    std::string text;
    const Crafting::Recipe* recipe = _container ? _container->Recipe : nullptr;
    if (recipe && recipe->RequiredAbility)
        text += Concat(keyLine(L10N::T::_("사용 능력"),
                               L10N::T::Format("value=<em>{0}</em>", L10N::T::GetName(*recipe->RequiredAbility))),
                       Gap);
    if (_craftEstimation && _craftEstimation->CraftEstimation) {
        const Messages::CraftEstimation& estimation = *_craftEstimation->CraftEstimation;
        text += Concat(
            keyLine(L10N::T::_("난이도"), L10N::T::Format("value=<em>{0:0}</em>", estimation.RequiredAbilityValue)),
            Gap, keyLine(L10N::T::_("성공률"), L10N::T::Format("value=<em>{0:P0}</em>", estimation.SuccessRate)), Gap,
            keyLine(L10N::T::_("대성공률"), L10N::T::Format("value=<em>{0:P1}</em>", estimation.GreatSuccessRate)));
    }
    if (!text.empty()) text += "<hr/>";
    text += Concat("<li>", L10N::T::_("성공률은 제작자의 제작능력, 제작법의 난이도, 도구 수준 등에 영향을 받습니다."),
                   "</li>", Gap, "<li>", L10N::T::_("결과물의 예상 결과물과 다를 수 있습니다."), "</li>", Gap, "<li>",
                   L10N::T::_("제작 실패시 결과물이 없을 수도 있습니다."), "</li>");
    return text;
}

void ExpectResultWidget::ShowSuccessRateHelp() {
    const std::string text = SuccessRateHelpText();
    if (text.empty() || !_helpTouchBox) return;
    auto* tooltip = UIManager::Popup() ? UIManager::Popup()->Tooltip<WidgetTooltipControl>() : nullptr;
    if (!tooltip) return;
    constexpr int MaxWidth = 500;
    constexpr float ShownSeconds = 10;
    tooltip->Set({}, text, MaxWidth);
    tooltip->Direction = TooltipBase::TooltipDirection::Horizontal;
    tooltip->Show(_helpTouchBox->GetNode(), {}, ShownSeconds);
}

} // namespace Tarvish
