#include "offline/player/BagRequests.h"

#include "core/text/L10N.h"
#include "data/items/Prototypes.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Replies.h"
#include "offline/player/Player.h"
#include "offline/world/Cheats.h"
#include "offline/world/ItemFacts.h"
#include "offline/world/PerformanceYaml.h"
#include "offline/world/World.h"

namespace Tarvish::Offline::BagRequests {
namespace {

using namespace Messages;

/// What the client is told; Limits::BagItems is what is enforced.
constexpr int ShownBagSize = 200;

void Wear(PlayerDisplay& look, const Item& item, bool isMale) {
    if (const auto* weapon = PerformanceYaml::GetWeapon(item.Prototype)) {
        look.WeaponInfo = {.WeaponFramework = weapon->WeaponFramework};
        look.Equip = weapon->Model;
        look.EquipColor = ColorsOf(item);
    }
    const auto* armor = PerformanceYaml::GetArmor(item.Prototype);
    if (!armor) return;
    const auto& model = isMale ? armor->MaleModel : armor->FemaleModel;
    if (armor->Slot == "body") {
        look.Body = model;
        look.BodyColor = ColorsOf(item);
    } else if (armor->Slot == "head") {
        look.Head = model;
        look.HeadColor = ColorsOf(item);
    }
}

Equipments UpdateEquipments(PlayerContext& character) {
    auto& look = character.AppearPlayer.Display;
    look.Body = look.DefaultBody;
    look.BodyColor = std::vector<std::string>(3, "FFFFFF");
    look.Head.reset();
    look.Equip.reset();
    look.EquipColor.reset();
    look.WeaponInfo = {};

    EquipmentSlot worn{.TitleId = ""};
    for (const auto& [slotName, itemId] : character.EquippedItems) {
        const Item* item = character.FindItem(itemId);
        if (!item) continue;
        worn.ItemSlots[slotName] = *item;
        Wear(look, *item, character.IsMale());
    }
    constexpr auto Preset = Shared::Item::EquipSlotType::Slot1;
    return {.CurrentType = Preset, .Presets = {{Preset, std::move(worn)}}};
}

/// The equipment screen puts an item only in the slot that the item is made for, as its kind's table says: the record
/// of an item that a visitor brings says what it likes.
bool IsMadeFor(const Item& item, std::string_view slot) {
    const auto* weapon = PerformanceYaml::GetWeapon(item.Prototype);
    const auto* armor = PerformanceYaml::GetArmor(item.Prototype);
    return (weapon && weapon->Slot == slot) || (armor && armor->Slot == slot);
}

bool ChangeSlot(PlayerContext& character, const Equip& request) {
    auto& slots = character.EquippedItems;
    if (request.Action != "equip") return slots.erase(request.SlotName) > 0;

    const bool hasRoom = slots.contains(request.SlotName) || slots.size() < Limits::EquipmentSlots;
    const Item* item = character.FindItem(request.ItemId);
    if (!hasRoom || !item || !IsMadeFor(*item, request.SlotName)) return false;
    slots[request.SlotName] = request.ItemId;
    return true;
}

void HandleEquipMsg(Player& player, const Equip& request, uint32_t seq) {
    // The new looks go to everybody.
    if (!player.KeepsPace(player.Changes, seq)) return;
    // Answered, so that the equipment screen does not wait for a change that did not happen.
    if (!ChangeSlot(player.Context(), request)) {
        const bool carried = player.Context().FindItem(request.ItemId);
        const auto reason = request.Action != "equip" ? LocalizedText::Entry("그 자리에는 아무것도 없습니다.")
                            : carried                 ? LocalizedText::Entry("장비를 착용할 수 없습니다")
                                                      : LocalizedText::Entry("가방에 없는 아이템입니다.");
        return player.Refuse(Abort{reason}, seq, "equipping what the equipment screen would not");
    }
    SendEquipments(player, seq);
    player.Island().BroadCast(player.Context().AppearPlayer.Display);
    player.ContextChanged.Raise();
}

/// Worn items and those whose kind may not be thrown away stay in the bag, whatever the request names.
bool MayDump(const PlayerContext& character, const Item& item) {
    const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item.Prototype);
    if (prototype && prototype->DumpLocked) return false;
    return std::ranges::none_of(character.EquippedItems, [&](const auto& worn) { return worn.second == item.Id; });
}

void HandleDumpItemsMsg(Player& player, const DumpItems& request, uint32_t seq) {
    // Refused before the bag is searched for each of them.
    if (request.ItemIds.size() > Limits::BagItems)
        return player.Refuse(Abort{LocalizedText::Entry("가방에 그만큼의 아이템이 없습니다.")}, seq,
                             "dropping more items than a bag holds");
    std::vector<std::string> dumped;
    for (const auto& id : request.ItemIds) {
        const Item* item = player.Context().FindItem(id);
        if (item && MayDump(player.Context(), *item)) dumped.push_back(id);
    }
    if (dumped.empty()) return player.Send(Abort{LocalizedText::Entry("버릴 수 없는 아이템입니다.")}, seq);
    // The bag's update is the answer: it goes to the one who dropped them, whose client waits for it.
    RemoveItems(player, dumped);
}

void HandleSearchProductsMsg(Player& player, const SearchProducts& request, uint32_t seq) {
    player.Send(Products{player.Island().Market().SearchProduct(request)}, seq);
}

void HandleGetFavoriteProductsMsg(Player& player, const GetFavoriteProducts&, uint32_t seq) {
    player.Send(Products{}, seq);
}

void HandleBuyProductMsg(Player& player, const BuyProduct& request, uint32_t seq) {
    if (!HasRoomFor(player, 1))
        return player.Send(Error{.Text = LocalizedText::Entry("가방에 빈 공간이 부족합니다.")}, seq);

    auto items = player.Island().Market().BuyProduct(request.ProductId);
    // A product that the island no longer lists (a visitor's page from before, a forged id): the player is told so.
    if (items.empty()) return player.Send(Error{.Text = LocalizedText::Entry("구매할 수 없습니다.")}, seq);
    AddItems(player, std::move(items));
    player.Send(OK{}, seq);
}

} // namespace

