// A local island leaves unanswered what only an online server answers. What the game asks for by itself as it lands
// gives up quietly then: the player is never told that the server did not answer.
#include "engine/scene/Frame.h"
#include "net/Connection.h"
#include "support/client/IslandSession.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Unanswered = IslandSession;

TEST_F(Unanswered, OnALocalIslandNothingTellsOfAnUnansweredRequest) {
    Land();
    std::string told;
    for (double passed = 0; passed < Network::Connection::ReplySeconds + 2; passed += 0.1) {
        Frame::Step(0.1);
        for (const UILabel* label : UIManager::Alarm()->GetNode()->GetAllInChildren<UILabel>())
            if (label->GetText().find("did not answer") != std::string::npos) told = label->GetText();
    }
    EXPECT_EQ(told, "");
}

} // namespace
} // namespace Tarvish::Testing
