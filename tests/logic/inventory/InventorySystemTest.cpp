/*
 * Drives the bag, the worn equipment and the warehouse with the messages a server would push, and
 * checks the state, the events and the requests that follow. Push delivers a record, Expect takes
 * a request that went out, Reply answers it, and Unexpected lists what was sent and not asked for.
 * The Equipment and Warehouse fixtures build on Bag, which logs in online and holds the inventory
 * system. The cluster mode is global: a test that switches it has to set it back to Online.
 */
#include "logic/inventory/InventorySystem.h"
#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "data/economy/WalletExtension.h"
#include "data/util/Loader.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/inventory/InventoryAccessExtension.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemEvaluator.h"
#include "logic/items/ItemUtil.h"
#include "logic/items/TagFilter.h"
#include "logic/items/Useable.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/pets/Pets.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Radio.h"
#include "net/messages/structures/Warehouse.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Messages;
using Currency = Shared::Economy::Currency;
using Shared::Item::EquipSlotType;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Bag : public Testing::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        // The data is loaded before the login, so that it is there when the first items come in.
        // Online mode matters as well, since uses such as eating are offered only there.
        Yaml::Util::Loader::Load();
        LogIn(ClusterMode::Online);
        bag = InventorySystem::Instance().Get();
    }

    // All three records name the entity "player", whose bag this is; records for another entity
    // are ignored, as the first test shows. The order of the items is the order the bag shows, and
    // the capacity is 20 throughout.
    static Messages::Inventory Full(std::vector<Item> items, std::optional<Wallet> wallet = {},
                                    std::vector<std::string> locked = {}) {
        return {.EntityId = "player",
                .InventoryItems = {.EntityId = "player", .Items = std::move(items)},
                .InventoryInfos = {.EntityId = "player", .MaxSize = 20, .LockedItemIds = std::move(locked)},
                .Wallet = std::move(wallet)};
    }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& item : bag->PlayerItemList()) ids.push_back(item->Id);
        return ids;
    }

    // The last number of the gauge is its current value, so a piece starts whole at 100 of 100.
    // Only a piece with a slot gets the equip performance, and without that it is never offered
    // for wearing.
    static Item Piece(std::string id, std::string name = {}, std::string slot = {}) {
        Item item{.Id = std::move(id), .Name = std::move(name), .Durability = Gauge::Constant(100, 0, 100)};
        if (!slot.empty()) item.Performance = {{.Id = "equip", .Strs = {{"slot", slot}}}};
        return item;
    }

    InventorySystem* bag = nullptr;
};

TEST_F(Bag, TheFirstFullInventoryFillsItQuietly) {
    int updates = 0, wallets = 0, balances = 0, added = 0;
    bag->PlayerInventoryUpdated.Add(this, [&] { ++updates; });
    bag->WalletUpdated.Add(this, [&] { ++wallets; });
    bag->BalanceChanged.Add(this, [&] { ++balances; });
    bag->ItemAdded.Add(this, [&] { ++added; });

    // Four pieces go in and two stay. The second "a" replaces the first but keeps its place in
    // front, which is why its name is "second" while the ids still read a, b. The piece with an
    // empty id is left out.
    Server->Push(Full({Piece("a", "first"), Piece("b"), Piece("a", "second"), Piece("")},
                      Wallet{.PaidBalances = {{Currency::Gem, 5}}}, {"b"}));
    EXPECT_THAT(Ids(), ElementsAre("a", "b"));
    EXPECT_EQ(bag->FindItem("a")->Name, "second");
    EXPECT_EQ(bag->FindItem("b")->SafeLevel, SafeLevel::Locked);
    EXPECT_FALSE(bag->FindItem("a")->IsNew);
    EXPECT_EQ(bag->PlayerInventory().Capacity, 20);
    EXPECT_EQ(bag->PlayerInventory().State, Tarvish::Inventory::InventoryState::Loaded);
    // One full record raises the inventory event twice and the wallet event once. The first fill
    // is a starting point and not a change, so no balance and no item is announced, and "a" is not
    // marked as new.
    EXPECT_EQ(std::tuple(updates, wallets, balances, added), std::tuple(2, 1, 0, 0));
    EXPECT_EQ(WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::Gem), 5);

    // Another player's bag and records for nobody are none of its business.
    Server->Push(InventoryUpdated{.EntityId = "someone", .Items = {Piece("x")}});
    Server->Push(InventoryItems{.EntityId = "someone", .Items = {Piece("y")}});
    // If this record were taken, it would show in both checks below: the capacity would fall to 5
    // and the lock would move from "b" to "a".
    Server->Push(InventoryInfos{.EntityId = "someone", .MaxSize = 5, .LockedItemIds = {"a"}});
    EXPECT_THAT(Ids(), ElementsAre("a", "b"));
    EXPECT_EQ(bag->PlayerInventory().Capacity, 20);
    EXPECT_NE(bag->FindItem("a")->SafeLevel, SafeLevel::Locked);
    EXPECT_EQ(bag->FindItem("b")->SafeLevel, SafeLevel::Locked);
}

