// The player search's bottom bar as each opener meets it: a single pick hides it until a player is chosen, several
// picks show it from the start whatever the screen was opened for before, and its strip keeps the last pick in view.
// Its list shows the last thing asked for, also when what came before is answered after it.
#include "core/text/L10N.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "net/messages/social/Friends.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/search/PlayerSearchBottomBar.h"
#include "ui/screens/search/PlayerSearchGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarvish::Testing {
namespace {

class PlayerSearchPicks : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"search/"});
        Frame::Step(0.05);
    }
    static PlayerSearchGroup& Screen() { return *UIManager::FindScript<PlayerSearchGroup>(); }
    static Node& Bar() { return *Screen().GetNode()->Find("Content/Bar"); }
    static void OpenForParty(int free) {
        PlayerSearchGroup::OpenForMultiple(free, "party", {}, {}, "invite", PlayerInfoWidget::Visible::Clan);
        Frame::Step(0.05);
    }
};

TEST_F(PlayerSearchPicks, SeveralPicksShowTheBarAfterASinglePickLeftItHidden) {
    PlayerSearchGroup::OpenForPersonalSailing({});
    Frame::Step(0.05);
    EXPECT_FALSE(Bar().IsActive()) << "no confirmation before a player is chosen";
    Screen().Close();
    Frame::Step(0.05);

    OpenForParty(3);
    ASSERT_TRUE(Bar().IsActive()) << "the party's invitation could not be confirmed";
    EXPECT_TRUE(Bar().Find("Picked")->IsActive());
    EXPECT_TRUE(Bar().Find("Confirm")->Get<SelectableButton>()->IsDisabled()) << "nobody picked yet";
}

TEST_F(PlayerSearchPicks, TheStripKeepsTheLastPickInView) {
    OpenForParty(0);
    std::vector<std::string> picked;
    for (int index = 0; index < 12; ++index) picked.push_back("player" + std::to_string(index));
    Bar().Get<PlayerSearchBottomBar>()->SetPlayers(picked);
    for (int frame = 0; frame < 5; ++frame) Frame::Step(0.05);

    auto& strip = *Bar().Find("Picked/Strip")->Get<QInfiniteScrollView>();
    EXPECT_GT(strip.GetGoalNodeIndex(), 0) << "the strip stayed at its first pick";
}

TEST_F(GameSession, PlayerSearchTheFriendsAnsweredAfterTheSearchTabWasChosenAgainStayUnshown) {
    LogIn();
    StartScreens({"search/"});
    PlayerSearchGroup::OpenForMultiple(3, "party", {}, {}, "invite", PlayerInfoWidget::Visible::Clan);
    auto& screen = *UIManager::FindScript<PlayerSearchGroup>();
    screen.SelectTab(static_cast<int>(PlayerSearchGroup::Tab::Friends));
    const auto asked = Server->Expect<Messages::GetSocial>();
    screen.SelectTab(static_cast<int>(PlayerSearchGroup::Tab::Search));
    Messages::Social social;
    social.FriendEntities.insert_or_assign("friend-1", Shared::Player::FriendType{});
    Server->Reply(asked, social);
    RunFor(0.1);

    const auto* title = screen.GetNode()->Find("Content/Results/Title")->Get<UILabel>();
    EXPECT_EQ(title->GetText(), L10N::T::Format(L10N::T::_("검색 결과 {0}"), 0))
        << "the friends shown on the search tab";
    EXPECT_TRUE(screen.GetNode()->Find("Content/Results/NoData")->IsActive());
}

} // namespace
} // namespace Tarvish::Testing
