/*
 * Fills one scroll list with the tag rows of a reform slot and, when there is an estimate, the
 * materials of the reform recipe. Refresh drives it: it empties the list, lets a tag method and
 * then AddTechSupportMaterials append rows through AddWidget, and resets the scroll position. The
 * rows come from two pools and are reused, so a row can exist without being in the list. The order
 * of the AddWidget calls is the order on screen, and Init must have set up the pools before the
 * first Refresh.
 */
#include "ui/screens/techsupport/TechSupportEstimateEffectsAndMaterialsWidget.h"

#include "data/items/Recipes.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/messages/items/TechSupport.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/techsupport/TechSupportMaterial.h"
#include "ui/screens/techsupport/TechSupportTag.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(TechSupportEstimateEffectsAndMaterialsWidget, _scrollView, _materialsStart, _bgForMaterials, _tagItems,
                 _materialItems);

namespace {

using Rareness = Shared::Item::TagLevelRareness;

constexpr int ScrollBarRoom = 16;

} // namespace

void TechSupportEstimateEffectsAndMaterialsWidget::OnAwake() {
    Component::OnAwake();
    Init();
}

void TechSupportEstimateEffectsAndMaterialsWidget::Init() {
    // Tag rows need their own Init, handed to the pool as a callback; material rows are given
    // none.
    _tagItems.Init({this, [](TechSupportTag* row) { row->Init(); }});
    _materialItems.Init();
}

// The width is set before the anchors are updated, so that what is anchored inside the row follows
// the new width. A list 400 wide gives rows of 384. A null widget is ignored.
void TechSupportEstimateEffectsAndMaterialsWidget::AddWidget(UIWidget* widget) {
    if (!widget) return;
    // Every row spans the list, whose view leaves room for the scroll bar.
    if (const auto* list = _scrollView->GetNode()->Get<UIWidget>()) widget->SetWidth(list->Width() - ScrollBarRoom);
    UIUtility::UpdateAnchors(widget->GetNode());
    _scrollView->Widgets.emplace_back(widget);
}

void TechSupportEstimateEffectsAndMaterialsWidget::Refresh(
    const Crafting::RecipeReform* recipe, const std::optional<Messages::ReformSlot>& reformSlot,
    const std::optional<Messages::TechSupportEstimate>& estimate) {
    _scrollView->Widgets.clear();
    // Both are needed: a recipe without a slot, or a slot without a recipe, goes to the clearing
    // branch.
    if (recipe && reformSlot) {
        // Without the table's entry for the recipe the rows keep what they showed; the list shows none of them.
        if (const Yaml::ReformTechSupport* techSupport = Yaml::ReformTechSupportDict::Get(recipe->Id)) {
            if (estimate) {
                AddTechSupportTagWithEstimate(*reformSlot, *estimate, *techSupport);
                AddTechSupportMaterials(recipe);
            } else {
                AddTechSupportTag(*reformSlot, *techSupport);
                AddTechSupportMaterials(nullptr);
            }
        }
    } else {
        _tagItems.Clear();
        _materialItems.Clear();
        _materialsStart->GetNode()->SetActive(false);
    }
    _scrollView->ResetPosition();
}

void TechSupportEstimateEffectsAndMaterialsWidget::AddTechSupportTag(const Messages::ReformSlot& reformSlot,
                                                                     const Yaml::ReformTechSupport& techSupport) {
    _tagItems.BeginLoad();
    for (const Messages::Tag& tag : reformSlot.Tags) {
        TechSupportTag* row = _tagItems.GetNext();
        row->GetNode()->SetActive(true);
        row->SetBeforeOnly(tag.Id, tag.Level, TechSupportTag::RarenessOf(reformSlot.TagRareness, tag.Id),
                           TechSupportTag::GetMaxLevelFromTechSupport(tag.Id, techSupport), true);
        AddWidget(row->Widget());
    }
    _tagItems.EndLoad();
}

