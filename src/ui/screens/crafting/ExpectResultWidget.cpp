/*
 * Shows the head of the expected result, with its picture, name, level, success rate and quantity
 * stepper, and passes the rest to ExpectResultDetailWidget. Set binds a craft container or a
 * building container and drops the other; _isCraft records which one, and most methods branch on
 * it. The estimate comes separately through the four Set...Estimation methods, which read recipe,
 * quantity and material levels from the bound container, so Set has to come first. The last craft
 * estimate and the last preview are kept, because the help text, the bonus popup and the enlarged
 * preview are built from them on a click.
 */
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
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/TechSupportBaseSlotInfo.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagFilter.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/structures/Building.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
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

DEFINE_COMPONENT(ExpectResultWidget, _helpLabel, _moreInfoButton, _helpTouchBox, _previewWidget, _iconResult,
                 _iconResultLabel, _previewTexture, _rareResultEffect, _textName, _expectResultDetailWidget,
                 _bonusItemWidget, _quantitySelector, _quantityRow, _textSuccessRate, _remodelingWidget,
                 _resultLevelRateTextColors, _resultLevelRatePercentages);

namespace {

constexpr float BigIconScale = 1.15f;
/// The icon's frame, and the structure's; the head around it keeps a margin.
constexpr int IconFrameSize = 80;
constexpr int PreviewFrameSize = 168;
/// Upright the panel is low: a smaller structure leaves room for the lines under it.
constexpr int UprightPreviewFrameSize = 128;
// Added to the picture's side to give the head's height: 80 becomes 88, and 168 becomes 176.
constexpr int HeadMargin = 8;
// For the icon that stands in until the materials allow a preview.
constexpr float FadedIconAlpha = 0.2f;
/// A building, a remodelling or a tech support always comes out.
constexpr float CertainRate = 1;

} // namespace

// The help box and the bonus button may be absent from a layout and are tested; the preview and
// the stepper must be there.
void ExpectResultWidget::OnAwake() {
    Component::OnAwake();
    PointerEvents::Get(_previewWidget->GetNode())->Clicked.Add(this, [this](Node*) { OpenPreview(); });
    if (_helpTouchBox) _helpTouchBox->Clicked.Add(this, &ExpectResultWidget::ShowSuccessRateHelp);
    if (_bonusItemWidget)
        _bonusItemWidget->Clicked.Add(this, [this] {
            // The click can come while a building or no recipe is bound. Without an estimate the
            // popup is asked without a craft level.
            if (!_isCraft || !_craft || !_craft->Recipe) return;
            if (auto* popup = ReceiveRewardsPopup::Queue())
                popup->ShowRecipeBonusInfo(
                    _craft->Recipe->Id, _craftEstimation ? std::optional(_craftEstimation->CraftLevel) : std::nullopt);
        });
    _quantitySelector->ValueChanged.Add(this, &ExpectResultWidget::OnQuantityChanged);
}

// At least 1 even when the bag holds too little for a single craft, so that the stepper's range of
// 1 to this value stays valid.
int ExpectResultWidget::MostQuantity() const {
    return std::clamp(_craft ? _craft->CalcMaxQuantity() : 1, 1, CraftSlotContainer::MaxQuantity);
}

// Passes the stepper's value on to the craft container. A building has no quantity, so the event
// is ignored there.
void ExpectResultWidget::OnQuantityChanged() {
    if (!_isCraft || !_craft) return;
    const int quantity = std::max(1, _quantitySelector->Value());
    // Pushed past its top, the stepper stays where it is: say why it goes no further.
    if (quantity == _craft->Quantity() && quantity == _quantitySelector->Max()) {
        // The message names whichever limit applies. With materials for 7 and a larger fixed limit
        // it says 7; with materials for none the stepper stands at 1 of 1 and the message says 0.
        // A bag that reaches the fixed limit gets the second text.
        const int bag = _craft->CalcMaxQuantity();
        UIManager::SystemMsg(bag < CraftSlotContainer::MaxQuantity
                                 ? L10N::T::_("가방에 있는 재료로는 {0}개까지 만들 수 있습니다.", std::max(bag, 0))
                                 : L10N::T::_("한 번에 {0}개까지 만들 수 있습니다.", CraftSlotContainer::MaxQuantity));
        return;
    }
    _craft->SetQuantity(quantity);
}

// Without the kept message OpenPreview does nothing until a new estimate brings one.
void ExpectResultWidget::OnDisable() {
    Component::OnDisable();
    _previewMsg.reset();
}

