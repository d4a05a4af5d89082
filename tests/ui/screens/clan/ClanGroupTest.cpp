// The tribe screen opened on a page: a player without a tribe, whose state is known at once, lands on a page that the
// tabs offer, never on one of a member's.
#include "ui/screens/clan/ClanGroup.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/tabs/IconTabList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanMenuTabs.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvish::Testing {
namespace {

using UI::ClanMenus;

class ClanGroupTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn(ClusterMode::Online);
        StartScreens({"clan/", "messagebox/", "curtains/"});
        UIManager::FindScript<LoadingCurtainGroup>()->SetVisible(false);
        auto* me = Node::Create("Me")->Add<PlayerBehavior>();
        me->EntityId = GameManager::PlayerId;
        PlayerBehavior::SetLocalPlayer(me);
    }

    static bool Shows(const UI::ClanGroup& screen, std::string_view page) {
        const Node* node = screen.GetNode()->Find(std::string("Content/") + std::string(page));
        return node && node->IsActiveSelf();
    }
};

TEST_F(ClanGroupTest, APlayerWithoutATribeOpenedOnAMembersPageFoundsOne) {
    const struct {
        ClanMenus Asked;
        ClanMenus Shown;
        std::string_view Page;
    } cases[] = {
        {ClanMenus::Level, ClanMenus::MakeClan, "Make"},
        {ClanMenus::Members, ClanMenus::MakeClan, "Make"},
        {ClanMenus::ClanList, ClanMenus::ClanList, "List"},
    };
    for (const auto& each : cases) {
        auto& screen = *UIManager::FindScript<UI::ClanGroup>();
        screen.Open(each.Asked);
        RunFor(0.5);
        EXPECT_TRUE(screen.IsOpened());
        EXPECT_EQ(screen.SelectedMenu(), each.Shown) << EnumName(each.Asked);
        EXPECT_TRUE(Shows(screen, each.Page)) << EnumName(each.Asked);
        EXPECT_FALSE(Shows(screen, "Level")) << EnumName(each.Asked);
        screen.Close();
        RunFor(0.5);
    }
}

/// The same on a phone held upright.
class UprightClanGroupTest : public ClanGroupTest {
protected:
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        Screen::SetResolution(720, 1280);
        ClanGroupTest::SetUp();
    }
    void TearDown() override {
        ClanGroupTest::TearDown();
        Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    }
};

// Upright the bar of a member's six tabs lies across the top of the screen and shows every tab whole, with no mark
// over the last one that the bar scrolls on.
TEST_F(UprightClanGroupTest, AMembersTabsAllShowWholeAcrossTheTop) {
    auto& screen = *UIManager::FindScript<UI::ClanGroup>();
    screen.Open(ClanMenus::ClanList);
    RunFor(0.5);
    Node& bar = *screen.GetNode()->Find("Content/Tabs");
    bar.Get<UI::ClanMenuTabs>()->Set(UI::ClanGroup::MenusFor(true));
    RunFor(0.5);
    const auto& tabs = *bar.Get<IconTabList>();
    ASSERT_EQ(tabs.Count(), 6);
    const Box2 view = bar.Find("View")->Get<UIRect>()->BoxIn(&bar);
    EXPECT_GT(view.Size().x, view.Size().y) << "the bar lies";
    for (int index = 0; index < tabs.Count(); ++index) {
        const Box2 tab = tabs.Get(index)->Widget()->BoxIn(&bar);
        EXPECT_GE(tab.Min.x, view.Min.x - 0.5f) << "tab " << index;
        EXPECT_LE(tab.Max.x, view.Max.x + 0.5f) << "tab " << index << " is cut at the bar's right end";
    }
    EXPECT_FALSE(bar.Find("Ends/After")->IsActiveSelf()) << "a mark that the bar scrolls on";
}

} // namespace
} // namespace Tarvish::Testing
