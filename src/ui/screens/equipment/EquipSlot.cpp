/*
 * Draws one equipment cell from two inputs: Set fixes which slot it stands for, and SetItem gives
 * it an item or empties it. The wear icon follows from the item, while the tint and fading of
 * EquipSlot are worked out in its OnRefresh. EquipSlot_PC cells share a single tooltip, which
 * records the cell that opened it.
 */
#include "ui/screens/equipment/EquipSlot.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "logic/items/ItemData.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/Palette.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <map>

namespace Tarvish {

DEFINE_COMPONENT(EquipSlotBase, _iconSprite, _gradeViewer, _modifiedCountViewer, _bgIconSprite, _iconDurability);
DEFINE_COMPONENT(EquipSlot, _background, _equipBgColor);
DEFINE_COMPONENT(EquipSlot_PC);

namespace {

using Slot = EquipSystem::Slot;

constexpr float DisabledAlpha = 0.5f;
constexpr int GradesPerRow = 5;

// The Korean names are also the keys that ShowTooltip passes to the translation. Invalid has no
// entry, so a cell not yet given a slot shows no tooltip.
const std::map<Slot, const char*>& SlotNames() {
    static const std::map<Slot, const char*> names{
        {Slot::Precious, "액세서리"}, {Slot::Head, "모자"},   {Slot::Main, "주무기"}, {Slot::Body, "복장"},
        {Slot::Sub, "보조무기"},      {Slot::Gloves, "장갑"}, {Slot::Shoes, "신발"},  {Slot::Bag, "가방"}};
    return names;
}

} // namespace

void EquipSlotBase::OnInit() {
    SelectableWidget::OnInit();
    SetClickSound(UISound::ClickType::ButtonMedium);
    // Hides the wear icon until an item brings a worse state.
    SetDurabilityState(DurabilityState::Good);
}

void EquipSlotBase::Set(EquipSystem::Slot slot) {
    Slot = slot;
    // Head, for example, looks up "head_bg".
    if (_bgIconSprite) _bgIconSprite->SetSprite(IconMap::Get(Strings::ToLower(Concat(EnumName(slot), "_bg"))));
}

void EquipSlotBase::SetItem(std::shared_ptr<const ItemData> item) {
    Item = std::move(item);
    // Item marks and silhouette exclude each other. An emptied cell keeps its old icon and texts
    // but hides them; they are replaced before they show again.
    const bool has = Item != nullptr;
    if (has) {
        _iconSprite->SetIcon(*Item);
        if (_gradeViewer) _gradeViewer->Set(Item.get(), 0.5f, true, GradesPerRow);
        if (_modifiedCountViewer)
            _modifiedCountViewer->SetText(Item->ModifiedCount > 0 ? Concat("+", Item->ModifiedCount) : "");
    }
    _iconSprite->GetNode()->SetActive(has);
    if (_gradeViewer) _gradeViewer->GetNode()->SetActive(has);
    if (_modifiedCountViewer) _modifiedCountViewer->GetNode()->SetActive(has);
    if (_bgIconSprite) _bgIconSprite->GetNode()->SetActive(!has);
    RefreshDurabilityInfo();
}

void EquipSlotBase::RefreshDurabilityInfo() {
    DurabilityState state = DurabilityState::Good;
    float refreshPeriod = 0;
    // The state is also reset when the call returns false, so nothing it may have written is used.
    // The period is needed only to make the call.
    if (!Item || !Item->GetDurabilityState(state, refreshPeriod)) state = DurabilityState::Good;
    SetDurabilityState(state);
}

void EquipSlotBase::SetDurabilityState(DurabilityState state) {
    if (!_iconDurability) return;
    _iconDurability->GetNode()->SetActive(state != DurabilityState::Good);
    _iconDurability->SetColor(state == DurabilityState::Destroyed ? Palette::Danger : Palette::Amber);
}

void EquipSlot::OnRefresh(State state) {
    EquipSlotBase::OnRefresh(state);
    // An empty cell gets a fully transparent ground.
    if (_background) _background->SetColor(Item ? _equipBgColor : Color{1, 1, 1, 0});
    Widget()->SetAlpha(IsDisabled() ? DisabledAlpha : 1);
}

void EquipSlot_PC::OnInit() {
    EquipSlotBase::OnInit();
    OnHovered.Add(this, &EquipSlot_PC::ShowTooltip);
}

void EquipSlot_PC::ShowTooltip(bool hovered) {
    auto* tooltip = UIManager::Popup() ? UIManager::Popup()->FindTooltip<ButtonInfoTooltip>() : nullptr;
    if (!tooltip) return;
    if (!hovered) {
        // Only the cell that opened the tooltip may close it; a neighbour entered in the meantime
        // keeps its own.
        if (tooltip->CreateCode == this) tooltip->Hide();
        return;
    }
    const auto name = SlotNames().find(Slot);
    if (name == SlotNames().end()) return;
    tooltip->Hide();
    tooltip->Set(L10N::T::_(name->second));
    tooltip->Show(0);
    tooltip->CreateCode = this;
    // Half of each height is added up: for a cell 100 high and a tooltip 40 high, the tooltip's
    // position lies 50 + 20 = 70 below the cell's.
    const float below = static_cast<float>(tooltip->Widget().Height()) / 2;
    tooltip->SetPosition(Vector2(UIUtility::ToRootPosition(*GetNode())) - Vector2(0, Widget()->Height() / 2 + below));
}

} // namespace Tarvish