// False for a craft, and also while no building or no blueprint is bound, so callers need no tests
// of their own.
bool ExpectResultWidget::IsRemodeling() const {
    return !_isCraft && _build && _build->Blueprint && _build->Blueprint->IsRemodeling();
}

void ExpectResultWidget::RefreshHelpLabel() {
    _helpLabel->SetText(IsRemodeling() ? L10N::T::_("개조 결과") : L10N::T::_("예상 결과"));
}

// The big size depends on the screen's orientation, the small one does not. The head around the
// picture is resized with it, and anchors are updated last so that what hangs on the head follows
// the new height.
void ExpectResultWidget::SetPreviewFrameSize(bool big) {
    const int preview = UIManager::IsPortraitWidget(*GetNode()) ? UprightPreviewFrameSize : PreviewFrameSize;
    const int side = big ? preview : IconFrameSize;
    _previewWidget->SetDimensions(side, side);
    if (auto* head = _previewWidget->GetNode()->Parent()->Get<UIWidget>()) head->SetHeight(side + HeadMargin);
    UIUtility::UpdateAnchors(GetNode());
}

// The counterpart of SetIconMode. Both set the same four nodes, so nothing of the other mode stays
// visible; a node added to one belongs in the other too.
void ExpectResultWidget::SetPreviewTextureMode() {
    _iconResult->GetNode()->SetActive(false);
    _iconResultLabel->GetNode()->SetActive(false);
    _previewTexture->GetNode()->SetActive(true);
    _moreInfoButton->SetActive(true);
    SetPreviewFrameSize(true);
}

// No preview means going back to the big, unfaded icon without the hint.
void ExpectResultWidget::SetPreview(const std::optional<Messages::ArtifactPreview>& preview) {
    if (!preview) {
        _previewMsg.reset();
        return SetIconMode(false, true);
    }
    SetPreviewTextureMode();
    // Kept as a copy, since OpenPreview needs it on a later click, when the caller's estimate may
    // be gone.
    _previewMsg = preview;
    ModelPreviewPopup::ShowArtifact(*_previewTexture, *_previewMsg);
}

void ExpectResultWidget::OpenPreview() {
    if (!_previewMsg) return;
    if (auto* popup = PopupGroup::Take<ModelPreviewPopup>()) popup->Show(*_previewMsg, L10N::T::_("미리보기"));
}

// A null container is allowed and gives a quantity of 1. Name, rate and tags are not touched here;
// they change with the next estimation call.
void ExpectResultWidget::Set(CraftSlotContainer* container) {
    _isCraft = true;
    _craft = container;
    _build = nullptr;
    RefreshHelpLabel();
    _remodelingWidget->SetActive(false);
    // A tech support works on one item's slot, so it has no quantity and its stepper is neither
    // shown nor set.
    const bool techSupport = container && container->TechSupportBaseSlot();
    _quantityRow->SetActive(!techSupport);
    if (!techSupport) _quantitySelector->Set(container ? container->Quantity() : 1, 1, MostQuantity());
    RefreshBonusWidget();
    Refresh();
}

// The pointers are switched before the label, the remodelling mark and the bonus button are
// refreshed, because all three are worked out from them.
void ExpectResultWidget::Set(BuildSlotContainer* container) {
    _isCraft = false;
    _craft = nullptr;
    _build = container;
    RefreshHelpLabel();
    _remodelingWidget->SetActive(IsRemodeling());
    _quantityRow->SetActive(false);
    RefreshBonusWidget();
    Refresh();
}

// With expectPreview the icon is faded under a hint that a preview needs all materials chosen;
// without it the icon is opaque and the hint hidden.
void ExpectResultWidget::SetIconMode(bool expectPreview, bool big) {
    _iconResult->GetNode()->SetActive(true);
    _previewTexture->GetNode()->SetActive(false);
    _moreInfoButton->SetActive(false);
    _iconResultLabel->GetNode()->SetActive(expectPreview);
    _iconResultLabel->SetText(L10N::T::_("모든 재료를 선택하면 미리보기 가능"));
    _iconResult->SetAlpha(expectPreview ? FadedIconAlpha : 1);
    _iconResult->GetNode()->SetLocalScale(Vector3(big ? BigIconScale : 1.0f));
    SetPreviewFrameSize(big);
}

