/*
 * Creates one cell per slot and fills the cells from the preset's map of slot keys to item ids,
 * looking each item up in the player's inventory. Cell places come from the numeric value of the
 * slot, and sizes from a third of the widget, recomputed when it changes. Init must run first,
 * since the other methods work on the cells it creates. Clicks are only passed on as SlotClicked;
 * the owner decides whether to call SelectSlot.
 */
#include "ui/screens/equipment/EquipSlotsWidget.h"

#include "core/text/Strings.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/equipment/EquipSlot.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(EquipSlotsWidget, _equipSlots, _splitLines);

namespace {

using Slot = EquipSystem::Slot;

constexpr int Cells = 3;
constexpr int LineThickness = 2;

// The order matters: GetValidateSlot falls back to the first entry that the preset offers.
constexpr Slot AllSlots[] = {Slot::Precious, Slot::Head,   Slot::Main,  Slot::Body,
                             Slot::Sub,      Slot::Gloves, Slot::Shoes, Slot::Bag};

/// A preset's slot key names a slot by its name, whatever its case; "both" and "hoody" fill two.
std::vector<Slot> SlotsOfKey(const std::string& key) {
    // The slot named first is the one that stays enabled, so a weapon for both hands is handled
    // from Main and a hooded garment from Body.
    if (key == "both") return {Slot::Main, Slot::Sub};
    if (key == "hoody") return {Slot::Body, Slot::Head};
    const std::string lower = Strings::ToLower(key);
    for (const Slot slot : AllSlots)
        if (Strings::ToLower(EnumName(slot)) == lower) return {slot};
    // An unknown key ends up in the accessory cell.
    return {Slot::Precious};
}

} // namespace

void EquipSlotsWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    // The click handler is given to the pool before any cell is made, so that each cell gets it as
    // it is created.
    _equipSlots.Init(
        {this, [this](EquipSlotBase* slot) { slot->Clicked.Add(this, [this, slot] { OnClickSlot(slot); }); }});
    _equipSlots.Clear();
    SelectedSlot = Slot::Main;
    for (const Slot slot : AllSlots) {
        EquipSlotBase* widget = _equipSlots.Add();
        widget->Set(slot);
        widget->GetNode()->Name = std::string(EnumName(slot));
    }
    if (auto* widget = GetNode()->Get<UIWidget>()) widget->AddOnChange(this, [this] { OnWidgetChanged(); });
}

EquipSlotBase* EquipSlotsWidget::GetSlot(Slot slot) const {
    for (EquipSlotBase* widget : _equipSlots)
        if (widget->Slot == slot) return widget;
    return nullptr;
}

bool EquipSlotsWidget::IsAvailableSlot(PresetType presetType, Slot slot) {
    if (slot == Slot::Invalid) return false;
    return presetType != PresetType::Avatar || slot == Slot::Head || slot == Slot::Body;
}

// For avatar equipment Main gives Head, because Precious, the first entry, is not offered there.
Slot EquipSlotsWidget::GetValidateSlot(PresetType presetType, Slot slot) {
    if (IsAvailableSlot(presetType, slot)) return slot;
    for (const Slot each : AllSlots)
        if (IsAvailableSlot(presetType, each)) return each;
    return Slot::Invalid;
}

// Asking for Invalid changes nothing, as no cell has that slot; DeselectAllSlot is the way to
// clear the choice. SelectedSlot may differ from the slot asked for.
void EquipSlotsWidget::SelectSlot(PresetType presetType, Slot slot) {
    if (!GetSlot(slot)) return;
    SelectedSlot = GetValidateSlot(presetType, slot);
    for (EquipSlotBase* widget : _equipSlots) widget->SetSelected(widget->Slot == SelectedSlot);
}

void EquipSlotsWidget::DeselectAllSlot() {
    SelectedSlot = Slot::Invalid;
    for (EquipSlotBase* widget : _equipSlots) widget->SetSelected(false);
}

