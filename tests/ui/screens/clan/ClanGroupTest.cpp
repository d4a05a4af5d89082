// The tribe screen opened on a page: a player without a tribe, whose state is known at once, lands on a page that the
// tabs offer, never on one of a member's.
#include "ui/screens/clan/ClanGroup.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/scene/Node.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace Tarvish::Testing