void ExpectResultWidget::Refresh() {
    if (_isCraft) {
        // The count may have been set elsewhere (a repeat, a quick fill): the stepper follows it, without a word.
        if (_craft && !_craft->TechSupportBaseSlot()) _quantitySelector->Set(_craft->Quantity(), 1, MostQuantity());
        // Updates the timer row of the details; their other rows wait for an estimate.
        if (_craft) _expectResultDetailWidget->Set(*_craft);
    } else if (_build) {
        _expectResultDetailWidget->Set(*_build);
    }
    UIUtility::UpdateAnchors(GetNode());
}

// Null for any other kind of recipe and for none, since a dynamic_cast of a null pointer gives
// null. The details then show durability instead of a reform slot.
const Crafting::RecipeReform* ExpectResultWidget::ReformRecipe() const {
    return _craft ? dynamic_cast<const Crafting::RecipeReform*>(_craft->Recipe) : nullptr;
}

// The order matters: the empty estimate resets name, level and rate but also puts "?" into the
// details, and the last call hides those again.
void ExpectResultWidget::ClearEstimation() {
    if (_isCraft)
        SetCraftEstimation(std::nullopt);
    else
        SetBuildEstimation(std::nullopt);
    _expectResultDetailWidget->ClearEstimation();
}

// A craft recipe shows the item it makes at its lowest level; other recipes show their own icon.
void ExpectResultWidget::ShowRecipeIcon() {
    const Crafting::Recipe* recipe = _craft ? _craft->Recipe : nullptr;
    if (const auto* craft = dynamic_cast<const Crafting::RecipeCraft*>(recipe))
        _iconResult->SetIcon(craft->PrototypeId, craft->MinLevel);
    else
        _iconResult->SetIcon(std::string(recipe ? recipe->Icon : ""));
}

// The rate is a fraction, so 0.85 reads as 85 percent, and an unknown rate as a dash. Both texts
// end with the question mark icon beside which ShowSuccessRateHelp places its tooltip.
void ExpectResultWidget::ShowSuccessRate(std::optional<float> rate) {
    _textSuccessRate->SetText(rate ? L10N::T::Format("{0:P0}  <em>[icon=icon_question_big]</em>", *rate)
                                   : std::string("-  <em>[icon=icon_question_big]</em>"));
}

// Two things can be missing: the whole info, or the estimation inside it. Both show as unknown,
// but an info without an estimation still gives the bonus popup its craft level.
void ExpectResultWidget::SetCraftEstimation(const std::optional<Messages::CraftEstimationInfo>& info) {
    _craftEstimation = info;
    const Messages::CraftEstimation* estimation = info && info->CraftEstimation ? &*info->CraftEstimation : nullptr;
    const Crafting::Recipe* recipe = _craft ? _craft->Recipe : nullptr;
    // A server that leaves the estimate unnamed still makes the recipe's item.
    const std::string name = estimation && !estimation->Name.empty() ? estimation->Name
                             : recipe                                ? recipe->Name
                                                                     : std::string();
    // Both stay false when there is no estimate or the table lacks the item, and the details then
    // use the ageing clock for a known durability.
    bool immuneToTime = false;
    bool timeLimited = false;
    if (estimation) {
        if (const Yaml::Prototype* prototype =
                Yaml::PrototypeYaml::GetItemPrototype(estimation->PrototypeId, estimation->Level)) {
            _iconResult->SetIcon(estimation->PrototypeId, estimation->Level);
            immuneToTime = prototype->ImmuneToTime;
            timeLimited = prototype->TimeLimited;
        }
    } else {
        ShowRecipeIcon();
    }
    const std::string level =
        _craft ? CreateLevelText(estimation ? std::optional(estimation->Level) : std::nullopt) : std::string();
    const auto* craft = dynamic_cast<const Crafting::RecipeCraft*>(recipe);
    // One craft may yield several items: a count of 5 at quantity 3 gives 15. The total is added
    // to the name when it is above 1.
    const int total = (craft ? craft->Count : 1) * (_craft ? _craft->Quantity() : 1);
    if (total > 1)
        _textName->SetText(
            L10N::T::Format("{0} {1} [size=24][FFFFFF7F]/ {2}[-][/size]", name, level, L10N::T::_("{0}개", total)));
    else
        _textName->SetText(L10N::T::Format("{0} {1}", name, level));
    ShowSuccessRate(estimation ? std::optional(estimation->SuccessRate) : std::nullopt);
    _expectResultDetailWidget->SetEstimation(estimation, ReformRecipe(), immuneToTime, timeLimited);
    ShowRareEffect(estimation ? estimation->UnrevealedRareTagCount : 0);
}