TEST_F(Bag, KeepsItsItemsAcrossUpdatesAndAnnouncesNewOnes) {
    Server->Push(Full({Piece("a"), Piece("b"), Piece("c")}));
    // Holding the shared pointer keeps this object alive after it has left the bag. The comparison
    // of addresses at the end relies on that, since a freed address could be given to the new
    // item.
    const std::shared_ptr<ItemData> kept = bag->PlayerItemList()[0];
    std::vector<std::string> added;
    bag->ItemAdded.Add(this, [&](const ItemData& item) { added.push_back(item.Id); });

    // Traced from a, b, c: "a" is renamed, "d" and "e" come in, then "b" and "e" go. The order
    // names only "d" and "c", so these lead and the unnamed "a" follows them.
    Server->Push(InventoryUpdated{.EntityId = "player",
                                  .Items = {Piece("a", "renamed"), Piece("d"), Piece("e")},
                                  .RemovedItemIds = {"b", "e"},
                                  .ItemOrder = std::vector<std::string>{"d", "c"}});
    EXPECT_THAT(Ids(), ElementsAre("d", "c", "a"));
    // An update writes into the item that is already there instead of replacing it, so pointers
    // held elsewhere see the new name.
    EXPECT_EQ(bag->PlayerItemList()[2], kept);
    EXPECT_EQ(kept->Name, "renamed");
    // "e" is announced even though the same record removes it, so whoever listens for added items
    // may hear of one that the bag no longer holds.
    EXPECT_THAT(added, ElementsAre("d", "e"));
    EXPECT_TRUE(bag->FindItem("d")->IsNew);

    // Gone from a full list and back again, it is another object and new.
    Server->Push(Full({Piece("c")}));
    Server->Push(Full({Piece("c"), Piece("a")}));
    EXPECT_NE(bag->FindItem("a"), kept.get());
    // "c" is in both full lists and stays quiet; only "a", which the list before did not have, is
    // announced again.
    EXPECT_THAT(added, ElementsAre("d", "e", "a"));
}

TEST_F(Bag, ProtectionsAreAddedByUpdatesAndReplacedByTheirOwnRecord) {
    Server->Push(Full({Piece("a"), Piece("b")}));
    // Each update names one item, yet both end up protected: the sets carried by updates are
    // joined and not swapped.
    Server->Push(InventoryUpdated{.EntityId = "player", .ProtectedItems = ProtectedItems{{"a"}}});
    Server->Push(InventoryUpdated{.EntityId = "player", .ProtectedItems = ProtectedItems{{"b"}}});
    EXPECT_EQ(bag->FindItem("a")->SafeLevel, SafeLevel::Protected);
    EXPECT_EQ(bag->FindItem("b")->SafeLevel, SafeLevel::Protected);
    // Sent on its own, the record is the whole truth. It names only "b", so "a" falls back to
    // None.
    Server->Push(ProtectedItems{{"b"}});
    EXPECT_EQ(bag->FindItem("a")->SafeLevel, SafeLevel::None);
    EXPECT_EQ(bag->FindItem("b")->SafeLevel, SafeLevel::Protected);
}

TEST_F(Bag, WritesTheItemsThatWearOutIntoTheSystemChat) {
    // The size is measured first, so lines already in the chat do not upset the counts below.
    const std::size_t before = SocialSystem::Instance()->ChattingList().size();
    Server->Push(ItemExpired{.ItemNames = {{"a", LocalizedText("Old Axe")}}});
    ASSERT_EQ(SocialSystem::Instance()->ChattingList().size(), before + 1);
    const auto& line = *SocialSystem::Instance()->ChattingList().back();
    EXPECT_EQ(line.Type, Shared::Chat::ChannelType::System);
    ASSERT_NE(line.Body.As<RadioTalk>(), nullptr);
    EXPECT_THAT(line.Body.As<RadioTalk>()->Text, testing::HasSubstr("Old Axe"));

    // An expiry without names must write no line at all, not an empty one, so the count stays
    // where it was.
    Server->Push(ItemExpired{});
    EXPECT_EQ(SocialSystem::Instance()->ChattingList().size(), before + 1);

    // Several at once are one text, a line for each.
    Server->Push(ItemExpired{.ItemNames = {{"b", LocalizedText("Net")}, {"c", LocalizedText("Rope")}}});
    ASSERT_EQ(SocialSystem::Instance()->ChattingList().size(), before + 2);
    const std::string both = SocialSystem::Instance()->ChattingList().back()->Body.As<RadioTalk>()->Text;
    EXPECT_THAT(both, testing::AllOf(testing::HasSubstr("Net"), testing::HasSubstr("Rope"), testing::HasSubstr("\n")));
}

TEST_F(Bag, AnnouncesEachChangedBalance) {
    // Coin has a normalized form, and balances are kept under that. The test works with both,
    // because a change is announced under both.
    const Currency coin = WalletExtension::Normalize(Currency::Coin);
    Server->Push(Full({}, Wallet{.PaidBalances = {{coin, 50}, {Currency::Gem, 7}}}));
    std::vector<std::tuple<Currency, std::int64_t, std::int64_t>> changes;
    bag->BalanceChanged.Add(this, [&](Currency currency, std::int64_t balance, std::int64_t change) {
        changes.emplace_back(currency, balance, change);
    });
    // A balance is paid and unpaid together: coins go from 50 to 100 + 50 = 150, a change of 100.
    // The new wallet has no gems, which counts as 0 and gives a change of -7. The coin change is
    // told twice, first as Currency::Coin and then under its normalized form, so a listener that
    // adds up changes must pick one of them.
    Server->Push(
        WalletUpdated{.EntityId = "player", .Wallet = {.PaidBalances = {{coin, 100}}, .UnpaidBalances = {{coin, 50}}}});
    EXPECT_THAT(changes, ElementsAre(std::tuple(Currency::Gem, 0, -7), std::tuple(Currency::Coin, 150, 100),
                                     std::tuple(coin, 150, 100)));
}

