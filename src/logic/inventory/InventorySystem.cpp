/*
 * Keeps the client's copy of the player's bag and of one followed container, and turns the
 * player's item actions into requests. Handlers registered in OnAwake sort the server's records by
 * entity id, write them into the matching inventory and tell the screens through events. Moves,
 * locks and section edits leave the local copy alone; their effect shows when the server's record
 * arrives. A container has to be followed through one of the Set...Inventory methods before its
 * records count. Items already held are updated in place, because screens share the objects.
 */
#include "logic/inventory/InventorySystem.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/WalletExtension.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemEvaluator.h"
#include "logic/items/ItemUtil.h"
#include "logic/items/TagFilter.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/map/Cargo.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/players/Revival.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/messages/structures/Warehouse.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(InventorySystem);

namespace {

using L10N::T::_;
using Messages::PropKey;

// Number of sections, given to the followed inventory when a Warehouse record arrives. The room
// inside a section is separate and comes from the loaded constants.
constexpr int WarehouseCategoryCapacity = 10;
constexpr float SystemMessageSeconds = 3;
constexpr float UsedMessageSeconds = 4;
// DropItems passes this as the distance from the target tile at which the walk may end.
constexpr float DropStopDistance = 10;

void RemoveIds(Inventory& inventory, const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    // The views point into the caller's ids, which outlive this set. Building the set once spares
    // a scan of the whole id list for each item held.
    const std::set<std::string_view> removed(ids.begin(), ids.end());
    std::erase_if(inventory.Items, [&](const auto& item) { return removed.contains(item->Id); });
}

/// The caller's callback lapses with its own owner; without one the request is awaited all the same, so that one that
/// the server refuses or leaves unanswered still tells the player, whose bag stays as it was.
void PassSuccess(const Network::ReplyMessageHandlerRegistrar& reply, Callback<void(bool)> onResult = {}) {
    // The lambda is registered even when onResult is empty, since it is the registration that
    // keeps the request awaited.
    reply.All(InventorySystem::Instance().Get(), [onResult](const Network::Packet& packet) {
        if (onResult) onResult(Network::Packet::IsSuccess(packet));
    });
}

/// Whether a bag's or a warehouse section's update names one of the items, as that of one they leave or enter does.
bool NamesAny(const auto& update, const std::vector<std::string>& ids) {
    // One match is enough. With ids {a, b}, an update that removes only a counts, as does one that
    // adds only b; an update about c alone does not. An empty id list matches nothing.
    const auto isMoved = [&](const std::string& id) { return std::ranges::find(ids, id) != ids.end(); };
    return std::ranges::any_of(update.RemovedItemIds, isMoved) ||
           std::ranges::any_of(update.Items, isMoved, &Messages::Item::Id);
}

/// An item's move has no reply: it comes back as the updates of the bags and sections that the items leave and enter,
/// the first of which ends the wait. One that the server refuses, or that no update follows in time, tells the player.
template <Messages::TopLevelRecord T>
void SendMove(const T& request, const std::vector<std::string>& ids) {
    // The ids are captured by value because the updates come after the caller's list may be gone.
    // The lambda is generic since both update types offer the two lists that NamesAny reads.
    Connections::Frontend().Send(request).template AwaitedAs<Messages::InventoryUpdated, Messages::WarehouseUpdated>(
        InventorySystem::Instance().Get(), [ids](const auto& update) { return NamesAny(update, ids); });
}

// The two overloads let LockItem use one lambda for both records that can carry the locks: the
// whole bag, or its settings alone.
const Messages::InventoryInfos& SettingsOf(const Messages::Inventory& bag) {
    return bag.InventoryInfos;
}
const Messages::InventoryInfos& SettingsOf(const Messages::InventoryInfos& settings) {
    return settings;
}

/// Whether the player's locked items are as the request asked them to be.
bool LocksAsAsked(const Messages::InventoryInfos& infos, const Messages::LockOrUnlockItems& asked) {
    // Asked to lock {a, b} while only a is in the locked list, the test for b is false == true, so
    // the answer is no. Asked to unlock them, both must be absent from the list.
    return std::ranges::all_of(asked.ItemIds, [&](const std::string& id) {
        return (std::ranges::find(infos.LockedItemIds, id) != infos.LockedItemIds.end()) == asked.Lock;
    });
}

} // namespace

InventorySystem::InventorySystem() {
    _playerInventory.Type = Inventory::InventoryType::Player;
}
// Defined here, where Messages::Wallet is a complete type, as the unique_ptr in _wallet needs in
// order to destroy it.
InventorySystem::~InventorySystem() = default;