void ExpectResultWidget::SetTechSupportEstimation(const TechSupportBaseSlotInfo* baseSlot) {
    // The target is held for the whole method because item is a plain pointer borrowed from it.
    // Without a base slot it is empty, and so are icon and name.
    const Crafting::TechSupportTarget target = baseSlot ? baseSlot->Target() : Crafting::TechSupportTarget{};
    const ItemData* item = target.Item.get();
    const Crafting::RecipeReform* recipe = TechSupportSystem::GetReformRecipe(target.GetReformSlot());
    if (item)
        _iconResult->SetIcon(*item);
    else
        _iconResult->SetIcon(std::string());
    // The level is plain yellow, not coloured by comparison with the materials as in
    // CreateLevelText, since the item keeps its own level.
    _textName->SetText(
        item ? L10N::T::Format("{0} {1}", item->Name,
                               TesselText::EncodeColor(L10N::T::_("{0:lv:}", item->Level), PresetColor::UIYellow))
             : std::string());
    ShowSuccessRate(CertainRate);
    _expectResultDetailWidget->SetEstimation(TechSupportSystem::Instance()->GetEstimate(target), recipe);
    ShowRareEffect(0);
}

void ExpectResultWidget::SetBuildEstimation(const std::optional<Messages::BuildEstimation>& info) {
    const Building::Blueprint* blueprint = _build ? _build->Blueprint : nullptr;
    // Without an estimate the picture mode stays as it was. An estimate that has no preview
    // switches back to the icon.
    if (info) SetPreview(info->ArtifactPreview);
    _iconResult->SetIcon(std::string(blueprint ? blueprint->Icon : ""));
    _textName->SetText(L10N::T::Format("{0} {1}", blueprint ? blueprint->Name : std::string(),
                                       CreateLevelText(info ? std::optional(info->Level) : std::nullopt)));
    _expectResultDetailWidget->SetEstimation(info ? &*info : nullptr);
    ShowRareEffect(info ? info->UnrevealedRareTagCount : 0);
    ShowSuccessRate(CertainRate);
}

void ExpectResultWidget::SetRemodelingEstimation(const Artifact* artifact,
                                                 const std::optional<Messages::ArtifactPreview>& preview) {
    SetPreview(preview);
    // The structure keeps its level; its picture is that of what stands, the name that of the remodelling.
    const Building::Blueprint* standing = artifact ? RecipeSystem::GetBlueprint(artifact->BlueprintId) : nullptr;
    const Building::Blueprint* remodeling = _build ? _build->Blueprint : nullptr;
    // Used when no structure is given or its blueprint is not found; the remodelling's own icon
    // then stands in.
    if (!standing) standing = remodeling;
    _iconResult->SetIcon(std::string(standing ? standing->Icon : ""));
    const std::string level =
        L10N::T::_("{0:lv:}", artifact ? std::to_string(artifact->ArtifactState.Level) : std::string("?"));
    _textName->SetText(L10N::T::Format("{0} {1}", remodeling ? remodeling->Name : std::string(),
                                       TesselText::EncodeColor(level, PresetColor::UIYellow)));
    ShowSuccessRate(CertainRate);
    // Without the structure there is no durability or tag to read, so the detail rows are hidden
    // rather than filled with "?".
    if (artifact)
        _expectResultDetailWidget->SetEstimation(*artifact);
    else
        _expectResultDetailWidget->ClearEstimation();
    ShowRareEffect(0);
}

// Colours the level by how it compares with the average level of the materials. An unknown level
// is a yellow "?".
std::string ExpectResultWidget::CreateLevelText(std::optional<int> level) const {
    if (!level) return TesselText::EncodeColor(L10N::T::_("{0:lv:}", "?"), PresetColor::UIYellow);
    // The cast gives both branches the common base type; two different container pointers would
    // not compile in one conditional.
    const SlotContainer* container = _isCraft ? static_cast<const SlotContainer*>(_craft) : _build;
    const float average = container ? container->GetAverageMaterialsLevel(0) : 0;
    // Rounded up: level 10 from materials averaging 12 is 83.3 and becomes 84. Without an average
    // the level counts as 100 percent, which also avoids a division by zero.
    const float rate = average > 0 ? std::ceil(static_cast<float>(*level) / average * 100) : 100;
    const std::string text = L10N::T::_("{0:lv:}", *level);
    if (_resultLevelRateTextColors.empty() || _resultLevelRatePercentages.empty()) return text;
    return TesselText::EncodeColor(
        text, UIUtility::GetValueByPercentage<Color>(rate, _resultLevelRatePercentages, _resultLevelRateTextColors));
}