TEST_F(Bag, UsingAnItemTellsWhetherItTakesTime) {
    Server->Push(Full({Piece("food")}));
    std::vector<std::string> heard;
    bag->UseItemStarted.Add(this, [&](const ItemData& item, const StartTimer& timer) {
        heard.push_back("started " + item.Id + " " + timer.Subject);
    });
    bag->UseItemSucceed.Add(this, [&](const ItemData& item) { heard.push_back("used " + item.Id); });
    int called = 0;

    // The false becomes Accept in the request. Nothing is heard until the reply, and the callback
    // then runs once although two events are raised.
    bag->UseItem(*bag->FindItem("food"), false, {this, [&] { ++called; }});
    const auto slow = Server->Expect<UseItem>();
    EXPECT_EQ(slow.ItemId, "food");
    EXPECT_FALSE(slow.Accept);
    // A timer as the answer means that the use takes time: started is raised first, with the
    // timer, and used follows straight after it, without waiting for the timer to end. A plain OK,
    // as further down, raises used alone.
    Server->Reply(slow, StartTimer{.Subject = "eat"});
    EXPECT_THAT(heard, ElementsAre("started food eat", "used food"));
    EXPECT_EQ(called, 1);

    heard.clear();
    bag->UseItem(*bag->FindItem("food"), true);
    Server->Reply(Server->Expect<UseItem>(), OK{});
    EXPECT_THAT(heard, ElementsAre("used food"));
}

TEST_F(Bag, WaitsForAnItemToArrive) {
    Server->Push(Full({Piece("a")}));
    std::vector<std::string> heard;
    // "a" is already in the bag, so the callback runs within the call itself. A caller must be
    // ready for that.
    bag->AddOnItemEvent("a", {this, [&](const ItemData& item) { heard.push_back("held " + item.Id); }});
    EXPECT_THAT(heard, ElementsAre("held a"));
    // Two waiters for one id are both kept and run in the order they came. They are dropped once
    // they have run, so the second push of "b", which only renames it, wakes nobody.
    bag->AddOnItemEvent("b", {this, [&](const ItemData&) { heard.push_back("first"); }});
    bag->AddOnItemEvent("b", {this, [&](const ItemData&) { heard.push_back("second"); }});
    Server->Push(InventoryUpdated{.EntityId = "player", .Items = {Piece("b")}});
    Server->Push(InventoryUpdated{.EntityId = "player", .Items = {Piece("b", "again")}});
    EXPECT_THAT(heard, ElementsAre("held a", "first", "second"));
}

TEST_F(Bag, DropsAndOrdersNameTheirContainer) {
    Tarvish::Inventory warehouse;
    warehouse.Type = Tarvish::Inventory::InventoryType::Warehouse;
    warehouse.OwnerId = "w";
    warehouse.OwnerPosition = {3, 4};
    warehouse.SelectedCategory = "tools";
    // The container's type decides how the source is named. A warehouse gives its owner as the
    // prop and its selected category as the section; the same container turned into a pet's gives
    // the owner as the pet and no prop; the player's own bag gives no prop either.
    const DumpItems fromWarehouse = InventorySystem::MakeDumpItemsPacket(warehouse, {"x"});
    EXPECT_EQ(fromWarehouse.SourceProp->EntityId, "w");
    EXPECT_EQ(fromWarehouse.SectionName, "tools");
    warehouse.Type = Tarvish::Inventory::InventoryType::Pet;
    const DumpItems fromPet = InventorySystem::MakeDumpItemsPacket(warehouse, {"x"});
    EXPECT_EQ(fromPet.SourcePetEntityId, "w");
    EXPECT_FALSE(fromPet.SourceProp);
    EXPECT_FALSE(InventorySystem::MakeDumpItemsPacket(bag->PlayerInventory(), {"x"}).SourceProp);

    // A pet's pack and an empty bag send no order; the bag's own goes without a target.
    bag->SendItemLocationInfo(&warehouse);
    bag->SendItemLocationInfo(&bag->PlayerInventory());
    // Locking an empty list must send nothing, which the last line of the test checks along with
    // the orders.
    bag->LockItem(true, {});
    Server->Push(Full({Piece("b"), Piece("a")}));
    bag->SendItemLocationInfo(&bag->PlayerInventory());
    // The order has to hold "b" and "a", which arrived only after the calls above, so it can only
    // come from the last call. Had an earlier call sent one too, it would show up here or among
    // the leftovers.
    const auto order = Server->Expect<InventoryOrder>();
    EXPECT_FALSE(order.TargetArtifact);
    EXPECT_THAT(order.ItemOrder, ElementsAre("b", "a"));
    EXPECT_THAT(Server->Unexpected(), Not(AnyOf(Contains("InventoryOrder"), Contains("LockOrUnlockItems"))));
}