// Subscribes to the records that keep both inventories current. Handlers for containers check the
// entity id first, because records about another container may still arrive after the player has
// turned to a new one.
void InventorySystem::OnAwake() {
    auto& frontend = Connections::Frontend();
    frontend.On<Messages::Inventory>(this, &InventorySystem::OnInventory);
    frontend.On<Messages::ItemUsed>(this, [](const Messages::ItemUsed& used) {
        if (!used.Motion.empty() && PlayerController::HasInstance())
            PlayerController::MotionUpdater().Motion(used.Motion, {.Time = used.Time});
        if (!used.Msg.empty()) UIManager::SystemMsg(used.Msg, UsedMessageSeconds);
    });
    // Listeners get the event before the chat line is built. Names are gathered into one message,
    // a line per item, and the trim drops the last line break; a record without names posts
    // nothing.
    frontend.On<Messages::ItemExpired>(this, [this](const Messages::ItemExpired& expired) {
        PlayerItemExpired.Raise(expired);
        std::string lines;
        for (const auto& [id, name] : expired.ItemNames)
            lines += _("<em>{0}</em>{0:-이} 내구도가 다 되어 파괴되었습니다.", std::string(name)) + "\n";
        lines = std::string(Strings::Trim(lines));
        if (!lines.empty() && SocialSystem::HasInstance())
            SocialSystem::Instance()->AddSystemChat(lines, "", false, SocialSystem::ChannelType::System);
    });
    frontend.On<Messages::Warehouse>(this, [this](const Messages::Warehouse& warehouse) {
        if (!IsTracked(warehouse.EntityId)) return;
        // This record brings section names and sizes but no items. Items and the selected section
        // are dropped together, so the list stays empty until GetWarehouseCategory picks a section
        // and its items arrive.
        _trackingInventory.Items.clear();
        _trackingInventory.Capacity = Yaml::Constants::Instance()->Warehouse.SectionSize;
        _trackingInventory.Categories.clear();
        for (const auto& section : warehouse.SectionInfos)
            _trackingInventory.Categories.emplace_back(section.SectionName, section.UsedSize);
        _trackingInventory.CategoryCapacity = WarehouseCategoryCapacity;
        _trackingInventory.SelectedCategory.reset();
        _trackingInventory.Requested();
        TrackingInventoryUpdated.Raise();
    });
    frontend.On<Messages::PetInventory>(this, [this](const Messages::PetInventory& pet) {
        if (!IsTracked(pet.Inven.EntityId)) return;
        SetTrackedItems(pet.Inven.InventoryItems.Items);
        _trackingInventory.Capacity = pet.Inven.InventoryInfos.MaxSize;
        _trackingInventory.Requested();
        TrackingInventoryUpdated.Raise();
    });
    frontend.On<Messages::InventoryUpdated>(this, &InventorySystem::OnInventoryUpdated);
    frontend.On<Messages::WarehouseUpdated>(this, [this](const Messages::WarehouseUpdated& update) {
        // The owner alone is not enough: the sections below have meaning only while the followed
        // container is a warehouse.
        if (!IsTracked(update.EntityId) || !IsTrackingWarehouse()) return;
        auto& categories = _trackingInventory.Categories;
        const auto section = std::ranges::find(categories, update.SectionName, &std::pair<std::string, int>::first);
        // The used size is kept for sections that are not on display too, since
        // RemoveWarehouseCategory relies on it. A section name that is not in the list is passed
        // over.
        if (section != categories.end()) section->second = update.UsedSize;
        // Items holds the selected section alone, so changes to other sections must not enter it.
        // With no section selected the comparison is false.
        if (_trackingInventory.SelectedCategory == update.SectionName) {
            for (const auto& record : update.Items) AddItem(_trackingInventory, record);
            RemoveIds(_trackingInventory, update.RemovedItemIds);
        }
        TrackingInventoryUpdated.Raise();
    });
    frontend.On<Messages::InventoryInfos>(this, [this](const Messages::InventoryInfos& infos) {
        // Settings may come without items, for example after a lock request, and are then applied
        // to the items already held.
        if (IsPlayer(infos.EntityId)) ApplyInfos(infos);
    });
    frontend.On<Messages::InventoryItems>(this, [this](const Messages::InventoryItems& items) {
        if (!IsPlayer(items.EntityId)) return;
        SetPlayerItems(items.Items);
        _playerInventory.Requested();
        PlayerInventoryUpdated.Raise();
    });
    frontend.On<Messages::AskEatFoodOverrideStatusEffect>(
        this, [this](const Messages::AskEatFoodOverrideStatusEffect& ask) {
            MessageBox* box = UIManager::GetMessageBox();
            if (!box) return;
            // Copied because the box is answered later, when the message itself is gone.
            const std::string itemId = ask.ItemId;
            box->Show(_("이전 음식의 효과가 사라집니다.\n계속 하시겠습니까?"),
                      MessageBox::OnOkCancel{this, [this, itemId](bool confirmed) {
                                                 if (!confirmed) return;
                                                 // The item is looked up again by id, since it may
                                                 // have left the bag while the box was open; then
                                                 // nothing is sent. The request is repeated with the
                                                 // player's consent set.
                                                 if (const ItemData* item = FindItem(itemId)) UseItem(*item, true);
                                             }});
        });
    frontend.On<Messages::SectionUpdated>(this, [this](const Messages::SectionUpdated& update) {
        if (!IsTracked(update.EntityId)) return;
        auto& categories = _trackingInventory.Categories;
        const auto named = [&](const std::string& name) {
            return std::ranges::find(categories, name, &std::pair<std::string, int>::first);
        };
        // One change is applied per record, tested in the order added, renamed, removed. A rename
        // keeps the section's place and used size; a rename or removal of a name not in the list
        // changes nothing.
        if (update.Added) {
            categories.emplace_back(update.Added->SectionName, update.Added->UsedSize);
        } else if (update.Renamed) {
            if (auto found = named(update.Renamed->first); found != categories.end())
                found->first = update.Renamed->second;
        } else if (update.Removed && !update.Removed->empty()) {
            if (auto found = named(*update.Removed); found != categories.end()) categories.erase(found);
        }
        TrackingInventoryUpdated.Raise();
    });
    frontend.On<Messages::WalletUpdated>(this, [this](const Messages::WalletUpdated& update) {
        if (!IsPlayer(update.EntityId)) return;
        ApplyWallet(update.Wallet);
        _playerInventory.Requested();
        PlayerInventoryUpdated.Raise();
    });
    frontend.On<Messages::ProtectedItems>(this, [this](const Messages::ProtectedItems& protectedItems) {
        // Replaces the whole set, unlike OnInventoryUpdated, which adds to it. The items held must
        // be gone over again, because each keeps its own SafeLevel rather than looking into the
        // set.
        _protectedItems = {protectedItems.ItemIds.begin(), protectedItems.ItemIds.end()};
        for (const auto& item : _playerInventory.Items) ApplySafeLevel(*item);
    });
}

