/*
 * Checks what happens when two energy warnings overlap: the later one is refused at once, while
 * the earlier keeps its popup until it is hidden. Answers are followed along two paths, the
 * callbacks that write into one shared list and the Confirm messages that reach the server, and
 * both must point at the right request.
 */
#include "logic/interaction/LowEnergyWarning.h"
#include "net/Packet.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/screens/UIManager.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using LowEnergyWarning::Result;

class LowEnergyQuestion : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        StartScreens({"popups/"});
        ASSERT_NE(UIManager::Popup(), nullptr);
    }

    Callback<void(Result)> Heard(std::string name) {
        return {this, [this, name](Result result) { _heard.emplace_back(name, result); }};
    }

    // Seq is kept apart from ReplyOf, 107 against 7 for the first warning, so an answer built from
    // the wrong field would fail the checks.
    static Network::PacketHeader WarningFor(uint32_t request) { return {.Seq = request + 100, .ReplyOf = request}; }

    std::vector<std::pair<std::string, Result>> _heard;
};

TEST_F(LowEnergyQuestion, ASecondWarningIsAnsweredNoAtOnceWhileTheFirstStaysOpenAndIsAnsweredItself) {
    LowEnergyWarning::Show(WarningFor(7), Heard("craft"));
    RunFor(0.5);
    ASSERT_TRUE(UIManager::Popup()->FindTooltip<ConfirmPopup>()->IsVisible());
    ASSERT_TRUE(_heard.empty());
    LowEnergyWarning::Show(WarningFor(8), Heard("build"));
    const auto second = Server->Expect<Messages::Confirm>();
    EXPECT_FALSE(second.Confirmation);
    EXPECT_EQ(second.Header.ReplyOf, 8u);
    // Build stands alone here and stays ahead of craft below, since the list grows in the order of
    // the answers and not of the questions.
    EXPECT_THAT(_heard, testing::ElementsAre(std::pair{std::string("build"), Result::Cancel}));
    EXPECT_TRUE(UIManager::Popup()->FindTooltip<ConfirmPopup>()->IsVisible());

    // Closing the first question answers the request that drew it, and only that one.
    LowEnergyWarning::Hide();
    RunFor(0.5);
    const auto first = Server->Expect<Messages::Confirm>();
    EXPECT_FALSE(first.Confirmation);
    EXPECT_EQ(first.Header.ReplyOf, 7u);
    EXPECT_THAT(_heard, testing::ElementsAre(std::pair{std::string("build"), Result::Cancel},
                                             std::pair{std::string("craft"), Result::Cancel}));
    // Half a second more lets a doubled Confirm turn up before the leftovers are searched.
    RunFor(0.5);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("Confirm")));
}

} // namespace
} // namespace Tarvish::Testing
