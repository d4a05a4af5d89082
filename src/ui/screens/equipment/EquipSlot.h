// One cell of the equipment grid: the worn item's icon, its grade and modification marks and its wear, or the empty
// slot's silhouette. The mobile form tints its ground while it holds an item; the PC form names its slot on hover.
#pragma once

#include "logic/equipment/EquipSystem.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"

#include <memory>

namespace Tarvish {

class ItemData;
class ItemGradeViewer;
class ItemIconTex;
class UILabel;
class UISprite;

class EquipSlotBase : public SelectableWidget {
    COMPONENT(EquipSlotBase, SelectableWidget)

public:
    EquipSystem::Slot Slot = EquipSystem::Slot::Invalid;
    /// The inventory's own item, or null for an empty slot.
    std::shared_ptr<const ItemData> Item;

    void Set(EquipSystem::Slot slot);
    void SetItem(std::shared_ptr<const ItemData> item);
    void RefreshDurabilityInfo();
    void SetDurabilityState(DurabilityState state);

protected:
    void OnInit() override;

private:
    Link<ItemIconTex> _iconSprite;
    Link<ItemGradeViewer> _gradeViewer;
    Link<UILabel> _modifiedCountViewer;
    Link<UISprite> _bgIconSprite;
    Link<UISprite> _iconDurability;
};

class EquipSlot : public EquipSlotBase {
    COMPONENT(EquipSlot, EquipSlotBase)

protected:
    void OnRefresh(State state) override;

private:
    Link<UISprite> _background;
    Color _equipBgColor{1, 1, 1, 0.12f};
};

class EquipSlot_PC : public EquipSlotBase {
    COMPONENT(EquipSlot_PC, EquipSlotBase)

protected:
    void OnInit() override;

private:
    void ShowTooltip(bool hovered);
};

} // namespace Tarvish