void InventorySystem::OnStart() {
    CraftSystem::Instance()->CraftSucceed.Add(this, &InventorySystem::OnCraftSucceed);
}

// AddPlayerItem marks an item as new only when it first enters the bag. This also marks crafted
// items whose id the bag already held, such as one whose record was merely refreshed. Ids not in
// the bag are skipped.
void InventorySystem::OnCraftSucceed(const std::string&, const Messages::Crafted& crafted) {
    for (const auto& made : crafted.Items) {
        if (const auto* held = _playerInventory.FindShared(made.Id)) (*held)->IsNew = true;
    }
}

// Can be called before the system or a wallet exists and then gives an empty wallet. Do not keep
// the reference: ApplyWallet replaces the object and destroys the previous one.
const Messages::Wallet& InventorySystem::Wallet() {
    static const Messages::Wallet empty;
    return HasInstance() && Instance()->_wallet ? *Instance()->_wallet : empty;
}

// Returns the bag's own object when the id is held, without applying the record to it. Otherwise
// the result is a separate object that is not added to the bag. An empty id gives null, so callers
// must check.
std::shared_ptr<ItemData> InventorySystem::GetOrMakeItemData(const Messages::Item& item) {
    if (item.Id.empty()) return nullptr;
    if (HasInstance()) {
        if (const auto* held = Instance()->_playerInventory.FindShared(item.Id)) return *held;
    }
    return std::make_shared<ItemData>(item);
}

bool InventorySystem::IsPlayer(const std::string& entityId) const {
    return entityId == GameManager::PlayerId;
}

bool InventorySystem::IsTracked(const std::string& entityId) const {
    // Reset forgets the owner, leaving nothing followed; without the first test a record with an
    // empty entity id would then match.
    return !_trackingInventory.OwnerId.empty() && entityId == _trackingInventory.OwnerId;
}

// Looks at the type alone, which Reset leaves in place. The WarehouseUpdated handler therefore
// pairs it with IsTracked.
bool InventorySystem::IsTrackingWarehouse() const {
    return _trackingInventory.Type == Inventory::InventoryType::Warehouse;
}

// ---- Incoming records ----

InventorySystem::Added InventorySystem::AddItem(Inventory& inventory, const Messages::Item& record, ItemIndex* index) {
    if (record.Id.empty()) return {};
    std::shared_ptr<ItemData> held;
    // When an index is given it replaces the search through the inventory, so it must already list
    // the items held; one missing from it would be added a second time.
    if (index) {
        if (const auto found = index->find(record.Id); found != index->end()) held = found->second;
    } else if (const auto* found = inventory.FindShared(record.Id)) {
        held = *found;
    }
    if (held) {
        // Updated in place, so that screens holding this pointer see the new values and the item
        // keeps its position.
        held->Set(record);
        return {held, false};
    }
    auto item = inventory.Items.emplace_back(std::make_shared<ItemData>(record));
    // Keeps the index complete, so a second record with the same id in the same batch refreshes
    // this item instead of adding another.
    if (index) index->emplace(record.Id, item);
    // Taking the list out of the map before running it makes each callback fire once, and leaves a
    // callback free to register others while the loop runs. The local pointer keeps the item alive
    // even if a callback changes the inventory.
    if (const auto waiting = _onItemEvents.extract(record.Id)) {
        for (const auto& callback : waiting.mapped()) {
            if (callback) callback(*item);
        }
    }
    return {item, true};
}