// The effect is optional in the layout. It plays again with each estimate that has unrevealed rare
// tags, and a 0 switches off what the previous one left on.
void ExpectResultWidget::ShowRareEffect(int unrevealed) {
    if (!_rareResultEffect) return;
    _rareResultEffect->GetNode()->SetActive(unrevealed != 0);
    if (unrevealed != 0) _rareResultEffect->Play();
}

// The button shows when the bonus table has a non-empty entry for the bound recipe. In building
// mode the recipe is null, so it is hidden.
void ExpectResultWidget::RefreshBonusWidget() {
    if (!_bonusItemWidget) return;
    const Crafting::Recipe* recipe = _isCraft && _craft ? _craft->Recipe : nullptr;
    const auto* bonus = recipe ? Yaml::BonusPrototypeYaml::Get(recipe->Id) : nullptr;
    _bonusItemWidget->GetNode()->SetActive(bonus && !bonus->empty());
}

// An empty result means there is nothing to explain, and ShowSuccessRateHelp then opens no
// tooltip.
std::string ExpectResultWidget::SuccessRateHelpText() const {
    if (_isCraft) {
        if (_craft && _craft->TechSupportBaseSlot()) return L10N::T::_("장비의 개조 슬롯 결과만 표시됩니다.");
        return MakeCraftSuccessRateHelpText();
    }
    if (!_build) return {};
    return IsRemodeling() ? L10N::T::_("투입된 재료에 따라 건물 외형이 변경됩니다.")
                          : L10N::T::_("결과물은 예상 결과물과 다를 수 있습니다.");
}

// Builds the text from the top: the required ability, the figures of the last estimate, then
// general notes. The first two are left out when unknown, so the text is never empty.
std::string ExpectResultWidget::MakeCraftSuccessRateHelpText() const {
    const auto keyLine = [](const std::string& key, const std::string& value) {
        return L10N::T::Format("<kv>key={0},{1}</kv>", key, value);
    };
    constexpr std::string_view Gap = "<br>10</br>";
    std::string text;
    const Crafting::Recipe* recipe = _craft ? _craft->Recipe : nullptr;
    if (recipe && recipe->RequiredAbility)
        text += Concat(keyLine(L10N::T::_("사용 능력"),
                               L10N::T::Format("value=<em>{0}</em>", L10N::T::GetName(*recipe->RequiredAbility))),
                       Gap);
    if (_craftEstimation && _craftEstimation->CraftEstimation) {
        const Messages::CraftEstimation& estimation = *_craftEstimation->CraftEstimation;
        // The great success rate gets a decimal place, so that a small one stays visible: 0.004
        // reads as 0.4 percent instead of 0.
        text += Concat(
            keyLine(L10N::T::_("난이도"), L10N::T::Format("value=<em>{0:0}</em>", estimation.RequiredAbilityValue)),
            Gap, keyLine(L10N::T::_("성공률"), L10N::T::Format("value=<em>{0:P0}</em>", estimation.SuccessRate)), Gap,
            keyLine(L10N::T::_("대성공률"), L10N::T::Format("value=<em>{0:P1}</em>", estimation.GreatSuccessRate)));
    }
    // The rule separates figures from notes, so it is left out when no figures stand above it.
    if (!text.empty()) text += "<hr/>";
    text += Concat("<li>", L10N::T::_("성공률은 제작자의 제작능력, 제작법의 난이도, 도구 수준 등에 영향을 받습니다."),
                   "</li>", Gap, "<li>", L10N::T::_("결과물의 예상 결과물과 다를 수 있습니다."), "</li>", Gap, "<li>",
                   L10N::T::_("제작 실패시 결과물이 없을 수도 있습니다."), "</li>");
    return text;
}

void ExpectResultWidget::ShowSuccessRateHelp() {
    const std::string text = SuccessRateHelpText();
    if (text.empty()) return;
    auto* tooltip = UIManager::Popup() ? UIManager::Popup()->Tooltip<WidgetTooltipControl>() : nullptr;
    if (!tooltip) return;
    constexpr int MaxWidth = 500;
    constexpr float ShownSeconds = 10;
    tooltip->Set({}, text, MaxWidth);
    tooltip->Direction = TooltipBase::TooltipDirection::Horizontal;
    // Beside the question mark of the rate.
    UIWidget* mark = _textSuccessRate->GetChildWidget(0);
    // The mark is the label's first child widget; if there is none, the tooltip hangs on the label
    // itself.
    tooltip->Show(mark ? mark->GetNode() : _textSuccessRate->GetNode(), {}, ShownSeconds);
}

} // namespace Tarvish
