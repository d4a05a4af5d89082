/*
 * Lets the player pick repair kits from the bag and weighs their strength against what the target
 * needs. Refresh sets the tag and the needed value, and RefreshRepairKitItemList fills the list by
 * that tag, so it has to come second. Each change of selection runs through RefreshRepairVaule,
 * which drops kits that are not needed, adds up the rest and raises RepairValueChanged. With no
 * kits in the bag, buttons to a recipe and to the market take the place of the list.
 */
#include "ui/screens/repair/RepairKitsWidget.h"

#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(RepairKitsWidget, _textRepairValues, _repairGaugeBar, _repairKitItemList, _kitsNotFound,
                 _labelKitsNotFoundInfo, _buttonJumpToRecipeUI, _buttonJumpToMarketUI, _formatRepairValues);

using L10N::T::_;

int RepairKitsWidget::GetRepairPerformance(const ItemData& kit) {
    int total = 0;
    for (const auto& performance : kit.Performances()) {
        const auto found = performance.Nums.find("ability");
        // Each number is cut to a whole one before it is added: 10.7 and 5.6 give 15, not 16.
        if (found != performance.Nums.end()) total += static_cast<int>(std::trunc(found->second));
    }
    return total;
}

int RepairKitsWidget::GetRepairValue(const Artifact& artifact) {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId);
    // Without a blueprint nothing is required, which WriteValues shows as a full bar.
    if (!blueprint) return 0;
    return Yaml::Constants::Instance()->Repair.GetRepairRequirementPerformance(blueprint->RepairRequirement,
                                                                               artifact.ArtifactState.Level);
}

void RepairKitsWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    _repairKitItemList->SetSelectableCount(-1);
    _repairKitItemList->OnUpdateSelectItem.Add(this, &RepairKitsWidget::RefreshRepairVaule);
    _buttonJumpToRecipeUI->Clicked.Add(this, [this] {
        if (_recipeId) JumpToRecipeUIButtonClicked.Raise(*_recipeId);
    });
    _buttonJumpToMarketUI->Clicked.Add(this, [this] { JumpToMarketUIButtonClicked.Raise(_tagIdForRepairKit); });
    const UIRect* recipe = _buttonJumpToRecipeUI->GetNode()->Get<UIRect>();
    const UIRect* market = _buttonJumpToMarketUI->GetNode()->Get<UIRect>();
    // Half the way from the market button to the recipe button, measured once before anything has
    // moved. With left anchors at 20 and 220 this is -100, which puts a lone market button at 120,
    // midway between the two places.
    if (recipe && market) _marketAloneShift = (recipe->LeftAnchor.Absolute - market->LeftAnchor.Absolute) / 2;
}

void RepairKitsWidget::PlaceMarketButton(bool alone) {
    const int shift = alone ? _marketAloneShift : 0;
    // Only the difference from the shift already applied is added, so repeated calls do not make
    // the button drift. With -100: the first lone call moves it by -100, a second by 0, and the
    // return of the recipe button by +100.
    const int by = shift - std::exchange(_marketShifted, shift);
    UIRect* market = _buttonJumpToMarketUI->GetNode()->Get<UIRect>();
    if (by == 0 || !market) return;
    // Both anchors move by the same amount, which keeps the button's width.
    market->LeftAnchor.Absolute += by;
    market->RightAnchor.Absolute += by;
    market->ResetAnchors();
}

void RepairKitsWidget::Refresh(const std::string& tagId, int requiredValue) {
    Init();
    _tagIdForRepairKit = tagId;
    _requiredRepairValue = requiredValue;
    _currentRepairValue = 0;
    // Writes the texts directly, without RepairValueChanged; the caller must update whatever
    // depends on the sum.
    WriteValues();
    _repairKitItemList->DeselectAllItems(false);
}

void RepairKitsWidget::Refresh(const Artifact& artifact) {
    Refresh(TagIdForArtifactRepairKit, GetRepairValue(artifact));
}