// A lock outranks protection: an item in both sets becomes Locked. The level is stored on the
// item, so this has to run again whenever either set changes.
void InventorySystem::ApplySafeLevel(ItemData& item) const {
    if (_lockedItems.contains(item.Id))
        item.SafeLevel = SafeLevel::Locked;
    else
        item.SafeLevel = _protectedItems.contains(item.Id) ? SafeLevel::Protected : SafeLevel::None;
}

void InventorySystem::AddPlayerItem(const Messages::Item& record, ItemIndex* index) {
    // Held meanwhile: the handlers below may change the bag.
    const auto [item, isNew] = AddItem(_playerInventory, record, index);
    if (!item) return;
    // Marks the item as named by the current list; SetPlayerItems removes those left unmarked.
    item->Valid = true;
    item->IsEquipments = EquipSystem::Instance()->IsEquippedItem(*item);
    ApplySafeLevel(*item);
    // While the first bag loads, _inventoryInitialized is still false, so its contents are neither
    // marked new nor announced. OnInventory sets the flag once those items are in.
    if (isNew && _inventoryInitialized) {
        item->IsNew = true;
        ItemAdded.Raise(*item);
    }
}

// Takes the full contents of the bag, by mark and sweep. With a and b held and records for b and
// c, both held items are first marked invalid, b is refreshed and marked valid again, c is added,
// and a is erased at the end. The object for b stays the same, so screens that share it keep
// working. Held items keep their order and new ones go to the end.
void InventorySystem::SetPlayerItems(const std::vector<Messages::Item>& records) {
    ItemIndex index;
    // Held plus incoming items is the most the index can need, so it does not rehash while
    // filling.
    index.reserve(_playerInventory.Items.size() + records.size());
    for (const auto& item : _playerInventory.Items) {
        item->Valid = false;
        index.emplace(item->Id, item);
    }
    for (const auto& record : records) AddPlayerItem(record, &index);
    std::erase_if(_playerInventory.Items, [](const auto& item) { return !item->Valid; });
}

// The same mark and sweep as SetPlayerItems, for the followed container. It sets no equipment or
// safe level and raises no ItemAdded, as those concern the player's bag. Find also sees items
// added earlier in this loop, so a repeated id does not give a second entry.
void InventorySystem::SetTrackedItems(const std::vector<Messages::Item>& records) {
    auto& items = _trackingInventory.Items;
    for (const auto& item : items) item->Valid = false;
    for (const auto& record : records) {
        if (record.Id.empty()) continue;
        if (ItemData* held = _trackingInventory.Find(record.Id)) {
            held->Set(record);
            held->Valid = true;
        } else {
            items.emplace_back(std::make_shared<ItemData>(record))->Valid = true;
        }
    }
    std::erase_if(items, [](const auto& item) { return !item->Valid; });
}

// Both id sets are replaced, not merged, so an id missing from the new settings loses its lock or
// protection. The loop then brings the items already held into line.
void InventorySystem::ApplyInfos(const Messages::InventoryInfos& infos) {
    _playerInventory.Capacity = infos.MaxSize;
    _lockedItems = {infos.LockedItemIds.begin(), infos.LockedItemIds.end()};
    _protectedItems = {infos.ProtectedItems.ItemIds.begin(), infos.ProtectedItems.ItemIds.end()};
    for (const auto& item : _playerInventory.Items) ApplySafeLevel(*item);
    _playerInventory.Requested();
    PlayerInventoryUpdated.Raise();
}

// Replaces the wallet and announces the differences. If Gem goes from 50 to 30, BalanceChanged
// carries Gem, 30 and -20; equal balances raise nothing. The first wallet has no predecessor, so
// it raises WalletUpdated alone. A missing wallet clears the stored one and is compared as an
// empty wallet.
void InventorySystem::ApplyWallet(std::optional<Messages::Wallet> wallet) {
    std::unique_ptr<Messages::Wallet> old = std::move(_wallet);
    // Stored before any event is raised, so a listener that calls Wallet() reads the new balances.
    if (wallet) _wallet = std::make_unique<Messages::Wallet>(std::move(*wallet));
    if (old) {
        static const Messages::Wallet none;
        const Messages::Wallet& now = _wallet ? *_wallet : none;
        for (const Currency currency :
             {Currency::TStone, Currency::Gem, Currency::Coin, Currency::CashshopMileage, Currency::RPiece,
              Currency::MobileCoin, Currency::PcCoin, Currency::WarpMatter}) {
            const std::int64_t before = WalletExtension::GetBalance(*old, currency);
            const std::int64_t after = WalletExtension::GetBalance(now, currency);
            if (before != after) BalanceChanged.Raise(currency, after, after - before);
        }
    }
    WalletUpdated.Raise();
}

