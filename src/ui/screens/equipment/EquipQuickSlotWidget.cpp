/*
 * Builds one button per visible preset, stacks them upward with the character button on top, and
 * marks the one being worn. An equipment update rebuilds the whole column, while a successful
 * preset change only renews the marks. The toggle's selected state doubles as the record of
 * whether the column is open. Buttons and preset types are matched by index, so both must come
 * from the same order, that of VisiblePresets.
 */
#include "ui/screens/equipment/EquipQuickSlotWidget.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/menu/MenuType.h"
#include "ui/framework/controls/keys/HoverShortcutViewer.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(EquipQuickSlotWidget, _toggle, _slotAndConfig, _slots, _config);

namespace {

using PresetType = Shared::Item::EquipSlotType;

constexpr float LockedNoticeSeconds = 3;

float HeightOf(const Node& node) {
    const auto* widget = node.Get<UIWidget>();
    return widget ? static_cast<float>(widget->Height()) : 0;
}

} // namespace

void EquipQuickSlotWidget::OnAwake() {
    _slots.Init();
    if (auto equip = EquipSystem::Instance()) {
        equip->EquipmentsUpdated.Add(this, &EquipQuickSlotWidget::EquipSystem_EquipmentsUpdated);
        // Passing the present state back in renews the marks of an open column without folding it
        // or replaying the reveal.
        equip->ChangePresetSucceeded.Add(this, [this] { Show(_toggle->IsSelected()); });
    }
    _toggle->Clicked.Add(this, [this] {
        const bool unfold = !_toggle->IsSelected();
        // The column would stand over the open chat window, which steps back to its last lines instead.
        if (auto* chat = unfold ? UIManager::FindScript<ChattingGroup_PC>() : nullptr;
            chat && chat->Visibility == ChattingGroup_PC::ChatVisibility::Full)
            chat->Shrink();
        Show(unfold);
    });
    _config->Clicked.Add(this, [] { UIManager::Open<CharacterInfoGroup>(); });
    if (auto* hint = _config->GetNode()->Get<HoverShortcutViewer>()) hint->Set(MenuType::Character);
    // The buttons must exist before the column is first folded.
    EquipSystem_EquipmentsUpdated();
    Show(false);
}

// Avatar equipment is not a preset to switch to, so it is left out with Invalid; unknown and
// hidden presets get no button either. Without an equipment system the list is empty.
std::vector<int> EquipQuickSlotWidget::VisiblePresets() {
    std::vector<int> types;
    auto equip = EquipSystem::HasInstance() ? EquipSystem::Instance() : nullptr;
    if (!equip) return types;
    for (const PresetType type : EnumValues<PresetType>()) {
        if (type == PresetType::Avatar || type == PresetType::Invalid) continue;
        const auto* preset = equip->GetEquipPreset(type);
        if (preset && !preset->IsHidden) types.push_back(static_cast<int>(type));
    }
    return types;
}

void EquipQuickSlotWidget::EquipSystem_EquipmentsUpdated() {
    auto equip = EquipSystem::HasInstance() ? EquipSystem::Instance() : nullptr;
    const std::vector<int> types = VisiblePresets();
    _slots.BeginLoad();
    for (const int value : types) {
        const auto type = static_cast<PresetType>(value);
        SelectableWidget* slot = _slots.GetNext();
        // A locked button is disabled but must still take the click, since its handler is what
        // tells the player that the slot is locked.
        slot->CanClickWhenDisabled = true;
        slot->SetDisabled(equip && equip->IsLockedPreset(type));
        if (auto* label = slot->GetNode()->Find("Label") ? slot->GetNode()->Find("Label")->Get<UILabel>() : nullptr)
            label->SetText(Concat(value));
        // The pool hands out buttons that may already carry a handler from an earlier update.
        // Without the removal one click would run several of them, some for another preset.
        slot->Clicked.RemoveAll(this);
        slot->Clicked.Add(this, [type, target = Ref(slot)] {
            if (target->IsDisabled())
                return UIManager::SystemMsg(L10N::T::_("슬롯이 잠겨 있습니다."), LockedNoticeSeconds);
            if (EquipSystem::HasInstance()) EquipSystem::Instance()->ChangePreset(type);
        });
    }
    _slots.EndLoad();
    // Upward from the column's bottom-left corner, where the first button stands, at once.
    float stack = 0;
    // Without a widget on the column the stack starts at the node's own origin.
    const auto* column = _slotAndConfig->Get<UIWidget>();
    const Vector3 origin = column ? Vector3{column->LocalBox().Min, 0} : Vector3{};
    for (SelectableWidget* slot : _slots) {
        slot->GetNode()->SetLocalPosition(origin + Vector3{0, stack, 0});
        // With two buttons 60 high and a gap of 10, they stand at 0 and 70, and the character
        // button at 140.
        stack += HeightOf(*slot->GetNode()) + SlotGap;
    }
    _config->GetNode()->SetLocalPosition(origin + Vector3{0, stack, 0});
    RefreshMarks();
}

void EquipQuickSlotWidget::Show(bool visible) {
    // Read before the toggle is set, as the reveal runs only when a folded column opens.
    const bool wasVisible = _toggle->IsSelected();
    _toggle->SetSelected(visible);
    _slotAndConfig->SetActive(visible);
    if (visible) RefreshMarks();
    if (visible != wasVisible && visible) {
        _showRoutine.Stop();
        _showRoutine = StartRoutine(CoShow());
    }
}

void EquipQuickSlotWidget::RefreshMarks() {
    auto equip = EquipSystem::HasInstance() ? EquipSystem::Instance() : nullptr;
    const std::vector<int> types = VisiblePresets();
    // The types are read anew here, so the loop stops at the shorter of the two lists should they
    // differ in length.
    for (int index = 0; index < _slots.Count() && index < static_cast<int>(types.size()); ++index) {
        SelectableWidget& slot = *_slots[index];
        const bool worn = equip && static_cast<int>(equip->CurrentEquipPreset) == types[index];
        slot.SetSelected(worn);
        // Only the PC's template gives the buttons a hint, which a resting pointer brings up.
        if (auto* hint = slot.GetNode()->Get<HoverShortcutViewer>())
            hint->Set(slot.IsDisabled() ? L10N::T::_("잠긴 장비 슬롯입니다.")
                      : worn            ? L10N::T::_("장비 세트 {0} 착용 중", types[index])
                                        : L10N::T::_("장비 세트 {0} 입기", types[index]));
    }
}

// Everything is hidden first, then one button appears every RevealStep: with four buttons the
// character button follows after about 0.2 seconds.
Routine EquipQuickSlotWidget::CoShow() {
    for (SelectableWidget* slot : _slots) slot->GetNode()->SetActive(false);
    _config->GetNode()->SetActive(false);
    for (SelectableWidget* slot : _slots) {
        slot->GetNode()->SetActive(true);
        co_await Seconds(RevealStep);
    }
    _config->GetNode()->SetActive(true);
}

} // namespace Tarvish
