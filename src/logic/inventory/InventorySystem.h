// What the player owns: the bag, the one other container being looked into, the wallet and the locks; and the requests
// that act on items. The server sends the contents; the requests' effects come back the same way.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "core/shared/Economy.h"
#include "core/shared/Item.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "logic/inventory/Inventory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tarvish {

class Artifact;
class IItemEvaluator;
class ItemData;
class OrTagFilter;
class SingularTagFilter;

namespace Messages {
struct ArtifactState;
struct ChangePlayerDisplay;
struct Crafted;
struct DumpItems;
struct Inventory;
struct InventoryInfos;
struct InventoryUpdated;
struct Item;
struct ItemExpired;
struct ReceiveCargoImmediately;
struct StartTimer;
struct Wallet;
} // namespace Messages

class InventorySystem : public GameSystem<InventorySystem> {
    COMPONENT(InventorySystem, GameSystem)

public:
    using Currency = Shared::Economy::Currency;

    InventorySystem();
    ~InventorySystem() override;

    Event<> PlayerInventoryUpdated;
    /// The currency, its new balance, and the change.
    Event<Currency, std::int64_t, std::int64_t> BalanceChanged;
    Event<> WalletUpdated;
    Event<const Messages::ItemExpired&> PlayerItemExpired;
    Event<> TrackingInventoryUpdated;
    /// The use takes time, which the timer tells.
    Event<const ItemData&, const Messages::StartTimer&> UseItemStarted;
    Event<const ItemData&> UseItemSucceed;
    /// A new item reached the bag; not raised for what the bag held on arrival.
    Event<const ItemData&> ItemAdded;

    void OnAwake() override;
    void OnStart() override;
    void OnCraftSucceed(const std::string& recipeId, const Messages::Crafted& crafted);

    Inventory& PlayerInventory() { return _playerInventory; }
    Inventory& TrackingInventory() { return _trackingInventory; }
    const std::vector<std::shared_ptr<ItemData>>& PlayerItemList() const { return _playerInventory.Items; }
    /// Empty until the server has sent one, and without a system.
    static const Messages::Wallet& Wallet();
    ItemData* FindItem(const std::string& itemId) const { return _playerInventory.Find(itemId); }
    /// The player's own when it is in the bag, else one made from the record; null without an id.
    static std::shared_ptr<ItemData> GetOrMakeItemData(const Messages::Item& item);

    // The one other container that is followed.
    void SetArtifactInventory(const Artifact& artifact, bool onlyTakeOut, const Messages::ArtifactState* state);
    void SetWarehouseInventory(const Artifact& artifact);
    void SetReinsInventory(const std::string& petId);

    /// Calls back once the bag holds an item of that id: at once when it already does.
    void AddOnItemEvent(const std::string& itemId, Callback<void(const ItemData&)> callback);
    /// Marks the items of the worn preset and of the avatar preset as worn.
    void UpdateEquipments(Shared::Item::EquipSlotType current);

    // Requests

    void UseItem(const ItemData& item, bool accepted = false, Callback<> onUsed = {});
    static Messages::DumpItems MakeDumpItemsPacket(const Inventory& source, std::vector<std::string> itemIds);
    /// With a tile, the player walks there first.
    static void DropItems(const Messages::DumpItems& request);
    void LockItem(bool lock, const std::vector<std::string>& itemIds);
    static void PutInItems(const std::string& targetId, Point2 tile, const std::vector<std::string>& itemIds);
    static void PutInItemsIntoPet(const std::string& petId, const std::vector<std::string>& itemIds);
    static void PutInItemsIntoWarehouse(const std::string& warehouseId, Point2 tile, const std::string& section,
                                        const std::vector<std::string>& itemIds);
    static void TakeOutItems(const std::string& targetId, Point2 tile, const std::vector<std::string>& itemIds,
                             Callback<void(bool succeeded)> onResult = {});
    static void TakeOutItemsFromPet(const std::string& petId, const std::vector<std::string>& itemIds);
    static void TakeOutItemsFromWarehouse(const std::string& warehouseId, Point2 tile, const std::string& section,
                                          const std::vector<std::string>& itemIds);
    static void MoveToItemsFromWarehouse(const std::string& warehouseId, Point2 tile, const std::string& source,
                                         const std::string& target, const std::vector<std::string>& itemIds);
    static void ReceiveCargoImmediately(const Messages::ReceiveCargoImmediately& request,
                                        Callback<void(bool succeeded)> onResult = {});
    /// Spends a ticket on a new appearance.
    static void ChangeDisplay(const Messages::ChangePlayerDisplay& change, Callback<void(bool succeeded)> onResult);
    void SetResurrectionReward(const std::vector<std::string>& itemIds);
    /// Tells the server the order in which the container's items stand now.
    void SendItemLocationInfo(const Inventory* inventory);

    // The sections of the followed warehouse

    void GetWarehouseCategory(int index);
    void AddWarehouseCategory(const std::string& name, Callback<void(bool succeeded)> onResult = {});
    /// Only an empty section.
    void RemoveWarehouseCategory(const std::string& name);
    void ChangeWarehouseCategoryName(const std::string& oldName, const std::string& newName);
    void SetWarehouseCategoryList(const std::vector<std::string>& names);

    // Counts over the bag

    int GetTaggedItemCount(const IItemEvaluator* evaluator, bool allowLocked) const;
    int GetTaggedItemCount(const OrTagFilter* tags, const OrTagFilter* materials, bool allowEquipped) const;
    /// Items that carry every one of the filters' tags, at any level.
    int GetFilteredItemCount(const std::vector<SingularTagFilter>& filters, bool allowLocked) const;
    std::vector<std::shared_ptr<ItemData>> FilteringByTag(const std::string& tagId) const;

private:
    struct Added {
        std::shared_ptr<ItemData> Item;
        bool IsNew = false;
    };
    /// The first item of each id, for applying a whole list without searching the bag for every record.
    using ItemIndex = std::unordered_map<std::string, std::shared_ptr<ItemData>>;

    Added AddItem(Inventory& inventory, const Messages::Item& record, ItemIndex* index = nullptr);
    void AddPlayerItem(const Messages::Item& record, ItemIndex* index = nullptr);
    void SetPlayerItems(const std::vector<Messages::Item>& records);
    void SetTrackedItems(const std::vector<Messages::Item>& records);
    void ApplyInfos(const Messages::InventoryInfos& infos);
    void ApplyWallet(std::optional<Messages::Wallet> wallet);
    void ApplySafeLevel(ItemData& item) const;
    void OnInventory(const Messages::Inventory& record);
    void OnInventoryUpdated(const Messages::InventoryUpdated& record);
    bool IsPlayer(const std::string& entityId) const;
    bool IsTracked(const std::string& entityId) const;
    bool IsTrackingWarehouse() const;

    bool _inventoryInitialized = false;
    std::set<std::string> _lockedItems;
    std::set<std::string> _protectedItems;
    Inventory _playerInventory;
    Inventory _trackingInventory;
    std::unique_ptr<Messages::Wallet> _wallet;
    std::map<std::string, std::vector<Callback<void(const ItemData&)>>> _onItemEvents;
};

} // namespace Tarvish