void InventorySystem::OnInventory(const Messages::Inventory& record) {
    if (IsPlayer(record.EntityId)) {
        // The settings go first, because AddPlayerItem gives items their safe level from the sets
        // filled here. ApplyInfos also raises PlayerInventoryUpdated, so listeners hear of this
        // record twice: first with the old items, then with the new.
        ApplyInfos(record.InventoryInfos);
        SetPlayerItems(record.InventoryItems.Items);
        ApplyWallet(record.Wallet);
        _inventoryInitialized = true;
        _playerInventory.Requested();
        PlayerInventoryUpdated.Raise();
    } else if (IsTracked(record.EntityId)) {
        SetTrackedItems(record.InventoryItems.Items);
        _trackingInventory.Capacity = record.InventoryInfos.MaxSize;
        _trackingInventory.Requested();
        TrackingInventoryUpdated.Raise();
    }
}

// Applies a partial change: items that the record does not name stay, in contrast to OnInventory,
// where the record is the full contents.
void InventorySystem::OnInventoryUpdated(const Messages::InventoryUpdated& record) {
    if (IsPlayer(record.EntityId)) {
        for (const auto& item : record.Items) AddPlayerItem(item);
        if (record.ProtectedItems) {
            // Items that the bag already held are protected from now on too.
            _protectedItems.insert(record.ProtectedItems->ItemIds.begin(), record.ProtectedItems->ItemIds.end());
            for (const auto& item : _playerInventory.Items) ApplySafeLevel(*item);
        }
        // Removal follows the additions, so an id in both lists ends up removed. The order comes
        // last, when the final set of items is known.
        RemoveIds(_playerInventory, record.RemovedItemIds);
        _playerInventory.SetOrder(record.ItemOrder ? &*record.ItemOrder : nullptr);
        _playerInventory.Requested();
        PlayerInventoryUpdated.Raise();
    } else if (IsTracked(record.EntityId)) {
        for (const auto& item : record.Items) AddItem(_trackingInventory, item);
        RemoveIds(_trackingInventory, record.RemovedItemIds);
        _trackingInventory.SetOrder(record.ItemOrder ? &*record.ItemOrder : nullptr);
        TrackingInventoryUpdated.Raise();
    }
}

// ---- The followed container ----

void InventorySystem::SetArtifactInventory(const Artifact& artifact, bool onlyTakeOut,
                                           const Messages::ArtifactState* state) {
    // Following the same owner again leaves everything as it is, so contents already loaded are
    // not thrown away.
    if (_trackingInventory.OwnerId == artifact.EntityId) return;
    _trackingInventory.Reset();
    _trackingInventory.OwnerId = artifact.EntityId;
    _trackingInventory.OwnerPosition = artifact.WorldTile;
    _trackingInventory.OnlyTakeOut = onlyTakeOut;
    if (state && state->Inventory) {
        _trackingInventory.StorableTags = state->Inventory->StorableTags;
        _trackingInventory.UnstorableTags = state->Inventory->UnstorableTags;
    }
    // Reset keeps the previous container's type, so it must be set anew here. Unlike
    // SetWarehouseInventory, this method does not ask for the contents itself.
    _trackingInventory.Type = Inventory::InventoryType::Artifact;
}

void InventorySystem::SetWarehouseInventory(const Artifact& artifact) {
    if (_trackingInventory.OwnerId == artifact.EntityId) return;
    _trackingInventory.Reset();
    _trackingInventory.OwnerId = artifact.EntityId;
    _trackingInventory.OwnerPosition = artifact.WorldTile;
    _trackingInventory.Type = Inventory::InventoryType::Warehouse;
    // Comes last, when the owner, position and type that describe the warehouse are in place.
    _trackingInventory.Request();
}

void InventorySystem::SetReinsInventory(const std::string& petId) {
    if (_trackingInventory.OwnerId == petId) return;
    _trackingInventory.Reset();
    _trackingInventory.OwnerId = petId;
    // Pets are addressed by id alone: MakeDumpItemsPacket, for one, reads no position for them.
    _trackingInventory.OwnerPosition = {-1, -1};
    _trackingInventory.Type = Inventory::InventoryType::Pet;
}

// Runs the callback at once if the item is held; otherwise keeps it until AddItem first creates an
// item with that id. Several callbacks may wait for one id and then run in the order they were
// registered.
void InventorySystem::AddOnItemEvent(const std::string& itemId, Callback<void(const ItemData&)> callback) {
    if (const ItemData* held = FindItem(itemId)) {
        if (callback) callback(*held);
        return;
    }
    _onItemEvents[itemId].push_back(std::move(callback));
}

void InventorySystem::UpdateEquipments(Shared::Item::EquipSlotType current) {
    // The marks are cleared first, so items that have left the presets lose theirs. Then the
    // current preset and the Avatar preset are marked on top of each other; an item in either
    // counts as equipped. Preset ids that the bag does not hold are skipped.
    for (const auto& item : _playerInventory.Items) item->IsEquipments = false;
    const auto mark = [&](Shared::Item::EquipSlotType type) {
        const EquipSystem::EquipPreset* preset = EquipSystem::Instance()->GetEquipPreset(type);
        if (!preset) return;
        for (const auto& [slot, itemId] : preset->SlotItems) {
            if (ItemData* item = FindItem(itemId)) item->IsEquipments = true;
        }
    };
    mark(current);
    mark(Shared::Item::EquipSlotType::Avatar);
    PlayerInventoryUpdated.Raise();
}

