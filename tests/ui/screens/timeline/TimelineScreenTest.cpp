/*
 * Opens the timeline screen for estates of several owner types and checks which are refused, and
 * which title, switch and log type the others get. The fixture logs in and enables the timeline
 * menu before the screen is started. One screen serves the whole test, so each opening must
 * replace what the last one left.
 */
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/menu/MenuSystem.h"
#include "logic/menu/MenuType.h"
#include "net/messages/estates/Estate.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/timeline/TimelineLogGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using OwnerType = Shared::Estate::OwnerType;
using TimelineType = TimelineLogGroup::TimelineType;

std::string TitleOf(const TimelineLogGroup& screen) {
    std::string texts;
    // The title may be spread over several labels, so their texts are joined before they are
    // compared.
    for (const UILabel* label : screen.GetNode()->Find("Title")->GetAllInChildren<UILabel>()) texts += label->GetText();
    return texts;
}

class TimelineScreen : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        MenuSystem::Instance()->EnableMenu(MenuType::Timeline, true, false);
    }
};

TEST_F(TimelineScreen, AnEstatesHistoryOpensForTheOwnersItKnowsAndOnlyAnIslandsHasTheSwitch) {
    StartScreens({"timeline/"});
    auto& screen = *UIManager::FindScript<TimelineLogGroup>();
    const Node& push = *screen.GetNode()->FindDescendant("Push");

    // The refused types come first, while the screen has not been opened yet, so IsOpened can be
    // true only if a refusal opened it.
    for (const OwnerType refused : {OwnerType::System, OwnerType::ClanWarphole}) {
        EXPECT_FALSE(screen.OpenForEstate({.EstateId = "refused", .Type = refused}));
        EXPECT_FALSE(screen.IsOpened()) << static_cast<int>(refused);
        EXPECT_NE(screen.LastEntityId(), "refused") << "A refused estate leaves the screen as it was";
    }

    struct Case {
        OwnerType Owner;
        const char* Title;
        bool Switch;
        TimelineType Type;
    };
    // PersonalPlayer shares its log type and switch with Player and differs in the title alone;
    // the clan's estate has a type of its own.
    for (const Case& estate : {Case{OwnerType::Player, "안정섬 사유지의 이력", true, TimelineType::Estate},
                               Case{OwnerType::ClanEstate, "부족 영토의 이력", false, TimelineType::ClanEstate},
                               Case{OwnerType::PersonalPlayer, "개인섬 사유지의 이력", true, TimelineType::Estate}}) {
        ASSERT_TRUE(screen.OpenForEstate({.EstateId = "plot", .Type = estate.Owner}));
        EXPECT_TRUE(screen.IsOpened());
        EXPECT_EQ(TitleOf(screen), L10N::T::_(estate.Title));
        EXPECT_EQ(push.IsActiveSelf(), estate.Switch) << estate.Title;
        EXPECT_EQ(screen.LastEntityId(), "plot");
        EXPECT_EQ(screen.LastType(), estate.Type);
        EXPECT_FALSE(screen.GetNode()->FindDescendant("Tabs")->IsActiveSelf()) << "Only a player's history has tabs";
        // Without this, IsOpened would still be true from this pass and prove nothing in the next.
        screen.Close();
    }
    TakeErrors();
}

} // namespace
} // namespace Tarvish::Testing
