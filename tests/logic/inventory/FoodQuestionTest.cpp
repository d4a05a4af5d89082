/*
 * Checks the question asked before food overrides a status effect: Escape closes it without a
 * request, and Space confirms it with a UseItem that carries Accept.
 */
#include "data/util/Loader.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Inventory.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using namespace Messages;

class FoodQuestion : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        StartScreens({"messagebox/", "curtains/"});
        UIManager::FindScript<LoadingCurtainGroup>()->SetVisible(false);
        // The stew has to be in the bag first, because the server's question names it only by its
        // id.
        Server->Push(Messages::Inventory{.EntityId = "player",
                                         .InventoryItems = {.EntityId = "player", .Items = {{.Id = "stew"}}},
                                         .InventoryInfos = {.EntityId = "player", .MaxSize = 10}});
    }
};

TEST_F(FoodQuestion, OnlyAConfirmedOverrideEatsTheFoodAgain) {
    Server->Push(AskEatFoodOverrideStatusEffect{.ItemId = "stew"});
    MessageBox& box = *UIManager::GetMessageBox();
    RunFor(0.5);
    EXPECT_TRUE(box.IsShow());
    Strike(KeyCode::Escape);
    RunFor(0.5);
    EXPECT_FALSE(box.IsShow());
    // The refused round must leave no UseItem behind, or the Expect further down could pick that
    // one up and pass for the wrong reason.
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("UseItem")));

    Server->Push(AskEatFoodOverrideStatusEffect{.ItemId = "stew"});
    RunFor(0.5);
    Strike(KeyCode::Space);
    const auto eaten = Server->Expect<UseItem>();
    EXPECT_EQ(eaten.ItemId, "stew");
    // Accept is what tells this request from a first try at eating, which goes out without it.
    EXPECT_TRUE(eaten.Accept);
}

} // namespace
} // namespace Tarvish::Testing