void EquipSlotsWidget::RefreshSlots(PresetType presetType) {
    for (EquipSlotBase* widget : _equipSlots) {
        // The preset lists only what is worn, so every cell is emptied first; otherwise a removed
        // item would stay visible.
        widget->SetItem(nullptr);
        widget->SetDisabled(false);
        widget->GetNode()->SetActive(IsAvailableSlot(presetType, widget->Slot));
    }
    const auto system = EquipSystem::Instance();
    const EquipSystem::EquipPreset* preset = system ? system->GetEquipPreset(presetType) : nullptr;
    if (!preset) return;
    for (const auto& [key, itemId] : preset->SlotItems) {
        const std::vector<Slot> slots = SlotsOfKey(key);
        // An initializer list has its length fixed in the source, hence one call for each case.
        if (slots.size() == 2)
            SetSlotItem(itemId, {slots[0], slots[1]});
        else
            SetSlotItem(itemId, {slots[0]});
    }
}

// An id not found in the inventory leaves its cells empty and enabled.
void EquipSlotsWidget::SetSlotItem(const std::string& itemId, std::initializer_list<Slot> slots) {
    const auto inventory = InventorySystem::Instance();
    std::shared_ptr<const ItemData> item;
    if (inventory) {
        const auto& items = inventory->PlayerItemList();
        const auto found = std::ranges::find(items, itemId, &ItemData::Id);
        if (found != items.end()) item = *found;
    }
    bool first = true;
    for (const Slot slot : slots) {
        if (EquipSlotBase* widget = GetSlot(slot)) {
            widget->SetItem(item);
            // The second cell of a two-handed weapon or a hood only shows it.
            widget->SetDisabled(item && !first);
        }
        first = false;
    }
}

void EquipSlotsWidget::OnClickSlot(EquipSlotBase* slot) {
    if (_equipSlots.IndexOf(slot) >= 0) SlotClicked.Raise(slot->Slot);
}

void EquipSlotsWidget::OnWidgetChanged() {
    const auto* widget = GetNode()->Get<UIWidget>();
    const int width = static_cast<int>(std::lround(widget->Width() / static_cast<double>(Cells)));
    const int height = static_cast<int>(std::lround(widget->Height() / static_cast<double>(Cells)));
    // Sizes that round to the same thirds need no new layout: a width of 300 or 301 gives 100,
    // while 302 gives 101.
    if (width == _thirdWidth && height == _thirdHeight) return;
    _thirdWidth = width;
    _thirdHeight = height;
    RefreshEquipSlotWidgets();
    RefreshSplitLineWidgets();
    // Comes last, so that anchors are worked out from the new cell sizes.
    UIUtility::UpdateAnchors(GetNode());
}

void EquipSlotsWidget::RefreshEquipSlotWidgets() {
    for (EquipSlotBase* slot : _equipSlots) {
        const int value = static_cast<int>(slot->Slot);
        // With thirds of 100, value 0 lands at (-100, 100), value 4 in the centre and value 5 at
        // (100, 0).
        const int column = value % Cells, row = value / Cells;
        slot->Widget()->SetDimensions(_thirdWidth, _thirdHeight);
        slot->GetNode()->SetLocalPosition(
            {static_cast<float>((column - 1) * _thirdWidth), static_cast<float>((1 - row) * _thirdHeight), 0});
    }
}

void EquipSlotsWidget::RefreshSplitLineWidgets() {
    const auto* widget = GetNode()->Get<UIWidget>();
    const float left = -widget->Width() / 2.0f, bottom = -widget->Height() / 2.0f;
    _splitLines.Set(4);
    for (int pair = 0; pair < 2; ++pair) {
        // The first pair lies one cell from the bottom and left edges, the second two cells. In a
        // widget of 300 by 300 that is -50 and 50 on each axis.
        const int cells = pair + 1;
        UISprite* across = _splitLines[pair * 2];
        across->SetDimensions(widget->Width(), LineThickness);
        across->GetNode()->SetLocalPosition({0, bottom + cells * _thirdHeight, 0});
        UISprite* upright = _splitLines[pair * 2 + 1];
        upright->SetDimensions(LineThickness, widget->Height());
        upright->GetNode()->SetLocalPosition({left + cells * _thirdWidth, 0, 0});
    }
}

} // namespace Tarvish