void Register(Player& player) {
    player.Serve(HandleDumpItemsMsg, Limits::LargeRequest);
    player.Serve(HandleEquipMsg);
    player.Serve(HandleSearchProductsMsg);
    player.Serve(HandleGetFavoriteProductsMsg);
    player.Serve(HandleBuyProductMsg);
}

void SendInventory(Player& player) {
    const auto& id = player.EntityId();
    // The saved bag holds the names of the language that the game had when each item was made.
    for (Item& item : player.Context().InventoryItems) Cheats::RetellTexts(item);
    player.Send(Inventory{.EntityId = id,
                          .InventoryItems = {.EntityId = id, .Items = player.Context().InventoryItems},
                          .InventoryInfos = {.EntityId = id, .MaxSize = ShownBagSize}});
}

void SendEquipments(Player& player, uint32_t replyOf) {
    player.Send(UpdateEquipments(player.Context()), replyOf);
}

void BroadCastLook(Player& player) {
    UpdateEquipments(player.Context());
    player.Island().BroadCast(player.Context().AppearPlayer.Display);
}

bool HasRoomFor(Player& player, size_t count) {
    return player.Context().InventoryItems.size() + count <= Limits::BagItems;
}

void AddItems(Player& player, std::vector<Item> items) {
    for (Item& item : items) Cheats::RetellTexts(item);
    std::ranges::copy(items, std::back_inserter(player.Context().InventoryItems));
    player.Send(InventoryUpdated{.EntityId = player.EntityId(), .Items = std::move(items)});
    player.ContextChanged.Raise();
}

void RemoveItems(Player& player, const std::vector<std::string>& itemIds) {
    const std::set<std::string_view> ids(itemIds.begin(), itemIds.end());
    std::erase_if(player.Context().InventoryItems, [&](const Item& item) { return ids.contains(item.Id); });
    player.Send(InventoryUpdated{.EntityId = player.EntityId(), .RemovedItemIds = itemIds});
    player.ContextChanged.Raise();
}

} // namespace Tarvish::Offline::BagRequests