TEST_F(Bag, CountsItsItemsByTags) {
    Item rope = Piece("r");
    rope.Tags = {{"rope", 2}};
    Item wood = Piece("w");
    wood.Tags = {{"wood", 1}};
    Item both = Piece("b");
    both.Tags = {{"wood", 3}, {"rope", 1}};
    Server->Push(Full({rope, wood, both}, {}, {"b"}));
    // The flag says whether locked items count. "b" is locked, so wood is found once without it,
    // in "w", and twice with it. The evaluator is a temporary that lives to the end of the
    // statement, long enough for the raw pointer handed to the call.
    EXPECT_EQ(bag->GetTaggedItemCount(std::make_unique<TagEvaluator>("wood").get(), false), 1);
    EXPECT_EQ(bag->GetTaggedItemCount(std::make_unique<TagEvaluator>("wood").get(), true), 2);
    const OrTagFilter strongRope("rope", 2);
    // Only "r" has rope of strength 2; "b" has it at 1 and is locked besides.
    EXPECT_EQ(bag->GetTaggedItemCount(&strongRope, nullptr, false), 1);
    // Without either filter nothing matches, so the count is 0 and not the size of the bag.
    EXPECT_EQ(bag->GetTaggedItemCount(nullptr, nullptr, false), 0);
    // An item has to pass both filters, and "b" alone has wood and rope. It is counted only
    // because locked items are let in here.
    EXPECT_EQ(bag->GetFilteredItemCount({SingularTagFilter("wood", 0), SingularTagFilter("rope", 0)}, true), 1);
    EXPECT_EQ(bag->FilteringByTag("rope").size(), 2u);
}

class Equipment : public Bag {
protected:
    // Pushes a single preset that is also the one worn. The keys are slot names, so a spear under
    // "both" fills the two hands with one entry.
    void Wear(EquipSlotType current, OrderedMap<std::string, Item> slots) {
        Server->Push(Equipments{.CurrentType = current, .Presets = {{current, {.ItemSlots = std::move(slots)}}}});
    }
};

TEST_F(Equipment, MarksTheWornItemsInTheBag) {
    Item hat = Piece("hat", "", "head");
    Item cape = Piece("cape", "", "body");
    cape.Tags = {{"equipment_avatar", 1}};
    Server->Push(Full({hat, cape, Piece("stone")}));
    int updated = 0;
    EquipSystem::Instance()->EquipmentsUpdated.Add(this, [&] { ++updated; });
    // The hat sits in the preset that is worn and the cape in the avatar preset, and both get
    // their mark: the avatar preset counts beside the current one. One record raises one event,
    // however many presets it brings.
    Server->Push(Equipments{.CurrentType = EquipSlotType::Slot2,
                            .Presets = {{EquipSlotType::Slot2, {.ItemSlots = {{"head", hat}}}},
                                        {EquipSlotType::Avatar, {.ItemSlots = {{"body", cape}}}}}});
    EXPECT_EQ(updated, 1);
    EXPECT_TRUE(bag->FindItem("hat")->IsEquipments);
    EXPECT_TRUE(bag->FindItem("cape")->IsEquipments);
    EXPECT_FALSE(bag->FindItem("stone")->IsEquipments);
    // Slot1 is not in the record. It can still be asked for, and it comes back hidden instead of
    // null.
    EXPECT_TRUE(EquipSystem::Instance()->GetEquipPreset(EquipSlotType::Slot1)->IsHidden);

    // An avatar piece goes on the avatar preset whatever is worn.
    EquipSystem::Instance()->EquipItem(bag->FindItem("cape"));
    const auto off = Server->Expect<Equip>();
    EXPECT_EQ(off.SlotType, EquipSlotType::Avatar);
    EXPECT_EQ(off.Action, "unequip");

    // A worn item that arrives again stays marked, and a full list keeps the marks.
    Server->Push(InventoryUpdated{.EntityId = "player", .Items = {hat}});
    EXPECT_TRUE(bag->FindItem("hat")->IsEquipments);
}

TEST_F(Equipment, TwoHandedWeaponsAndHoodsTakeBothSlots) {
    Item spear = Piece("spear", "", "both");
    Item hood = Piece("hood", "", "hoody");
    Server->Push(Full({spear, hood, Piece("shield", "", "sub"), Piece("hat", "", "head")}));
    auto& equipment = *EquipSystem::Instance();
    Wear(EquipSlotType::Slot1, {});

    // The slot asked for gives way to the item's own: "main" turns into "both" for the spear, and
    // "body" into "hoody" for the hood.
    equipment.EquipItem(EquipSlotType::Slot1, "main", bag->FindItem("spear"));
    EXPECT_EQ(Server->Expect<Equip>().SlotName, "both");
    equipment.EquipItem(EquipSlotType::Slot1, "body", bag->FindItem("hood"));
    EXPECT_EQ(Server->Expect<Equip>().SlotName, "hoody");

    // The requests alone change nothing here; the server's record is what puts the spear and the
    // hood on. The refusals below depend on it, with "sub" blocked by "both" and "head" by
    // "hoody".
    Wear(EquipSlotType::Slot1, {{"both", spear}, {"hoody", hood}});
    std::vector<std::string> requested;
    equipment.EquipRequested.Add(
        this, [&](const std::string& slot, bool equip) { requested.push_back(slot + (equip ? " on" : " off")); });
    // A refused piece sends nothing, and the equipment screen that waits for an answer hears at once.
    int answered = 0;
    equipment.EquipItem(EquipSlotType::Slot1, "sub", bag->FindItem("shield"), {this, [&] { ++answered; }});
    equipment.EquipItem(EquipSlotType::Slot1, "head", bag->FindItem("hat"), {this, [&] { ++answered; }});
    EXPECT_THAT(Server->Unexpected(), Not(Contains("Equip")));
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(answered, 2);

    // Null means emptying the slot. "main" is covered by the spear, so the request must name
    // "both", and the announcement does the same.
    equipment.EquipItem(EquipSlotType::Slot1, "main", nullptr);
    const auto off = Server->Expect<Equip>();
    EXPECT_EQ(std::tuple(off.SlotName, off.ItemId, off.Action), std::tuple("both", "", "unequip"));
    EXPECT_THAT(requested, ElementsAre("both off"));

    // Before the server has said which preset is worn, nothing goes out, though the request is still announced.
    equipment.EquipItem(EquipSlotType::Invalid, "head", bag->FindItem("hat"), {this, [&] { ++answered; }});
    EXPECT_THAT(Server->Unexpected(), Not(Contains("Equip")));
    EXPECT_THAT(requested, ElementsAre("both off", "head on"));
    // The callback runs here as well, the third time, so a screen that waits for its answer is not
    // left hanging.
    EXPECT_EQ(answered, 3);
}

