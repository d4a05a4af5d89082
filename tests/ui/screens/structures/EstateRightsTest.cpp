/*
 * Opens the estate rights screen on a set of licences and checks when it refuses to open and how
 * it keeps edits. One page serves the tabs in turn, so an edit has to move from the page into the
 * working rights before another tab is loaded. The tests edit through the page, change tabs by
 * call or by click, then compare the page with the working rights.
 */
#include "logic/estates/EstateSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/structures/AccessRightsManageGroup.h"
#include "ui/screens/structures/AccessRightsPage.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

using AccessRights = Shared::Estate::AccessRights;
using OwnerType = Shared::Estate::OwnerType;

TEST(AccessRightsManageGroup, WithoutTheEstatesLicenceItStaysClosedAndSaysSo) {
    Display display;
    StartScreens({"structures/"});
    auto& screen = *UIManager::FindScript<AccessRightsManageGroup>();
    Messages::EstateLicenses licenses;
    licenses.UrbanEstate = Messages::EstateLicense{.EstateId = "urban", .Type = OwnerType::Player, .OwnerId = "me"};
    // The last argument is the tab to open on.
    screen.OpenOn(licenses, OwnerType::Player, {}, {}, 2);
    ASSERT_TRUE(screen.IsOpened());
    EXPECT_EQ(screen.SelectedTab(), 2);
    screen.Close();

    // No personal estate: it must not open on the urban estate of the last time, and write there on closing.
    bool failed = false;
    // The licences hold an urban estate and no personal one. The failure callback runs within the
    // call, as the flag is checked without a frame passing.
    screen.OpenOn(licenses, OwnerType::PersonalPlayer, {}, {&Sandbox::Current(), [&] { failed = true; }}, 0);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(screen.IsOpened());
    // The refusal holds without a callback too.
    screen.OpenOn(licenses, OwnerType::PersonalPlayer, {}, {}, 0);
    EXPECT_FALSE(screen.IsOpened());
}

TEST(AccessRightsManageGroup, KeepsEachTabsChangeUntilItCloses) {
    Display display;
    StartScreens({"structures/"});
    auto& screen = *UIManager::FindScript<AccessRightsManageGroup>();
    Messages::EstateLicenses licenses;
    licenses.UrbanEstate = Messages::EstateLicense{.EstateId = "urban", .Type = OwnerType::Player, .OwnerId = "me"};
    screen.OpenOn(licenses, OwnerType::Player, {}, {}, 0);
    ASSERT_EQ(screen.TabCount(), 3);
    screen.Page().ToggleRight(AccessRights::Enter);
    // Changing tabs stores what was toggled on the page being left; coming back loads it again.
    screen.SelectTab(2);
    screen.Page().ToggleRight(AccessRights::Take);
    screen.SelectTab(0);
    // Just Enter: the Take toggled on tab 2 must not stay on the shared page.
    EXPECT_EQ(screen.Page().Rights, AccessRights::Enter);
    ASSERT_TRUE(screen.WorkingRights().ForFriends);
    EXPECT_EQ(screen.WorkingRights().ForFriends->at(Shared::Player::FriendType::BestFriend), AccessRights::Enter);
    EXPECT_EQ(screen.WorkingRights().ForOthers, AccessRights::Take);
}

TEST(AccessRightsManageGroup, AClickOnTheTabInViewKeepsWhatWasChangedOnIt) {
    Display display;
    StartScreens({"structures/"});
    auto& screen = *UIManager::FindScript<AccessRightsManageGroup>();
    Messages::EstateLicenses licenses;
    licenses.UrbanEstate = Messages::EstateLicense{.EstateId = "urban", .Type = OwnerType::Player, .OwnerId = "me"};
    screen.OpenOn(licenses, OwnerType::Player, {}, {}, 0);
    display.Skip(0.5);
    ASSERT_NE(screen.TabNode(2), nullptr);
    // The trip to tab 2 and back proves that clicks reach the tabs. Without it, a last click that
    // missed would leave the page alone and the test would pass for nothing.
    Click(*screen.TabNode(2));
    display.Skip(0.2);
    ASSERT_EQ(screen.SelectedTab(), 2) << "the click reaches the tab";
    Click(*screen.TabNode(0));
    display.Skip(0.2);
    ASSERT_EQ(screen.SelectedTab(), 0);
    screen.Page().ToggleRight(AccessRights::Enter);
    // Loading the tab again before storing its page would lose the Enter just toggled.
    Click(*screen.TabNode(0));
    display.Skip(0.2);
    EXPECT_EQ(screen.Page().Rights, AccessRights::Enter);
    ASSERT_TRUE(screen.WorkingRights().ForFriends);
    EXPECT_EQ(screen.WorkingRights().ForFriends->at(Shared::Player::FriendType::BestFriend), AccessRights::Enter);
}

} // namespace Tarvish::Testing
