// The numbered tabs of the switchable equipment presets, each with its lock, the wear of its items and what is left
// of a rented one; and the tab itself.
#pragma once

#include "logic/equipment/EquipSystem.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/screens/IUIInitializable.h"

namespace Tarvish {

class UISprite;

class EquipPresetTabWidget : public IconTabWidget {
    COMPONENT(EquipPresetTabWidget, IconTabWidget)

public:
    void SetLocked(bool locked);
    void SetDurability(DurabilityState state);
    /// Below 0 for a preset that is not rented: no bar.
    void SetRemainRatio(float ratio);

private:
    Link<UISprite> _iconLock;
    Link<UISprite> _iconDurability;
    Link<UISprite> _remainBar;
    Link<Node> _caption;
};

class EquipPresetTabListWidget : public IconTabList, public IUIInitializable {
    COMPONENT(EquipPresetTabListWidget, IconTabList)

public:
    using PresetType = Shared::Item::EquipSlotType;

    Event<PresetType> TabClicked;

    void Init() override;
    int GetIndex(PresetType presetType) const;
    void SelectTab(PresetType presetType);
    void Refresh(PresetType presetType);

private:
    void Rebuild();
    void EquipSlotTabsWidget_Clicked(int index);

    std::vector<PresetType> _presetTypes;
    bool _initialized = false;
};

} // namespace Tarvish