void TechSupportEstimateEffectsAndMaterialsWidget::AddTechSupportTagWithEstimate(
    const Messages::ReformSlot& reformSlot, const Messages::TechSupportEstimate& estimate,
    const Yaml::ReformTechSupport& /*techSupport*/) {
    _tagItems.BeginLoad();
    // The slot's tags decide which rows exist. The estimate is looked up by tag id, so the order
    // of its own tags does not matter.
    for (const Messages::Tag& tag : reformSlot.Tags) {
        TechSupportTag* row = _tagItems.GetNext();
        row->GetNode()->SetActive(true);
        // The last argument is where the popup passes a tag's maximum level; this list passes -1
        // instead.
        row->SetAll(tag.Id, tag.Level, TechSupportTag::RarenessOf(reformSlot.TagRareness, tag.Id),
                    TechSupportTag::GetTag(estimate.Tags, tag.Id).Level,
                    TechSupportTag::RarenessOf(estimate.TagRareness, tag.Id), -1);
        AddWidget(row->Widget());
    }
    _tagItems.EndLoad();
}

void TechSupportEstimateEffectsAndMaterialsWidget::AddTechSupportMaterials(const Crafting::RecipeReform* recipe) {
    _materialItems.BeginLoad();
    int count = 0;
    _recipeSlotCount.clear();
    if (recipe) {
        std::vector<const ItemSlot*> slots;
        for (const Crafting::RecipeSlot& slot : recipe->Slots) slots.push_back(&slot);
        // The counts come back by slot index. The call's own verdict is not used, because a
        // shortage is shown in the row as held against needed.
        RecipeSystem::HasMaterials(slots, 1, _recipeSlotCount);
        // The smaller size keeps the index valid in both vectors: 4 slots with 3 counts give 3
        // rows.
        count = std::min(static_cast<int>(recipe->Slots.size()), static_cast<int>(_recipeSlotCount.size()));
    }
    _materialsStart->GetNode()->SetActive(count >= 1);
    if (count >= 1) {
        AddWidget(_materialsStart);
        int rowHeight = 0;
        for (int index = 0; index < count; ++index) {
            const Crafting::RecipeSlot& slot = recipe->Slots[static_cast<std::size_t>(index)];
            // The item being reformed is the one on the page, whatever the bag holds.
            const int held = slot.SlotType == Crafting::RecipeSlot::Type::ReformBase
                                 ? 1
                                 : _recipeSlotCount[static_cast<std::size_t>(index)];
            TechSupportMaterial* row = _materialItems.GetNext();
            row->GetNode()->SetActive(true);
            row->SetMaterial(slot.Name, held, slot.Count);
            AddWidget(row->Widget());
            // Read after AddWidget, once width and anchors are settled. The last row's height
            // stands for every row in the background's height.
            rowHeight = row->Widget()->Height();
        }
        // With a caption 40 high, rows of 60, a margin of 4 and 2 materials, the height is 40 +
        // (60 + 4) * 2 = 168.
        _bgForMaterials->SetWidth(_materialsStart->Width());
        // The list sets its margin between each row and the one before it, and the background holds them all.
        _bgForMaterials->SetHeight(_materialsStart->Height() + (rowHeight + _scrollView->Margin()) * count);
        UIUtility::UpdateAnchors(_bgForMaterials->GetNode());
        // One material leaves two empty rows to add, three or more leave none. Without materials
        // this block is not reached and the caption stays hidden.
        for (int index = count; index < MinMaterialRows; ++index) {
            TechSupportMaterial* row = _materialItems.GetNext();
            row->GetNode()->SetActive(true);
            row->SetEmpty();
            AddWidget(row->Widget());
        }
    }
    _materialItems.EndLoad();
}

bool TechSupportEstimateEffectsAndMaterialsWidget::ShowsMaterials() const {
    return _materialsStart->GetNode()->IsActiveSelf();
}

} // namespace Tarvish::UI
