// The game asks a local island only what it answers: what only an online server answers is neither asked for as the
// game lands nor by the controls that a local island offers, so nothing waits for an answer that never comes. The local
// server logs a request from its host's own client that it has no answer to, which fails these tests.
#include "engine/scene/Frame.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connection.h"
#include "support/client/IslandSession.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Unanswered = IslandSession;

/// Runs the frames in which an unanswered request would time out, and gives what the alarm said of it.
std::string WaitOutTheReplyTime() {
    std::string told;
    for (double passed = 0; passed < Network::Connection::ReplySeconds + 2; passed += 0.1) {
        Frame::Step(0.1);
        for (const UILabel* label : UIManager::Alarm()->GetNode()->GetAllInChildren<UILabel>())
            if (label->GetText().find("did not answer") != std::string::npos) told = label->GetText();
    }
    return told;
}

TEST_F(Unanswered, OnALocalIslandNothingTellsOfAnUnansweredRequest) {
    Land();
    EXPECT_EQ(WaitOutTheReplyTime(), "");
}

TEST_F(Unanswered, ControlsOfALocalIslandAskOnlyWhatItAnswers) {
    Land();
    // A new character has clothes in the bag, which the bag's order is of.
    ASSERT_FALSE(InventorySystem::Instance()->PlayerItemList().empty());
    const struct {
        const char* Control;
        std::function<bool()> Use;
    } cases[] = {
        {"the worn equipment preset chosen again",
         [] {
             auto done = std::make_shared<bool>(false);
             EquipSystem::Instance()->ChangePreset(Shared::Item::EquipSlotType::Slot1,
                                                   {Forever(), [done] { *done = true; }});
             return *done;
         }},
        {"no title chosen, the only one offline",
         [] {
             StatisticsSystem::Instance()->SelectTitle("");
             return true;
         }},
        {"no flag chosen, the only one offline",
         [] {
             EquipSystem::AttachAccessory("");
             return true;
         }},
        {"the bag sorted",
         [] {
             InventorySystem::Instance()->SendItemLocationInfo(&InventorySystem::Instance()->PlayerInventory());
             return true;
         }},
    };
    for (const auto& use : cases) {
        SCOPED_TRACE(use.Control);
        // Done at once: nothing waits for the server.
        EXPECT_TRUE(use.Use());
        EXPECT_EQ(WaitOutTheReplyTime(), "");
    }
}

} // namespace
} // namespace Tarvish::Testing
