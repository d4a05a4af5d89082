// The equipment page of the character screen: a preset or the costume look, its slot grid, and the bag's items that
// fit the chosen slot, to put on and take off. The mobile form shows an item on a first tap and wears it on the
// second; the PC form shows it in a pane beside the grid, offers a right-click menu and switches tabs by key.
#pragma once

#include "logic/equipment/EquipSystem.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <memory>
#include <optional>

namespace Tarvish {

class EquipPresetTabListWidget;
class EquipSlotsWidget;
class ItemData;
class ItemInfoContainer;
class ItemList;
class Selectable;
class SelectableButton;
class StringSelector;
class Transform;
class UILabel;

class EquipWidgetBase : public Component, public IUIInitializable {
    COMPONENT(EquipWidgetBase, Component)

public:
    using PresetType = Shared::Item::EquipSlotType;
    using Slot = EquipSystem::Slot;

    PresetType SelectedEquipPreset = PresetType::Invalid;
    std::shared_ptr<const ItemData> LastSelected;

    void Init() override;
    Slot SelectedSlot() const;
    Node* GetSlotTransform(Slot slot) const;
    /// The first listed item that satisfies the tag expression.
    Node* GetItemTransform(const std::string& tagExpression) const;
    Node* GetEquipButtonTransform() const;
    ItemList* List() const { return _itemList.Get(); }

    virtual void SetTitle(const std::string& text);
    virtual void SelectEquipPreset(PresetType presetType);
    virtual void RefreshEquipSlotContainer();
    void SelectSlot(Slot slot);
    void RefreshItemList();
    void RefreshEquipButton();
    void ToggleEquipLastSelectedItem();
    bool UsableEquipPresetSelected() const;
    void ShowLoadingRingInEquipPane(bool show);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void EquipSlotWidget_SlotClicked(Slot slot) { SelectSlot(slot); }
    virtual void ItemList_OnUpdateSelectItem() {}
    virtual void OnItemIconRightClick() {}
    void TabForEquipPreset_Clicked();
    void TabForAvatarEquip_Clicked();

    EquipSlotsWidget& Slots() const { return *_equipSlotWidget; }
    SelectableButton& EquipButton() const { return *_equipButton; }
    Link<Node> _titleSelector;
    Link<UILabel> _titleLabel;

private:
    void EquipPresetTabListWidget_TabClicked(PresetType presetType);
    void RefreshEquipOrAvatarTabs();
    void BuyButton_Clicked();
    void ShowCurrentTitle();
    void ChooseTitle();

    Link<Selectable> _tabForEquipPreset;
    Link<Selectable> _tabForAvatarEquip;
    Link<Node> _equipPane;
    Link<EquipPresetTabListWidget> _equipPresetTabListWidget;
    Link<Node> _slotContainer;
    Link<EquipSlotsWidget> _equipSlotWidget;
    Link<Node> _infoAvatarEquip;
    Link<Node> _infoLockedPreset;
    Link<SelectableButton> _buyButton;
    Link<SelectableButton> _equipButton;
    Link<ItemList> _itemList;
    Link<Node> _emptyItemList;
    // Stands in the item column while the preset offers slots but none is chosen yet.
    Ref<Node> _chooseSlotHint;
    bool _equipChanged = false;
    bool _waitForChangingPreset = false;
    bool _initialized = false;
};

class EquipWidget : public EquipWidgetBase {
    COMPONENT(EquipWidget, EquipWidgetBase)

public:
    void SelectEquipPreset(PresetType presetType) override;

protected:
    void ItemList_OnUpdateSelectItem() override;
};

class EquipWidget_PC : public EquipWidgetBase {
    COMPONENT(EquipWidget_PC, EquipWidgetBase)

public:
    void SetTitle(const std::string& text) override;
    void SelectEquipPreset(PresetType presetType) override;
    void RefreshEquipSlotContainer() override;

protected:
    void OnAwake() override;
    void EquipSlotWidget_SlotClicked(Slot slot) override;
    void ItemList_OnUpdateSelectItem() override;
    void OnItemIconRightClick() override;

private:
    void DeselectAllSlot();
    void ShowInfo(bool show);
    void SwitchTab(int step);

    // The character's abilities beside the grid, which the profile part of the screen brings.
    Ref<Node> _characterAbilityWidget;
    Ref<Node> _abilityList;
    Ref<Node> _detailShowButton;
    Link<ItemInfoContainer> _itemInfo;
    int _selectedTab = 0;
    StringSelector* _stringSelector = nullptr;
};

} // namespace Tarvish
