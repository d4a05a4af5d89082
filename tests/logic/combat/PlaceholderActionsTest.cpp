// The locked buttons that stand for the actions that the weapon in hand allows, before the server lists its own.
#include "data/player/PlayerActions.h"
#include "data/util/Loader.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "support/client/GameSession.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Messages;
using Shared::Item::EquipSlotType;

class PlaceholderActions : public Testing::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Util::Loader::Load();
        LogIn(ClusterMode::Online);
    }

    /// The strike's slot while the player holds an item of these tags.
    const Yaml::PlayerAction* StrikeHolding(std::vector<Tag> tags) {
        Item held{.Id = "held", .Durability = Gauge::Constant(100, 0, 100), .Tags = std::move(tags)};
        held.Performance = {{.Id = "equip", .Strs = {{"slot", "hand"}}}};
        Server->Push(Messages::Inventory{.EntityId = "player",
                                         .InventoryItems = {.EntityId = "player", .Items = {held}},
                                         .InventoryInfos = {.EntityId = "player", .MaxSize = 20}});
        Server->Push(Equipments{.CurrentType = EquipSlotType::Slot1,
                                .Presets = {{EquipSlotType::Slot1, {.ItemSlots = {{"hand", held}}}}}});
        return CombatSystem::Instance()->GetPlaceholderAction(StrikeSlot);
    }

    static constexpr int StrikeSlot = 1;
};

TEST_F(PlaceholderActions, TheStrikeShowsTheWeaponInHand) {
    // An axe chops, and its button shows an axe, not the blade of a weapon's slash.
    const Yaml::PlayerAction* axe = StrikeHolding({{"weapon", 10}, {"axe", 10}});
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->Id, "twohand_default_a");
    EXPECT_EQ(axe->Meta.Icon, "icon_action_chop");

    const Yaml::PlayerAction* knife = StrikeHolding({{"weapon", 10}, {"knife", 10}});
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->Id, "slash");
}

} // namespace
} // namespace Tarvish