TEST_F(Equipment, PresetsTellHowLongTheyStayUnlocked) {
    const double now = Gauge::CurrentTime();
    // The unlocked span runs from two hours ago to an hour from now: 3600 of 10800 seconds remain,
    // a ratio of one third. The clock moves on while the test runs, hence the tolerances.
    Server->Push(Equipments{
        .CurrentType = EquipSlotType::Slot1,
        .Presets = {{EquipSlotType::Slot3, {.IsLocked = true, .UnlockSince = now - 7200, .UnlockUntil = now + 3600}}}});
    auto& equipment = *EquipSystem::Instance();
    EXPECT_NEAR(equipment.GetPresetRemainRatio(EquipSlotType::Slot3), 1.0 / 3, 0.01);
    EXPECT_NEAR(equipment.GetPresetRemainTime(EquipSlotType::Slot3), 3600, 5);
    EXPECT_TRUE(equipment.IsLockedPreset(EquipSlotType::Slot3));
    // A preset without such a span gives -1, which cannot be taken for a ratio of 0, while its
    // remaining time is simply 0.
    EXPECT_EQ(equipment.GetPresetRemainRatio(EquipSlotType::Slot1), -1);
    EXPECT_EQ(equipment.GetPresetRemainTime(EquipSlotType::Slot1), 0);
}

TEST_F(Bag, OffersTheActionsThatASelectionAllows) {
    Item food = Piece("food");
    food.Tags = {{"eatable", 1}};
    Item hat = Piece("hat", "", "head");
    Item broken = Piece("broken", "", "head");
    broken.Durability = Gauge::Constant(100, 0, 0);
    Server->Push(Full({food, hat, broken}));
    const ItemData* meal = bag->FindItem("food");
    Tarvish::Inventory storage;
    storage.Type = Tarvish::Inventory::InventoryType::Artifact;
    std::vector<UseType> offered;
    // All calls share one vector, so FillUsable has to empty it first. Otherwise Eat from the
    // first call would still be there in the second.
    const auto offer = [&](std::vector<const ItemData*> items, const Tarvish::Inventory& current,
                           const Tarvish::Inventory* other,
                           Tarvish::Inventory::InventoryMode mode = Tarvish::Inventory::InventoryMode::Normal) {
        Useable::FillUsable(offered, items, current, other, mode);
        return offered;
    };
    const Tarvish::Inventory& mine = bag->PlayerInventory();
    // The direction decides the move: from the bag to a storage it is PutIn, the other way round
    // TakeOut. Eat is offered only for one meal at a time and only out of the player's own bag.
    EXPECT_THAT(offer({meal}, mine, &storage), ElementsAre(UseType::Eat, UseType::PutIn));
    EXPECT_THAT(offer({meal, meal}, mine, &storage), ElementsAre(UseType::PutIn));
    EXPECT_THAT(offer({meal}, storage, &mine), ElementsAre(UseType::TakeOut));
    EXPECT_THAT(offer({meal}, mine, nullptr, Tarvish::Inventory::InventoryMode::Dead),
                ElementsAre(UseType::ResurrectionRewards));
    EXPECT_THAT(offer({bag->FindItem("hat")}, mine, nullptr), ElementsAre(UseType::Equip));
    // At 0 durability the piece cannot be worn, and as it has no repair requirement, nothing else
    // is left to offer.
    EXPECT_TRUE(offer({bag->FindItem("broken")}, mine, nullptr).empty());

    EXPECT_FALSE(Useable::CheckEnableUseType({meal}, UseType::Taming));
    EXPECT_FALSE(Useable::CheckEnableUseType({meal, meal}, UseType::Place));
    // Nothing is followed yet: the server decides.
    EXPECT_TRUE(Useable::CheckEnableUseType({meal, meal}, UseType::PutIn));
}

