// The working area of the bag screen: the inventory tabs, the category row, the item grid, the chosen item's panel,
// the size gauge, the use button and the menu bar. It binds the inventory system's containers to the grid, filters and
// sorts them, keeps the choice, and forwards the player's commands. It keeps no game state of its own.
#pragma once

#include "logic/inventory/Inventory.h"
#include "logic/items/ItemUtil.h"
#include "logic/items/Useable.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {

namespace Messages {
struct DumpItems;
}
namespace Logic::Estate {
class EstateInfo;
}

class InventoryActionButtons;
class InventoryMenuBarBase;
class ItemData;
class ItemIconWidget;
class ItemInfoContainer;
class ItemList;
class Selectable;
class QScrollView;
class SelectableButton;
class UILabel;
class UISprite;
class UITitle;
class UIWidget;

class InventoryContainerBase : public Component, public IUIInitializable {
    COMPONENT(InventoryContainerBase, Component)

public:
    using InventoryMode = Inventory::InventoryMode;

    void Init() override;
    /// Whether every screen closes once an item has been used.
    virtual bool CloseAfterUsingItem() const { return true; }
    virtual void UpdateTabList();

    void Refresh() { _isDirty = true; }
    /// Chooses that item, scrolling to it, once the next refresh shows it.
    void SelectOnRefresh(std::string itemId);
    void SetInventoryMode(InventoryMode mode);
    InventoryMode Mode() const { return _inventoryMode; }
    void LateRefresh();
    void UpdateInventoryInfo();
    void UpdateItemList();
    /// An empty grid says why: the inventory holds nothing, or nothing of the chosen kind.
    void ShowWhyEmpty(const Inventory* inventory);
    /// The player's bag always; another's contents once they have come.
    bool HasCome(const Inventory& inventory) const;
    void UpdateSelectedItemCount();

    void MultiselectMode(bool enable);
    void OnTabSelect(int index);
    void OnSelectAllItem();
    void OnLockItem();
    void ShowItemInfo(ItemIconWidget* icon);
    void OnUpdateSelectItem();
    void CheckValidItemInfo();
    std::vector<UseType> GetUsableActions();
    void EquipmentsUpdated();
    std::string UseTypeToString(UseType type) const;

    void OnSortItemList(ItemUtil::SortOption option, bool descending);
    void OnFilterItem();
    /// The category ids of the market's main categories; none lists everything.
    void ApplyCategoryFilter(std::set<std::string> categories);
    void ApplyTagsFilter(std::set<std::string> tags);
    bool FilterItem(const ItemData& item) const;
    bool CheckBeingInCategory(const ItemData& item) const;
    bool CheckContainingTag(const ItemData& item) const;
    void OnCategorySelect(int index);

    void OnUseItem(UseType type);
    void ItemAction(UseType type, const std::vector<const ItemData*>& items);
    void AskDropSelectItem();

    /// Whether the bag screen may close now; Back first leaves the multi-selection.
    bool OnClose();
    void Close();

    static std::string TargetInventoryName(const Inventory* inventory, const std::string& fallback);
    Inventory* GetInventory(int tab) const;
    Inventory* GetCurrentInventory() const { return GetInventory(_selectedTab); }
    /// The chosen warehouse section's name; none beside anything else.
    std::optional<std::string> GetCurrentCategory() const;
    const std::vector<std::string>& CategoryIds() const { return _categoryIdList; }
    int SelectedTab() const { return _selectedTab; }
    int SelectedCategory() const { return _selectedCategoryTabIndex; }

