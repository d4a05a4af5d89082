/*
 * Opens each of three alliance prompts twice, first for a slot without an expiry and then for one
 * with it, and looks whether the message box shows a timer. The fixture starts the real message
 * box, and the prompts are reached as plain function pointers, so one loop serves them all.
 */
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "net/messages/clan/Clan.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanAllyInfoWidget.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Shared::Clan::AllySlotState;

class ClanAllyPromptTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        StartScreens({"messagebox/", "curtains/"});
        // The curtain belongs to the screens started just above; looked up earlier, it would not
        // be there to hide.
        UIManager::FindScript<LoadingCurtainGroup>()->SetVisible(false);
    }

    /// Whether the box's tribe summary shows a time.
    static bool ShowsTimer() {
        // A missing timer counts as one not shown. The check with an expiry is what proves that
        // the node exists under this name.
        Node* timer = UIManager::GetMessageBox()->ClanAllyInfo()->GetNode()->FindDescendant("Timer");
        return timer && timer->IsActiveSelf();
    }
};

TEST_F(ClanAllyPromptTest, AProposalWithoutAnExpiryShowsNoTimeAndOneWithItCountsDown) {
    // Expiries are set against the predicted server time, not the local clock.
    const double now = Connections::Frontend().GetPredictedServerTime();
    using Prompt = void (*)(const Messages::AllySlot&);
    const std::pair<Prompt, Messages::AllySlot> prompts[] = {
        {UI::ClanGroup::BreakAlly, {.ClanId = "c1", .IsAlly = true, .State = AllySlotState::Suggested}},
        {UI::ClanGroup::BeenSuggestedAlly, {.ClanId = "c1", .State = AllySlotState::BeenSuggested}},
        {UI::ClanGroup::BeenBreakSuggestedAlly,
         {.ClanId = "c1", .IsAlly = true, .State = AllySlotState::BeenSuggested}},
    };
    // The binding copies each pair, so the expiry set below changes the copy and leaves the table
    // as it is.
    for (auto [prompt, slot] : prompts) {
        prompt(slot);
        EXPECT_FALSE(ShowsTimer()) << "A slot that gives no expiry has no time to count down";
        // The box is hidden between the two prompts, so the timer seen next belongs to the second
        // one.
        UIManager::GetMessageBox()->Hide();

        slot.StateExpiresAt = now + 600;
        prompt(slot);
        EXPECT_TRUE(ShowsTimer());
        UIManager::GetMessageBox()->Hide();
    }
}

} // namespace
} // namespace Tarvish::Testing