// Each tag that grants a use is one that the shipped tag table knows, so that an item keeps it from the server and
// offers its use; the reins offer grazing only on a local island.
TEST_F(Bag, EveryTagThatGrantsAUseIsKeptAndOffersIt) {
    const std::pair<const char*, UseType> grants[] = {
        {"eatable", UseType::Eat},
        {"drinkable", UseType::Drink},
        {"skill_reset", UseType::Ticket},
        {"display_changes", UseType::ChangeDisplay},
        {"gender_changes", UseType::ChangeDisplay},
        {"gain_recipes", UseType::GainRecipes},
        {"gain_blueprints", UseType::GainRecipes},
        {"gain_motions", UseType::GainRecipes},
        {"usable", UseType::Use},
    };
    std::vector<Item> items;
    for (const auto& [tag, use] : grants) {
        // The tag serves as the item's id too, so each item can be found again by its tag in the
        // second loop.
        Item item = Piece(tag);
        item.Tags = {{tag, 1}};
        items.push_back(std::move(item));
    }
    Server->Push(Full(items));
    std::vector<UseType> offered;
    for (const auto& [tag, use] : grants) {
        SCOPED_TRACE(tag);
        const ItemData* item = bag->FindItem(tag);
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->GetTagData(tag)) << "the tag table has no row of it";
        Useable::FillUsable(offered, {item}, bag->PlayerInventory(), nullptr,
                            Tarvish::Inventory::InventoryMode::Normal);
        EXPECT_THAT(offered, ElementsAre(use));
    }
    // Each use has an optional entry, and no value means that no tag has spoken for it. Online,
    // neither the reins nor an empty tag nor plain wood may fill one in.
    Useable::UseTypes types{};
    Useable::FillTagUsable("reins", types);
    Useable::FillTagUsable("", types);
    Useable::FillTagUsable("wood", types);
    EXPECT_TRUE(std::ranges::none_of(types, [](const auto& entry) { return entry.has_value(); })) << "online";
    GameManager::ClusterMode = ClusterMode::Editable;
    Useable::FillTagUsable("reins", types);
    // The mode is set back before the result is checked, since it is shared by whatever runs next.
    GameManager::ClusterMode = ClusterMode::Online;
    EXPECT_TRUE(types[static_cast<std::size_t>(UseType::Grazing)].value_or(false)) << "on one's own island";
}

// What one item offers follows from its tags, its gauge and what it carries; of several items, only what applies to
// several at once stays, from the union of what each offers.
TEST_F(Bag, EachItemOffersWhatItsTagsGaugeAndContentsAllow) {
    // The durability is the current value out of 100. Repair needs both a low value and a repair
    // requirement, so the two can be varied apart.
    const auto worn = [](std::string id, float durability, bool repairable, std::string slot = {}) {
        Item item = Piece(std::move(id), "", std::move(slot));
        item.Durability = Gauge::Constant(100, 0, durability);
        if (repairable) item.RepairRequirement = RepairRequirement{.TagId = "metal", .RepairPerformance = 10};
        return item;
    };
    // Made without Piece, so that it has a slot but no gauge is set for it; such an item is not
    // offered for wearing.
    Item bare{.Id = "bare"};
    bare.Performance = {{.Id = "equip", .Strs = {{"slot", "head"}}}};
    Item cloak = Piece("cloak");
    cloak.Tags = {{"reins", 1}, {"gender_changes", 1}};
    Item plan = Piece("plan");
    plan.Ext = BlueprintItem{.BlueprintId = "hut"};
    Item box = Piece("box");
    box.Ext = LootBoxItem{.RewardId = "gift"};
    Item rope = Piece("rope");
    rope.Ext = Reins{.PetEntityType = 2001};
    Item bound = Piece("bound");
    bound.Ext = Reins{.PetEntityType = 2001, .Domesticated = true};
    Item food = Piece("food");
    food.Tags = {{"eatable", 1}};
    Server->Push(Full({worn("dented", 19, true), worn("scratched", 20, true), worn("rusty", 10, false), bare, cloak,
                       plan, box, rope, bound, food, worn("helm", 10, true, "head")}));

    Tarvish::Inventory storage;
    storage.Type = Tarvish::Inventory::InventoryType::Artifact;
    const Tarvish::Inventory& mine = bag->PlayerInventory();
    using Mode = Tarvish::Inventory::InventoryMode;
    // Some rows come in pairs that mark a border. Repair is offered at 19 of 100 but no longer at
    // 20, and not at 10 without a requirement. Reins offer Taming until they are domesticated,
    // then Imprint. Food and helm together would offer Eat, Repair, Equip and PutIn, of which
    // PutIn alone suits several items. Dead and Exchange leave out Eat. The order of the uses
    // counts too, since whole vectors are compared.
    const struct {
        std::vector<const char*> Ids;
        const Tarvish::Inventory* Other;
        Mode InMode;
        std::vector<UseType> Offered;
    } cases[] = {
        {{"dented"}, nullptr, Mode::Normal, {UseType::Repair}},
        {{"scratched"}, nullptr, Mode::Normal, {}},
        {{"rusty"}, nullptr, Mode::Normal, {}},
        {{"helm"}, nullptr, Mode::Normal, {UseType::Repair, UseType::Equip}},
        {{"bare"}, nullptr, Mode::Normal, {}},
        {{"cloak"}, nullptr, Mode::Normal, {UseType::ChangeDisplay}},
        {{"plan"}, nullptr, Mode::Normal, {UseType::Build}},
        {{"box"}, nullptr, Mode::Normal, {UseType::OpenBox}},
        {{"rope"}, nullptr, Mode::Normal, {UseType::Taming}},
        {{"bound"}, nullptr, Mode::Normal, {UseType::Imprint}},
        {{"food", "helm"}, &storage, Mode::Normal, {UseType::PutIn}},
        {{"food", "helm"}, nullptr, Mode::Normal, {}},
        {{"food"}, &storage, Mode::Dead, {UseType::ResurrectionRewards, UseType::PutIn}},
        {{"food", "plan"}, nullptr, Mode::Dead, {UseType::ResurrectionRewards}},
        {{"food"}, &storage, Mode::Exchange, {UseType::PutIn}},
    };
    std::vector<UseType> offered;
    for (const auto& test : cases) {
        std::vector<const ItemData*> items;
        for (const char* id : test.Ids) items.push_back(bag->FindItem(id));
        SCOPED_TRACE(testing::PrintToString(test.Ids) + " " + std::string(EnumName(test.InMode)));
        Useable::FillUsable(offered, items, mine, test.Other, test.InMode);
        EXPECT_EQ(offered, test.Offered);
    }
    // The last row left PutIn in the vector, so an empty result shows that it was cleared, and
    // that a storage alone offers nothing without a selection.
    Useable::FillUsable(offered, {}, mine, &storage, Mode::Normal);
    EXPECT_TRUE(offered.empty());
}

