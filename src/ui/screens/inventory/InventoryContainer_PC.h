// The PC form of the bag's working area: coloured tab texts, keys for the previous and next tab, the action list on
// a right click, and the bag stays open after an item is used.
#pragma once

#include "engine/math/Color.h"
#include "ui/screens/inventory/InventoryContainerBase.h"

namespace Tarvish {

class InventoryContainer_PC : public InventoryContainerBase {
    COMPONENT(InventoryContainer_PC, InventoryContainerBase)

public:
    bool CloseAfterUsingItem() const override { return false; }
    void UpdateTabList() override;

private:
    void OnAwake() override;

    Color _tabTextColor = Color::FromRgb(0x000000);
    Color _selectedTabTextColor = Color::FromRgb(0x000000);
    Ref<UIWidget> _prevTabShortcut;
    Ref<UIWidget> _nextTabShortcut;
};

} // namespace Tarvish
