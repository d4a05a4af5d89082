/*
 * Shows the places of a SlotContainer as a strip of touchable slots with one percentage for the
 * whole. The owner binds a container with Set and then calls Refresh, which gives each place a
 * widget and its SlotInfo; RefreshSlot redraws a single slot and leaves the percentage alone. A
 * touch runs the other way: it only writes the current index into the container, and the highlight
 * follows when a refresh reads that index back.
 */
#include "ui/screens/crafting/RecipeStepSelectWidget.h"

#include "core/text/L10N.h"
#include "logic/items/ItemData.h"
#include "logic/items/SlotInfo.h"
#include "logic/items/TagData.h"
#include "logic/items/TagFilter.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(RecipeSlotWidget, _backgrounds, _iconChecked, _icon, _textName, _textCount, _colorDefaultNormal,
                 _colorDefaultReady, _colorSelectedReady);
DEFINE_COMPONENT(RecipeStepSelectWidget, _labelProgress, _textProgress, _recipeSlots);

namespace {

constexpr const char* MaterialIcon = "icon_category_material";
constexpr const char* ToolIcon = "icon_category_weapon_tool";

/// An empty place shows what it asks for: its first tag's or material's picture, so that wood, leaves and cord each
/// look their own; a tool's place or one of no known tag shows its kind.
std::string EmptyIcon(const SlotInfo& slot) {
    if (slot.IsTool()) return ToolIcon;
    // Tags are tried before materials, and only the first element of each. If that one has no
    // known icon, the search moves on to the other filter, not to the second element.
    for (const OrTagFilter* tags : {&slot.RequiredTags(), &slot.RequiredMaterials()}) {
        if (tags->Count() == 0) continue;
        const std::string icon = TagData::GetTagIcon(tags->FirstElementId());
        if (icon != TagData::UnknownIcon) return icon;
    }
    return MaterialIcon;
}

} // namespace

// With null, what was drawn stays and only HasSlot turns false. Code that reads Info from outside
// checks HasSlot first.
void RecipeSlotWidget::Set(const SlotInfo* info, bool selected) {
    Info = info;
    HasSlot = info != nullptr;
    if (info) Refresh(selected);
}

// Needs a non-null Info, which Set makes sure of before calling it.
void RecipeSlotWidget::Refresh(bool selected) {
    const bool ready = Info->IsFull();
    if (_icon) {
        if (const auto first = Info->FirstItem())
            _icon->SetIcon(*first);
        else
            _icon->SetIcon(EmptyIcon(*Info));
    }
    if (_textName) _textName->SetText(Info->Name);
    if (_textCount) _textCount->SetText(L10N::T::Format("{0} / {1}", Info->CurrentCount(), Info->TotalCount()));
    ShowCheckedIcon(ready);
    RefreshColor(selected, ready);
    SetSelected(selected);
}

void RecipeSlotWidget::ShowCheckedIcon(bool shown) {
    if (_iconChecked) _iconChecked->SetActive(shown);
}

void RecipeSlotWidget::RefreshColor(bool selected, bool ready) {
    // Only the slot being filled that is not yet full takes the fixed yellow; the other three
    // cases use the component's own colors.
    const Color color = selected ? (ready ? _colorSelectedReady : PresetColor::UIYellow)
                                 : (ready ? _colorDefaultReady : _colorDefaultNormal);
    for (const auto& background : _backgrounds)
        if (background) background->SetColor(color);
}

void RecipeStepSelectWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    // The handler looks up the container and the slot's Info at the moment of the touch, so one
    // subscription stays right after another container is bound or the widget is given another
    // place.
    _recipeSlots->Nodes.Init({this, [this](Node* node) {
                                  auto* slot = node->Get<RecipeSlotWidget>();
                                  slot->Clicked.Add(this, [this, target = Ref(slot)] {
                                      UISound::PlayClick(UISound::ClickType::ButtonMedium);
                                      if (_slotContainer && target->HasSlot)
                                          _slotContainer->SetCurrentSlotIndex(target->Info->Index);
                                  });
                              }});
    if (_labelProgress) _labelProgress->SetText(L10N::T::_("작업 완료"));
}

void RecipeStepSelectWidget::OnDisable() {
    Component::OnDisable();
    _resetFlag = true;
}

// Keeps a bare pointer, so the container must outlive its use here. After null, the refresh
// methods and GetNextRecipeSlotWidget return early.
void RecipeStepSelectWidget::Set(SlotContainer* container) {
    Init();
    _slotContainer = container;
}

void RecipeStepSelectWidget::Refresh() {
    Init();
    if (!_slotContainer) return;
    const int count = _slotContainer->SlotCount();
    _recipeSlots->Nodes.Set(count);
    for (int index = 0; index < count; ++index)
        _recipeSlots->Nodes.Get<RecipeSlotWidget>(index)->Set(_slotContainer->GetSlotInfo(index),
                                                              index == _slotContainer->CurrentSlotIndex());
    RefreshProgressPercentage();
    // The flag is cleared only after use, and the early return above leaves it set, so the reset
    // waits for the first refresh that has a container.
    _recipeSlots->Reposition(_resetFlag, !_resetFlag);
    _resetFlag = false;
}

void RecipeStepSelectWidget::RefreshSlot(int index) {
    // The index is checked against both counts, because the container's may differ from the number
    // of widgets made by the last Refresh.
    if (!_slotContainer || index < 0 || index >= _recipeSlots->Nodes.Count() || index >= _slotContainer->SlotCount())
        return;
    // Only this slot's highlight is redrawn. When the current place changes, the old slot needs a
    // refresh as well.
    _recipeSlots->Nodes.Get<RecipeSlotWidget>(index)->Set(_slotContainer->GetSlotInfo(index),
                                                          index == _slotContainer->CurrentSlotIndex());
}

void RecipeStepSelectWidget::RefreshProgressPercentage() {
    if (!_slotContainer) return;
    int required = 0;
    int filled = 0;
    for (int index = 0; index < _slotContainer->SlotCount(); ++index) {
        const SlotInfo* info = _slotContainer->GetSlotInfo(index);
        if (!info) continue;
        required += info->TotalCount();
        // Each place is capped at its own need, so a surplus cannot cover a gap: 3 of 2 and 0 of 2
        // count as 2 of 4, a ratio of 0.5.
        filled += std::min(info->CurrentCount(), info->TotalCount());
    }
    // A container that needs nothing gives 0 and avoids dividing by zero.
    const double ratio = required > 0 ? std::clamp(static_cast<double>(filled) / required, 0.0, 1.0) : 0.0;
    _textProgress->SetText(L10N::T::Format("{0:P0}", ratio));
}

RecipeSlotWidget* RecipeStepSelectWidget::GetNextRecipeSlotWidget() const {
    if (!_slotContainer) return nullptr;
    const SlotInfo* current = _slotContainer->CurrentSlot;
    if (!current || !current->IsFull()) return nullptr;
    // The search starts at the beginning, not after the current slot: if slots 0 and 2 are full
    // and 2 is current, an unfilled slot 1 comes before slot 3.
    for (int index = 0; index < _recipeSlots->Nodes.Count(); ++index) {
        auto* slot = _recipeSlots->Nodes.Get<RecipeSlotWidget>(index);
        if (slot->GetNode()->IsActive() && slot->HasSlot && !slot->Info->IsFull()) return slot;
    }
    return nullptr;
}

} // namespace Tarvish
