#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/skills/SkillSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/players/Revival.h"
#include "support/client/BagScreen.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the bag sends when something is used; nothing reaches a server.
class SentUses final : public Network::IConnectionHook {
public:
    SentUses() { Connections::Frontend().AddHook(this); }
    ~SentUses() { Connections::Frontend().RemoveHook(this); }

    std::vector<std::string> Used;
    std::vector<std::vector<std::string>> Rewards;

private:
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* use = msg.As<Messages::UseItem>()) Used.push_back(use->ItemId);
        if (const auto* rewards = msg.As<Messages::SetResurrectionRewards>()) Rewards.push_back(rewards->ItemIds);
        return true;
    }
};

/// The bag screen over a skill reset ticket and two plain items, without a session.
class BagUse : public testing::Test {
protected:
    void SetUp() override {
        OpenBagOf({{"ticket", "skill_reset_ticket"}, {"a", "plank"}, {"b", "plank"}});
        RunFrames(3);
    }
    static InventoryContainerBase& Container() { return *UIManager::Inventory()->Container(); }
    static const ItemData& Item(const char* id) { return *InventorySystem::Instance()->FindItem(id); }
    static std::string BoxText() {
        std::string text;
        for (const UILabel* label : UIManager::GetMessageBox()->GetNode()->GetAllInChildren<UILabel>())
            text += label->GetText() + "\n";
        return text;
    }

    SentUses sent;
};

// The ticket shows the points left now and the whole sum after, and is used only once the player agrees.
TEST_F(BagUse, TheSkillResetTicketShowsThePointsAndAsksFirst) {
    auto skills = SkillSystem::Instance();
    skills->RemainSkillPoint = 3;
    skills->SkillPoint = 10;
    Container().ItemAction(UseType::Ticket, {&Item("ticket")});
    RunFrames(2);
    MessageBox& box = *UIManager::GetMessageBox();
    ASSERT_TRUE(box.IsShow());
    EXPECT_THAT(BoxText(), HasSubstr("<em>3</em> / 10"));
    EXPECT_THAT(BoxText(), HasSubstr("<em>10</em> / 10"));
    EXPECT_THAT(sent.Used, IsEmpty());

    box.ClickCancelButton();
    RunFrames(2);
    EXPECT_THAT(sent.Used, IsEmpty());

    Container().ItemAction(UseType::Ticket, {&Item("ticket")});
    RunFrames(2);
    box.ClickOkButton();
    RunFrames(2);
    EXPECT_THAT(sent.Used, ElementsAre("ticket"));
}

TEST_F(BagUse, APlainItemIsUsedAtOnce) {
    Container().ItemAction(UseType::Use, {&Item("a")});
    RunFrames(2);
    EXPECT_THAT(sent.Used, ElementsAre("a"));
}

// On a dead player's bag the chosen items become the rescuer's reward, and the screens close.
TEST_F(BagUse, ResurrectionRewardsSendEveryChosenItem) {
    Container().ItemAction(UseType::ResurrectionRewards, {&Item("a"), &Item("b")});
    RunFrames(2);
    ASSERT_THAT(sent.Rewards, ElementsAre(ElementsAre("a", "b")));
    EXPECT_FALSE(UIManager::Inventory()->IsOpened());
}

} // namespace
} // namespace Tarvish::Testing
