// The bag screen: the inventory container under a title bar. It chooses the mode the container opens in (the bag
// alone, beside another inventory, or the fallen player's reward choice) and reacts to what concerns the bag as a
// whole: destroyed items, and walking off from a storage.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <string>
#include <vector>

namespace Tarvish {

class InventoryContainerBase;
class ItemIconWidget;
class SelectableButton;
class UITitle;
namespace Messages {
struct ItemExpired;
}

class InventoryGroup : public UIBase {
    COMPONENT(InventoryGroup, UIBase)

public:
    /// From an Open until the screen closes; the keyboard asks it.
    static bool IsShow;

    std::string_view UriKey() const override { return "Inventory"; }
    bool Open() override;
    void OpenPetInventory(const std::string& petEntityId);
    void OpenDeadMode();
    /// Opens on the bag with that item chosen.
    void OpenAndSelectItem(const std::string& itemId);
    ItemIconWidget* FindItem(const std::string& itemId) const;
    SelectableButton* GetUseButtonTransform() const;
    void SetNormalInventory();

    InventoryContainerBase* Container() const { return _inventory.Get(); }

protected:
    bool TryClose() override;

private:
    void OnAwake() override;
    void OnStart() override;

    bool BaseOpen();
    void Opened();
    void Closed();
    void OnItemExpired(const Messages::ItemExpired& expired);
    void AnnounceExpired(const std::vector<std::string>& names);

    Link<UITitle> _titleWidget;
    Link<InventoryContainerBase> _inventory;
    std::vector<std::string> _expiredItems;
};

} // namespace Tarvish
