/*
 * Keeps a list of preset types in step with the tabs on screen, so that a tab's position and a
 * preset type can be turned into each other. The list is rebuilt whenever the equipment system
 * reports an update. A click goes from the position to the type and leaves as TabClicked; the
 * owner answers by calling SelectTab and Refresh with a type.
 */
#include "ui/screens/equipment/EquipPresetTabListWidget.h"

#include "core/colors/ColorExtensions.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/Palette.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EquipPresetTabWidget, _iconLock, _iconDurability, _remainBar, _caption);
DEFINE_COMPONENT(EquipPresetTabListWidget);

void EquipPresetTabWidget::SetLocked(bool locked) {
    if (_caption) _caption->SetActive(!locked);
    if (_iconLock) _iconLock->GetNode()->SetActive(locked);
}

// The colour is set even for Good, where it does not matter because the icon is hidden.
void EquipPresetTabWidget::SetDurability(DurabilityState state) {
    if (!_iconDurability) return;
    _iconDurability->GetNode()->SetActive(state != DurabilityState::Good);
    _iconDurability->SetColor(state == DurabilityState::Destroyed ? Palette::Danger : Palette::Amber);
}

// Zero still shows the bar, empty; a negative ratio hides it and leaves the fill as it was.
void EquipPresetTabWidget::SetRemainRatio(float ratio) {
    if (!_remainBar) return;
    _remainBar->GetNode()->SetActive(ratio >= 0);
    if (ratio >= 0) _remainBar->SetFillAmount(ratio);
}

void EquipPresetTabListWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    Clicked.Add(this, &EquipPresetTabListWidget::EquipSlotTabsWidget_Clicked);
    if (auto system = EquipSystem::Instance()) system->EquipmentsUpdated.Add(this, &EquipPresetTabListWidget::Rebuild);
    Rebuild();
}

// A preset the system does not know still gets a tab; one marked hidden gets none.
void EquipPresetTabListWidget::Rebuild() {
    BeginLoad();
    _presetTypes.clear();
    const auto system = EquipSystem::Instance();
    for (const PresetType type : EquipSystem::EnumerateEquipPresetTypes(false)) {
        const EquipSystem::EquipPreset* preset = system ? system->GetEquipPreset(type) : nullptr;
        if (preset && preset->IsHidden) continue;
        _presetTypes.push_back(type);
        // The caption is the position counted from 1, not the type's value: with the second preset
        // hidden, the third is captioned 2.
        Add("", Concat(_presetTypes.size()));
    }
    EndLoad();
}

int EquipPresetTabListWidget::GetIndex(PresetType presetType) const {
    const auto found = std::ranges::find(_presetTypes, presetType);
    return found == _presetTypes.end() ? -1 : static_cast<int>(found - _presetTypes.begin());
}

void EquipPresetTabListWidget::SelectTab(PresetType presetType) {
    if (const int index = GetIndex(presetType); index >= 0) Select(index);
}

void EquipPresetTabListWidget::Refresh(PresetType presetType) {
    const auto system = EquipSystem::Instance();
    // A type without a tab has index -1. The cast passes a null on, so the check below covers both
    // a missing tab and one of another class.
    auto* tab = dynamic_cast<EquipPresetTabWidget*>(Get(GetIndex(presetType)));
    if (!tab || !system) return;
    tab->SetLocked(system->IsLockedPreset(presetType));
    tab->SetDurability(system->GetDurabilityState(presetType));
    tab->SetRemainRatio(system->GetPresetRemainRatio(presetType));
}

void EquipPresetTabListWidget::EquipSlotTabsWidget_Clicked(int index) {
    if (index < 0 || index >= static_cast<int>(_presetTypes.size())) return;
    const PresetType type = _presetTypes[index];
    const auto system = EquipSystem::Instance();
    const double remain = system ? system->GetPresetRemainTime(type) : 0;
    // What is left of a rented preset is told on each click, even on the tab already chosen, so
    // this comes before the check that ends the click.
    if (remain > 0) {
        if (auto* tooltip = PopupGroup::Take<WidgetTooltipControl>()) {
            const std::string text = L10N::T::_("{0} 남음", TimedeltaFormatter::Format(remain, 2, "sec"));
            tooltip->Set("", Concat("[", ToHex(PresetColor::UIYellow), "]", text, "[-]"));
            tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
            tooltip->Show(Get(index)->GetNode(), {}, 0);
        }
    }
    const Selectable* current = Selectable::Current.Get();
    if (current && current->IsSelected()) return;
    TabClicked.Raise(type);
}

} // namespace Tarvish