void RepairKitsWidget::RefreshRepairKitItemList() {
    Init();
    const std::string tag = _tagIdForRepairKit;
    _repairKitItemList->SetItemList(&InventorySystem::Instance()->PlayerItemList(),
                                    [tag](const ItemData& item) { return item.HasTag(tag); });
    // A new list can change what is selected, so the sum is worked out again before the empty case
    // is handled.
    RefreshRepairVaule();
    const bool hasKits = _repairKitItemList->Count() > 0;
    _repairKitItemList->GetNode()->SetActive(hasKits);
    _kitsNotFound->GetNode()->SetActive(!hasKits);
    // Cleared before the early return, so that an id from an earlier empty list does not outlast
    // it.
    _recipeId.reset();
    if (hasKits) return;
    _labelKitsNotFoundInfo->SetText(_("소지한 수리키트가 없습니다.\n제작하거나 장터에서 구입할 수 있습니다."));
    const auto recipe = FindKitRecipe(
        tag, [](const std::string& id) { return RecipeSystem::GetRecipe(id) != nullptr; },
        [](const std::string& id) {
            const auto* item = RecipeSystem::GetCategoryItem(RecipeSystem::RecipeType::Crafting, id);
            return item && item->Available;
        });
    // A button that led nowhere would only puzzle: without a kit recipe the market is the way.
    _buttonJumpToRecipeUI->GetNode()->SetActive(recipe.has_value());
    PlaceMarketButton(!recipe);
    if (!recipe) return;
    _recipeId = recipe->Id;
    _buttonJumpToRecipeUI->SetText(recipe->Craftable ? _("수리키트 제작") : _("스킬로 이동"));
}

std::optional<RepairKitsWidget::KitRecipe>
RepairKitsWidget::FindKitRecipe(const std::string& tag, const std::function<bool(const std::string&)>& exists,
                                const std::function<bool(const std::string&)>& available) {
    // The highest grade comes first. For a tag "kit" this tries kit_03, kit_02 and kit_01 and
    // takes the first that both exists and is available.
    for (const int grade : {3, 2, 1}) {
        const std::string id = L10N::T::Format("{0}_{1:00}", tag, grade);
        if (exists(id) && available(id)) return KitRecipe{id, true};
    }
    // Nothing can be crafted yet, so the lowest grade is returned as not craftable and the button
    // is worded as a way to the skill. If even that recipe does not exist, there is no result and
    // the button is hidden.
    const std::string basic = L10N::T::Format("{0}_01", tag);
    if (!exists(basic)) return std::nullopt;
    return KitRecipe{basic, false};
}

// Returns the indices of kits that can go while the rest still meet the need, weakest first.
// Strengths 50, 20 and 30 for a need of 60 add up to 100: dropping the 20 leaves 80, but dropping
// the 30 as well would leave 50, so only index 1 is returned.
std::vector<int> RepairKitsWidget::SurplusKits(const std::vector<int>& strengths, int required) {
    int total = 0;
    for (const int strength : strengths) total += strength;
    std::vector<int> order(strengths.size()), surplus;
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = static_cast<int>(index);
    // A single kit is kept however strong it is, and a total that just meets the need has nothing
    // to spare.
    if (strengths.size() < 2 || total <= required) return surplus;
    std::ranges::stable_sort(order, {}, [&](int index) { return strengths[index]; });
    for (const int index : order) {
        // The kits after this one are at least as strong, so none of them could go either. Landing
        // exactly on the need is allowed.
        if (total - strengths[index] < required) break;
        total -= strengths[index];
        surplus.push_back(index);
    }
    return surplus;
}

void RepairKitsWidget::RefreshRepairVaule() {
    // The indices from SurplusKits refer to this copy; deselecting changes the live list, which is
    // why the sum below reads it afresh.
    const auto selected = _repairKitItemList->SelectedList();
    std::vector<int> strengths;
    for (const ItemData* kit : selected) strengths.push_back(GetRepairPerformance(*kit));
    for (const int index : SurplusKits(strengths, _requiredRepairValue))
        _repairKitItemList->DeselectItem(selected[index]->Id, false);
    _currentRepairValue = 0;
    for (const ItemData* kit : _repairKitItemList->SelectedList()) _currentRepairValue += GetRepairPerformance(*kit);
    WriteValues();
    RepairValueChanged.Raise();
}

void RepairKitsWidget::WriteValues() {
    _textRepairValues->SetText(L10N::T::Format(_formatRepairValues, _currentRepairValue, _requiredRepairValue));
    // 90 of 120 fills 0.75 of the bar, 150 of 120 is held at 1, and a need of 0 shows it full.
    const float share = _requiredRepairValue > 0 ? static_cast<float>(_currentRepairValue) / _requiredRepairValue : 1;
    _repairGaugeBar->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
}

void RepairKitsWidget::ClearSelectedItems() {
    _repairKitItemList->DeselectAllItems(false);
    // Called explicitly so that the sum, the bar and the listeners learn of the emptied selection.
    RefreshRepairVaule();
}

std::vector<const ItemData*> RepairKitsWidget::SelectedItems() const {
    return _repairKitItemList->SelectedList();
}

} // namespace Tarvish