    InventoryActionButtons* Buttons() const;
    InventoryMenuBarBase* MenuBar() const;
    ItemList* GetItemList() const;
    ItemInfoContainer* ItemInfo() const;
    bool IsMultiselect() const;
    bool IsEveryItemSelected() const;
    bool IsFilterApplied() const { return !_tagFilters.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void SetTitle(const std::string& title);
    /// Fills the tab row's nodes: the bag, then the other inventory's tabs. False when the row is hidden.
    bool FillTabs();
    /// What the tab's inventory holds of what it can: a warehouse's section against the section size; none while
    /// the inventory is not loaded or has no capacity.
    std::optional<std::pair<int, int>> TabSize(int index) const;
    void ShowTabRow(bool shown);
    /// Puts the add button just right of the last tab, or at its own place in the row once the tabs reach that.
    void PlaceAddButton();
    void SelectTabBy(int step);

    Link<UITitle> _titleWidget;
    bool _pinnedTabList = false;
    Link<QScrollView> _tabList;
    Link<QScrollView> _categoryTabList;
    /// Adds a warehouse section, after the last tab.
    Ref<Selectable> _warehouseTabAddBtn;
    /// Opens the warehouse section editor.
    Ref<Selectable> _warehouseTabConfigBtn;
    Link<ItemInfoContainer> _itemInfo;
    Link<UIWidget> _buttonContainer;
    Link<SelectableButton> _multiselectButton;
    Link<InventoryActionButtons> _actionButtons;
    Link<InventoryMenuBarBase> _menuBar;
    Link<ItemList> _itemList;
    /// Over the grid while it shows nothing.
    Link<UILabel> _emptyLabel;
    Ref<UISprite> _inventorySizeIcon;
    Ref<UILabel> _textInventorySize;
    std::string _rearrangeSound;
    /// The tab row, the category row, the grid and the menu bar, top to bottom; a hidden row takes no room.
    RectLayout _layout;

    int _prevSelectedTab = -1;
    int _selectedTab = -1;
    std::vector<std::string> _tabNames;

private:
    /// The offset of the add button's right side from the row's in the template: the farthest right it stands.
    std::optional<int> _addButtonRest;

    void DropConfirmed(int index, const std::vector<std::string>& ids, Inventory& source, const std::string& warning);
    /// Asks before dropping on another player's estate or another tribe's land; false when it did not take over.
    static bool DropToEstate(const Logic::Estate::EstateInfo* estate, const std::string& warning,
                             std::function<void()> drop);
    /// The drop where the player points on the placement grid, walking there first.
    void DropToSpecificTile(Messages::DumpItems request, const std::string& warning);
    void TakeOut(const std::vector<const ItemData*>& items);
    /// Worn and locked items stay in the bag.
    void PutIn(const std::vector<const ItemData*>& items);
    void DoPutIn(const std::vector<std::string>& ids, int given);
    /// Tells what stayed behind, when the other inventory takes things in at all.
    void DisplayPutInMessage(const std::vector<std::string>& ids, int given) const;
    void UseItem(const ItemData& item);
    /// On a dead player's bag: the items that the rescuer will be given.
    void ChooseResurrectionRewards(const std::vector<const ItemData*>& items);
    /// Binds a captured animal to the player, after asking with its model shown.
    void Imprint(const ItemData& item);
    /// A blueprint item: its site is chosen on the placement grid, and the player walks there to lay it out.
    void Build(const ItemData& item);
    void DoBuildItem(const ItemData& item);
    /// A capsule: the structure it holds is put back where the player chooses.
    void Place(const ItemData& item);
    void DoPlaceItem(const ItemData& item);
    void DoImprinting(const ItemData& item);
    static void ImprintDone(const std::string& name, const std::string& petId);
    static constexpr float ImprintNoticeSeconds = 1.8f;
    /// The developer command with the item's id, which the local server runs.
    static void SendItemCommand(std::string_view word, const ItemData& item);
    std::function<void(ItemIconWidget&)> GetCurrentInitFunc() const;

    std::vector<std::string> _categoryIdList;
    int _selectedCategoryTabIndex = 0;
    Inventory* _player = nullptr;
    Inventory* _other = nullptr;
    InventoryMode _inventoryMode = InventoryMode::Normal;
    std::set<std::string> _categoryFilters;
    std::set<std::string> _tagFilters;
    std::vector<UseType> _usableList;
    bool _isDirty = false;
    bool _initialized = false;
    std::string _pendingSelection;
};

/// The touch form, as it is.
class InventoryContainer : public InventoryContainerBase {
    COMPONENT(InventoryContainer, InventoryContainerBase)
};

} // namespace Tarvish
