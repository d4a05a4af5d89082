// The three-by-three grid of equipment slots of a preset: the items worn on it, the second cell of a two-handed
// weapon or a hood greyed, and the chosen slot.
#pragma once

#include "logic/equipment/EquipSystem.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"

#include <initializer_list>

namespace Tarvish {

class EquipSlotBase;
class UISprite;

class EquipSlotsWidget : public Component, public IUIInitializable {
    COMPONENT(EquipSlotsWidget, Component)

public:
    using Slot = EquipSystem::Slot;
    using PresetType = Shared::Item::EquipSlotType;

    Event<Slot> SlotClicked;
    Slot SelectedSlot = Slot::Main;

    void Init() override;
    EquipSlotBase* GetSlot(Slot slot) const;
    static bool IsAvailableSlot(PresetType presetType, Slot slot);
    /// The slot itself when the preset offers it, else the first one it offers.
    static Slot GetValidateSlot(PresetType presetType, Slot slot);
    void SelectSlot(PresetType presetType, Slot slot);
    void DeselectAllSlot();
    void RefreshSlots(PresetType presetType);

private:
    void SetSlotItem(const std::string& itemId, std::initializer_list<Slot> slots);
    void OnClickSlot(EquipSlotBase* slot);
    void OnWidgetChanged();
    void RefreshEquipSlotWidgets();
    void RefreshSplitLineWidgets();

    ListObjectPool<EquipSlotBase> _equipSlots;
    ListObjectPool<UISprite> _splitLines;
    int _thirdWidth = 0;
    int _thirdHeight = 0;
    bool _initialized = false;
};

} // namespace Tarvish