// ---- Requests ----

void InventorySystem::UseItem(const ItemData& item, bool accepted, Callback<> onUsed) {
    // The reply may come after the bag has let go of the item.
    auto used = std::make_shared<ItemData>(item);
    // Prefers the bag's own object to the copy, so listeners receive the same item that screens
    // share. The copy serves items that are not in the player's bag.
    if (const auto* held = _playerInventory.FindShared(item.Id)) used = *held;
    // Either reply counts as success and runs onUsed before the events. A StartTimer reply also
    // raises UseItemStarted with the timer, while a plain OK raises UseItemSucceed alone.
    Connections::Frontend()
        .Send(Messages::UseItem{.ItemId = item.Id, .Accept = accepted})
        .On<Messages::StartTimer>(this,
                                  [this, used, onUsed](const Messages::StartTimer& timer) {
                                      if (onUsed) onUsed();
                                      UseItemStarted.Raise(*used, timer);
                                      UseItemSucceed.Raise(*used);
                                  })
        .On<Messages::OK>(this, [this, used, onUsed] {
            if (onUsed) onUsed();
            UseItemSucceed.Raise(*used);
        });
}

// Fills in where the items come from: a structure or warehouse by id and tile, a warehouse also by
// its selected section, a pet by id. For the player's bag no source is set. The target Tile is
// left unset, and DropItems then sends the request without a walk.
Messages::DumpItems InventorySystem::MakeDumpItemsPacket(const Inventory& source, std::vector<std::string> itemIds) {
    Messages::DumpItems request{.ItemIds = std::move(itemIds)};
    switch (source.Type) {
    case Inventory::InventoryType::Warehouse:
        request.SourceProp = PropKey{source.OwnerId, source.OwnerPosition};
        request.SectionName = source.SelectedCategory;
        break;
    case Inventory::InventoryType::Pet: request.SourcePetEntityId = source.OwnerId; break;
    case Inventory::InventoryType::Artifact: request.SourceProp = PropKey{source.OwnerId, source.OwnerPosition}; break;
    default: break;
    }
    return request;
}

void InventorySystem::DropItems(const Messages::DumpItems& request) {
    if (!request.Tile || !PlayerController::HasInstance()) {
        SendMove(request, request.ItemIds);
        return;
    }
    const Vector3 target = Terrain::Util::TilePositionToClientPosition(*request.Tile, true);
    PlayerController& controller = *PlayerController::Instance();
    // The request is sent when the walk ends, so the lambda holds its own copy. The callback is
    // tied to the controller that does the walking.
    controller.MoveToPosition(target, {&controller, [request] { SendMove(request, request.ItemIds); }},
                              DropStopDistance, false, false);
}

void InventorySystem::LockItem(bool lock, const std::vector<std::string>& itemIds) {
    if (itemIds.empty()) return;
    // The locks come back with the player's bag, whole or its settings alone.
    const Messages::LockOrUnlockItems request{.Lock = lock, .ItemIds = itemIds};
    // Nothing is locked locally here. The wait ends with a record that shows all the asked ids in
    // the wanted state, so an unrelated bag update in between does not end it; ApplyInfos makes
    // the change visible.
    Connections::Frontend().Send(request).AwaitedAs<Messages::Inventory, Messages::InventoryInfos>(
        this, [request](const auto& bag) { return LocksAsAsked(SettingsOf(bag), request); });
}

void InventorySystem::PutInItems(const std::string& targetId, Point2 tile, const std::vector<std::string>& itemIds) {
    // An empty list could not be matched by any update, so the wait in SendMove would have nothing
    // to end it.
    if (itemIds.empty()) return;
    SendMove(Messages::PutInItem{.EntityId = targetId, .Tile = tile, .ItemIds = itemIds}, itemIds);
}

void InventorySystem::PutInItemsIntoPet(const std::string& petId, const std::vector<std::string>& itemIds) {
    if (itemIds.empty()) return;
    SendMove(Messages::PutInItemsIntoPet{.PetId = petId, .ItemIds = itemIds}, itemIds);
}

void InventorySystem::PutInItemsIntoWarehouse(const std::string& warehouseId, Point2 tile, const std::string& section,
                                              const std::vector<std::string>& itemIds) {
    if (itemIds.empty()) return;
    SendMove(
        Messages::AddItemsToWarehouse{
            .EntityId = warehouseId, .Tile = tile, .SectionName = section, .ItemIds = itemIds},
        itemIds);
}

// Unlike the moves sent through SendMove, the outcome is taken from the request's own reply and
// handed to onResult as true or false.
void InventorySystem::TakeOutItems(const std::string& targetId, Point2 tile, const std::vector<std::string>& itemIds,
                                   Callback<void(bool)> onResult) {
    auto reply =
        Connections::Frontend().Send(Messages::TakeOutItem{.EntityId = targetId, .Tile = tile, .ItemIds = itemIds});
    PassSuccess(reply, std::move(onResult));
}