// A local island answers none of the requests of using, eating, opening, learning from or repairing an item, nor a
// ticket's change of looks: the bag offers those only online, and what a local island answers, such as wearing, still.
TEST_F(Bag, ALocalIslandOffersNoUseThatOnlyAnOnlineServerAnswers) {
    Item food = Piece("food");
    food.Tags = {{"eatable", 1}};
    Item drink = Piece("drink");
    drink.Tags = {{"drinkable", 1}};
    Item ticket = Piece("ticket");
    ticket.Tags = {{"display_changes", 1}};
    // There is no repair requirement, so even at 10 of 100 the only use is wearing, and the same
    // answer is expected online and on a local island.
    Item worn = Piece("worn", "", "head");
    worn.Durability = Gauge::Constant(100, 0, 10);
    Server->Push(Full({food, drink, ticket, worn}));
    const Tarvish::Inventory& mine = bag->PlayerInventory();
    std::vector<UseType> offered;
    const auto offer = [&](const char* id) {
        Useable::FillUsable(offered, {bag->FindItem(id)}, mine, nullptr, Tarvish::Inventory::InventoryMode::Normal);
        return offered;
    };
    // The online answers come first as the yardstick: without them, empty lists below could just
    // mean that the items offer nothing anywhere.
    EXPECT_THAT(offer("food"), ElementsAre(UseType::Eat));
    EXPECT_THAT(offer("drink"), ElementsAre(UseType::Drink));
    EXPECT_THAT(offer("ticket"), ElementsAre(UseType::ChangeDisplay));
    EXPECT_THAT(offer("worn"), ElementsAre(UseType::Equip));

    for (const ClusterMode local : {ClusterMode::Offline, ClusterMode::Editable}) {
        SCOPED_TRACE(EnumName(local));
        GameManager::ClusterMode = local;
        EXPECT_TRUE(offer("food").empty());
        EXPECT_TRUE(offer("drink").empty());
        EXPECT_TRUE(offer("ticket").empty());
        EXPECT_THAT(offer("worn"), ElementsAre(UseType::Equip));
    }
    // This line must be reached, or later tests would run in a local mode. That is why the checks
    // above are EXPECT, which carries on after a failure, and not ASSERT, which would leave the
    // test.
    GameManager::ClusterMode = ClusterMode::Online;
}

class Warehouse : public Bag {
protected:
    void SetUp() override {
        Bag::SetUp();
        auto* artifact = Node::Create("Warehouse")->Add<Artifact>();
        artifact->SetEntity("w", 6001, {5, 6});
        // Following a warehouse sends a request with its id and tile at once. It is taken off
        // here, and the pushed record then fills the four sections that the tests address by
        // position: tools 0, food 1, wood 2, rope 3.
        bag->SetWarehouseInventory(*artifact);
        const auto asked = Server->Expect<GetWarehouse>();
        EXPECT_EQ(std::tuple(asked.EntityId, asked.Tile), std::tuple("w", Point2(5, 6)));
        Server->Push(Messages::Warehouse{
            .EntityId = "w", .SectionInfos = {{"tools", 0, 9}, {"food", 2, 9}, {"wood", 1, 9}, {"rope", 0, 9}}});
    }

    // Writes each section as name and used count, such as "food:2", so one comparison covers the
    // names, the counts and their order.
    std::vector<std::string> Sections() const {
        std::vector<std::string> names;
        for (const auto& [name, used] : bag->TrackingInventory().Categories)
            names.push_back(name + ":" + std::to_string(used));
        return names;
    }
};

