/*
 * Takes one garment through a whole round in a live island session: found on the market, bought,
 * worn, kept across a trip to the title scene, and taken off again. Requests go out through
 * Connections::Frontend or EquipSystem, and RunUntil then runs the session until the effect can be
 * seen. The steps build on each other, so the waits and lookups that later lines depend on are
 * ASSERTs.
 */
#include "app/GameManager.h"
#include "engine/audio/Audio.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/market/Market.h"
#include "net/messages/session/Replies.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Shared::Item::EquipSlotType;

class IslandBag : public Testing::IslandSession {
protected:
    /// The first piece of clothing that the island's market offers.
    Messages::Product FindClothes() {
        std::optional<Messages::Product> found;
        Connections::Frontend()
            .Send(Messages::SearchProducts{.Category = "clothing"})
            .On<Messages::Products>(this, [&](const Messages::Products& products) {
                for (const auto& product : products._Products) {
                    // Products without items are skipped, because the test reads Items.front() of
                    // the result. The copy in found outlives the message.
                    if (!product.Items.empty() && !found) found = product;
                }
            });
        EXPECT_TRUE(RunUntil([&] { return found.has_value(); }));
        // A wait that ran out only records a failure above; value() then throws on the empty
        // optional, which ends the test.
        return found.value();
    }

    static const ItemData* Held(const std::string& prototype) {
        for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
            if (item->PrototypeId == prototype) return item.get();
        }
        return nullptr;
    }

    // Compares ids, not prototypes, so a second garment of the same kind is not mistaken for this
    // one. Without a preset nothing counts as worn.
    static bool Worn(const ItemData& item) {
        const auto* preset = EquipSystem::Instance()->GetEquipPreset(EquipSystem::Instance()->CurrentEquipPreset);
        if (!preset) return false;
        return std::ranges::any_of(preset->SlotItems, [&](const auto& slot) { return slot.second == item.Id; });
    }
};

TEST_F(IslandBag, ClothesTakenFromTheMarketAndWornAreInTheBagAndOnThePlayerAfterAReturn) {
    Land();
    auto& bag = *InventorySystem::Instance();
    EXPECT_EQ(bag.PlayerInventory().State, Inventory::InventoryState::Loaded);
    EXPECT_NE(EquipSystem::Instance()->CurrentEquipPreset, EquipSlotType::Invalid);

    const Messages::Product product = FindClothes();
    const std::string prototype = product.Items.front().Prototype;
    std::vector<std::string> added;
    // Listening starts before the purchase, so that the addition it causes is heard.
    bag.ItemAdded.Add(this, [&](const ItemData& item) { added.push_back(item.PrototypeId); });
    bool bought = false;
    Connections::Frontend().Send(Messages::BuyProduct{.ProductId = product.Id}).On<Messages::OK>(this, [&] {
        bought = true;
    });
    ASSERT_TRUE(RunUntil([&] { return bought; }));
    const ItemData* clothes = Held(prototype);
    ASSERT_NE(clothes, nullptr);
    EXPECT_TRUE(clothes->IsNew);
    EXPECT_THAT(added, testing::ElementsAre(prototype));
    RunFor(2);
    EXPECT_TRUE(Named("LastItem").IsActive());
    Look("last_added_item");
    EXPECT_FALSE(clothes->IsEquipments);
    ASSERT_NE(clothes->GetStringAttribute("slot"), nullptr);

    std::vector<std::string> heard;
    Audio::Posted().Add(&Sandbox::Current(), [&](std::string_view event) { heard.emplace_back(event); });
    int requested = 0;
    EquipSystem::Instance()->EquipRequested.Add(this, [&] { ++requested; });
    EquipSystem::Instance()->EquipItem(clothes);
    EXPECT_EQ(requested, 1);
    // Looks the item up afresh on each pass instead of relying on the pointer taken before the
    // request.
    ASSERT_TRUE(RunUntil([&] { return Held(prototype)->IsEquipments; }));
    EXPECT_TRUE(Worn(*Held(prototype)));
    EXPECT_THAT(heard, testing::Contains("ui_menu_equip_item_equip_on"));
    Audio::Posted().RemoveAll(&Sandbox::Current());
    // The id is copied out, since it must find this same item after the scene change, when the old
    // pointer may no longer hold.
    const std::string id = Held(prototype)->Id;

    GameManager::Instance()->MoveToTitle();
    AwaitScene("Title");
    RunFor(1);
    Land();
    const ItemData* again = InventorySystem::Instance()->FindItem(id);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsEquipments);
    EXPECT_FALSE(again->IsNew);
    EXPECT_TRUE(Worn(*again));
    Look("worn_market_clothes");

    // Taking it off shows in the bag too.
    EquipSystem::Instance()->EquipItem(again);
    // EquipItem works as a toggle: called for a garment already worn, it takes it off.
    ASSERT_TRUE(RunUntil([&] { return !InventorySystem::Instance()->FindItem(id)->IsEquipments; }));
}

} // namespace
} // namespace Tarvish