void InventorySystem::TakeOutItemsFromPet(const std::string& petId, const std::vector<std::string>& itemIds) {
    SendMove(Messages::TakeOutItemsFromPet{.PetId = petId, .ItemIds = itemIds}, itemIds);
}

void InventorySystem::TakeOutItemsFromWarehouse(const std::string& warehouseId, Point2 tile, const std::string& section,
                                                const std::vector<std::string>& itemIds) {
    SendMove(
        Messages::PopItemsFromWarehouse{
            .EntityId = warehouseId, .Tile = tile, .SectionName = section, .ItemIds = itemIds},
        itemIds);
}

void InventorySystem::MoveToItemsFromWarehouse(const std::string& warehouseId, Point2 tile, const std::string& source,
                                               const std::string& target, const std::vector<std::string>& itemIds) {
    SendMove(Messages::MoveItemsInWarehouse{.EntityId = warehouseId,
                                            .Tile = tile,
                                            .ItemIds = itemIds,
                                            .SourceSectionName = source,
                                            .TargetSectionName = target},
             itemIds);
}

void InventorySystem::ReceiveCargoImmediately(const Messages::ReceiveCargoImmediately& request,
                                              Callback<void(bool)> onResult) {
    PassSuccess(Connections::Frontend().Send(request), std::move(onResult));
}

void InventorySystem::ChangeDisplay(const Messages::ChangePlayerDisplay& change, Callback<void(bool)> onResult) {
    auto reply = Connections::Frontend().Send(change);
    PassSuccess(reply, std::move(onResult));
}

void InventorySystem::SetResurrectionReward(const std::vector<std::string>& itemIds) {
    // Nothing answers or follows the choice when it is kept; a refusal still reaches the connection's handler.
    Connections::Frontend().Send(Messages::SetResurrectionRewards{.ItemIds = itemIds});
}

void InventorySystem::SendItemLocationInfo(const Inventory* inventory) {
    // Only an online server keeps an order of the player's choosing; the local one keeps items as they came.
    if (!inventory || inventory->Items.empty() || GameManager::ClusterMode != ClusterMode::Online) return;
    // Items is in display order, so the ids taken in sequence are the order to be kept.
    std::vector<std::string> ids;
    for (const auto& item : inventory->Items) ids.push_back(item->Id);
    // The order is kept without a reply or a notice: nothing waits for it, and a refusal still reaches the
    // connection's handler.
    auto& frontend = Connections::Frontend();
    switch (inventory->Type) {
    // No target is named for the player's own bag; the structure's case below uses the same
    // message with one.
    case Inventory::InventoryType::Player: frontend.Send(Messages::InventoryOrder{.ItemOrder = std::move(ids)}); break;
    case Inventory::InventoryType::Artifact:
        frontend.Send(Messages::InventoryOrder{.TargetArtifact = PropKey{inventory->OwnerId, inventory->OwnerPosition},
                                               .ItemOrder = std::move(ids)});
        break;
    case Inventory::InventoryType::Warehouse:
        frontend.Send(Messages::SetSectionItemOrder{.EntityId = inventory->OwnerId,
                                                    .Tile = inventory->OwnerPosition,
                                                    .SectionName = inventory->SelectedCategory.value_or(""),
                                                    .ItemOrder = std::move(ids)});
        break;
    // A pet's bag has no order message, so nothing is sent for it.
    default: break;
    }
}

// ---- Warehouse sections ----
// Each section's change comes back as a notice; the requests are awaited all the same, so that one the server refuses
// or leaves unanswered tells the player so, and the editor, which waits for none of them, stays as it was.

void InventorySystem::GetWarehouseCategory(int index) {
    if (!IsTrackingWarehouse()) return;
    auto& warehouse = _trackingInventory;
    if (index < 0 || index >= static_cast<int>(warehouse.Categories.size())) return;
    // A copy, because the reply is compared with it later, and the section list may have been
    // rebuilt or changed by then.
    const std::string section = warehouse.Categories[index].first;
    warehouse.SelectedCategory = section;
    // Cleared before asking, so the previous section's items do not show under the new selection
    // while the reply is on its way.
    warehouse.Items.clear();
    Connections::Frontend()
        .Send(Messages::GetSectionItems{
            .EntityId = warehouse.OwnerId, .Tile = warehouse.OwnerPosition, .SectionName = section})
        .On<Messages::SectionItems>(this, [this, section](const Messages::SectionItems& reply) {
            auto& shown = _trackingInventory;
            // Drops a late reply. If the player picks section A and then B, the answer for A finds
            // B selected and is ignored.
            if (!IsTrackingWarehouse() || shown.SelectedCategory != section) return;
            shown.Items.clear();
            for (const auto& record : reply.Items) {
                if (!record.Id.empty()) shown.Items.push_back(std::make_shared<ItemData>(record));
            }
            // SetOrder needs the items in place, so it follows the loop.
            shown.SetOrder(&reply.ItemOrder);
            TrackingInventoryUpdated.Raise();
        });
}