TEST_F(Warehouse, ShowsOnlyTheSectionAskedForLast) {
    auto& shown = bag->TrackingInventory();
    EXPECT_EQ(shown.State, Tarvish::Inventory::InventoryState::Loaded);
    EXPECT_EQ(shown.CategoryCapacity, 10);
    // Wood is asked for and then food, before either is answered, and the replies come in that
    // reverse order. The late wood reply must not overwrite the food on show, so "log" never
    // appears. In the food reply the order names only "pear", so "apple" follows it.
    bag->GetWarehouseCategory(2);
    const auto wood = Server->Expect<GetSectionItems>();
    bag->GetWarehouseCategory(1);
    const auto food = Server->Expect<GetSectionItems>();
    EXPECT_EQ(std::tuple(wood.SectionName, food.SectionName), std::tuple("wood", "food"));
    Server->Reply(food, SectionItems{.Items = {Piece("apple"), Piece("pear")}, .ItemOrder = {"pear"}});
    Server->Reply(wood, SectionItems{.Items = {Piece("log")}});
    EXPECT_THAT(ItemUtil::ItemsToIds(shown.Items), ElementsAre("pear", "apple"));

    // Changes of another section only count its items.
    Server->Push(WarehouseUpdated{.EntityId = "w", .Items = {Piece("plank")}, .SectionName = "wood", .UsedSize = 2});
    Server->Push(WarehouseUpdated{.EntityId = "w", .RemovedItemIds = {"apple"}, .SectionName = "food", .UsedSize = 1});
    EXPECT_THAT(ItemUtil::ItemsToIds(shown.Items), ElementsAre("pear"));
    EXPECT_THAT(Sections(), ElementsAre("tools:0", "food:1", "wood:2", "rope:0"));
}

TEST_F(Warehouse, SectionsAreAddedRenamedAndRemovedOnlyWhenEmpty) {
    bag->GetWarehouseCategory(1);
    // The section keeps its place and its count of 2 under the new name, while the selected
    // category still reads "food" afterwards. A new section goes to the end.
    Server->Push(SectionUpdated{.EntityId = "w", .Renamed = std::pair<std::string, std::string>("food", "meals")});
    Server->Push(SectionUpdated{.EntityId = "w", .Added = InventorySectionInfos{"seeds", 0, 9}});
    Server->Push(SectionUpdated{.EntityId = "w", .Removed = "rope"});
    EXPECT_THAT(Sections(), ElementsAre("tools:0", "meals:2", "wood:1", "seeds:0"));
    EXPECT_EQ(bag->TrackingInventory().SelectedCategory, "food");

    // Wood still holds an item and "nowhere" does not exist, so neither sends a request. Only the
    // empty "tools" does, and after it is taken none may be left.
    bag->RemoveWarehouseCategory("wood");
    bag->RemoveWarehouseCategory("nowhere");
    bag->RemoveWarehouseCategory("tools");
    EXPECT_EQ(Server->Expect<RemoveSection>().SectionName, "tools");
    EXPECT_THAT(Server->Unexpected(), Not(Contains("RemoveSection")));

    bool made = false;
    bag->AddWarehouseCategory("bones", {this, [&](bool succeeded) { made = succeeded; }});
    Server->Reply(Server->Expect<MakeSection>(), OK{});
    EXPECT_TRUE(made);
    // The flag is still true from the first attempt, so false at the end proves that the callback
    // ran with a failure and was not just left out.
    bag->AddWarehouseCategory("bones", {this, [&](bool succeeded) { made = succeeded; }});
    Server->Reply(Server->Expect<MakeSection>(), Error{});
    EXPECT_FALSE(made);
}

// A warehouse's room is its sections' business, which the server judges: moving into one is never refused here.
TEST_F(Warehouse, PuttingIntoItIsOpenWhateverItsRoom) {
    Item logs = Piece("logs");
    logs.Size = 60;
    Item stones = Piece("stones");
    stones.Size = 60;
    Server->Push(Full({logs, stones}));
    const std::vector<const ItemData*> heavy{bag->FindItem("logs"), bag->FindItem("stones")};
    // While nothing is followed, PutIn is open to anything. A loaded warehouse and a refusal by
    // its own room must both be certain first, or the last check would pass without proving the
    // exception.
    ASSERT_NE(bag->TrackingInventory().State, Tarvish::Inventory::InventoryState::Invalid);
    ASSERT_FALSE(bag->TrackingInventory().CanPutIn(heavy)) << "a container of this room would refuse them";
    EXPECT_TRUE(Useable::CheckEnableUseType(heavy, UseType::PutIn));
}

TEST(InventoryAccess, TakenCountsLapse) {
    const Messages::InventoryAccess access{.TakenCounts = OrderedMap<std::string, int>{{"me", 3}},
                                           .TakenCountsValidUntil = 100.0};
    // The limit itself still counts: at 100 the 3 taken are valid, at 101 they have lapsed to 0.
    // Someone without an entry has taken 0, even while the counts are valid.
    EXPECT_EQ(InventoryAccessExtension::GetTakenCount(access, "me", 100), 3);
    EXPECT_EQ(InventoryAccessExtension::GetTakenCount(access, "me", 101), 0);
    EXPECT_EQ(InventoryAccessExtension::GetTakenCount(access, "you", 50), 0);
    // The setters give back a changed record and leave the constant one alone. It starts without
    // any friends or clan counts, so each setter also has to create the map it writes to.
    const auto changed =
        InventoryAccessExtension::SetFriendAccessCount(access, Shared::Player::FriendType::BestFriend, 4);
    EXPECT_EQ(changed.Friends->at(Shared::Player::FriendType::BestFriend), 4);
    EXPECT_EQ(InventoryAccessExtension::SetClanRoleAccessCount(access, 2, 1).ClanMembers->at(2), 1);
}

} // namespace
} // namespace Tarvish