void InventorySystem::AddWarehouseCategory(const std::string& name, Callback<void(bool)> onResult) {
    if (!IsTrackingWarehouse()) return;
    // Its reply tells the caller; the new section, which the server announces as well, ends the wait if it comes first.
    const std::string owner = _trackingInventory.OwnerId;
    auto reply = Connections::Frontend().Send(
        Messages::MakeSection{.EntityId = owner, .Tile = _trackingInventory.OwnerPosition, .SectionName = name});
    // The owner was copied because another container may be followed by the time the notice comes.
    // A rename, a removal or a notice for another warehouse does not end this wait.
    reply.AwaitedAs<Messages::SectionUpdated>(
        this, [owner](const Messages::SectionUpdated& update) { return update.EntityId == owner && update.Added; });
    PassSuccess(reply, std::move(onResult));
}

void InventorySystem::RemoveWarehouseCategory(const std::string& name) {
    if (!IsTrackingWarehouse()) return;
    const auto& categories = _trackingInventory.Categories;
    const auto found = std::ranges::find(categories, name, &std::pair<std::string, int>::first);
    if (found == categories.end())
        return UIManager::SystemMsg(_("{0:을} 찾을 수 없습니다.", EscapeMarkup(name)), SystemMessageSeconds);
    // Decided from the last used size the server reported: a section with size 1 is refused here
    // without a request, one with 0 goes on to the server.
    if (found->second >= 1)
        return UIManager::SystemMsg(_("{0:이} 비어있지 않습니다.", EscapeMarkup(name)), SystemMessageSeconds);
    Connections::Frontend()
        .Send(Messages::RemoveSection{
            .EntityId = _trackingInventory.OwnerId, .Tile = _trackingInventory.OwnerPosition, .SectionName = name})
        .Awaited(this);
}

// The list keeps the old name until a SectionUpdated notice with the rename arrives.
void InventorySystem::ChangeWarehouseCategoryName(const std::string& oldName, const std::string& newName) {
    if (!IsTrackingWarehouse()) return;
    Connections::Frontend()
        .Send(Messages::RenameWarehouseSection{.EntityId = _trackingInventory.OwnerId,
                                               .Tile = _trackingInventory.OwnerPosition,
                                               .SectionName = oldName,
                                               .NewName = newName})
        .Awaited(this);
}

// Categories is not reordered here; a Warehouse record rebuilds it in the sequence the record
// lists.
void InventorySystem::SetWarehouseCategoryList(const std::vector<std::string>& names) {
    if (!IsTrackingWarehouse()) return;
    Connections::Frontend()
        .Send(Messages::SetSectionOrder{
            .EntityId = _trackingInventory.OwnerId, .Tile = _trackingInventory.OwnerPosition, .SectionOrder = names})
        .Awaited(this);
}

// ---- Counts ----

int InventorySystem::GetTaggedItemCount(const IItemEvaluator* evaluator, bool allowLocked) const {
    // Without an evaluator nothing counts. The result is the number of item entries that pass,
    // whatever amount an entry stands for.
    if (!evaluator) return 0;
    return static_cast<int>(std::ranges::count_if(PlayerItemList(), [&](const auto& item) {
        return (allowLocked || !item->Locked()) && evaluator->Evaluate(item.get());
    }));
}

int InventorySystem::GetTaggedItemCount(const OrTagFilter* tags, const OrTagFilter* materials,
                                        bool allowEquipped) const {
    // Missing or empty tags give 0 instead of matching everything. Materials may be null here, as
    // they are passed on unchecked to the item's own test.
    if (!tags || tags->Count() == 0) return 0;
    return ItemUtil::Counting(PlayerItemList(), [&](const ItemData& item) {
        return item.HasTagsAndMaterials(tags, materials, false) && (allowEquipped || !item.IsEquipments);
    });
}

int InventorySystem::GetFilteredItemCount(const std::vector<SingularTagFilter>& filters, bool allowLocked) const {
    return static_cast<int>(std::ranges::count_if(PlayerItemList(), [&](const auto& item) {
        if (!allowLocked && item->Locked()) return false;
        // An item must carry the tag of every filter. With an empty filter list the test is true,
        // so the result is the number of items that pass the lock rule.
        return std::ranges::all_of(filters, [&](const SingularTagFilter& filter) { return item->HasTag(filter.Id); });
    }));
}

// The result shares the bag's objects: later updates show in it, and an item stays usable after
// the bag has let it go.
std::vector<std::shared_ptr<ItemData>> InventorySystem::FilteringByTag(const std::string& tagId) const {
    std::vector<std::shared_ptr<ItemData>> found;
    for (const auto& item : PlayerItemList()) {
        if (item->HasTag(tagId)) found.push_back(item);
    }
    return found;
}

} // namespace Tarvish
