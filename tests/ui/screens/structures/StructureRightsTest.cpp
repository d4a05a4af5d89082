#include "logic/estates/EstateInfo.h"
#include "ui/screens/structures/ArtifactInfoManageRights.h"
#include "ui/screens/structures/ArtifactInventoryAccessWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

namespace {

using FriendType = Shared::Player::FriendType;

Logic::Estate::EstateInfo PlayerEstate() {
    Logic::Estate::EstateInfo estate("estate-1");
    estate.License.EstateId = "estate-1";
    estate.License.Type = Shared::Estate::OwnerType::Player;
    return estate;
}

} // namespace

TEST(ArtifactInventoryAccessWidget, StepsThroughTheLimitsAndWraps) {
    struct Case {
        int From, Previous, Next;
    };
    for (const Case step : {Case{30, 10, -1}, Case{-1, 30, 0}, Case{0, -1, 1}, Case{5, 1, 10}, Case{1, 0, 10},
                            Case{100, 30, -1}, Case{-5, 30, -1}}) {
        EXPECT_EQ(ArtifactInventoryAccessWidget::Previous(step.From), step.Previous) << "from " << step.From;
        EXPECT_EQ(ArtifactInventoryAccessWidget::Next(step.From), step.Next) << "from " << step.From;
    }
}

TEST(ArtifactInfoManageRights, WritesEachRowIntoItsAudience) {
    const auto estate = PlayerEstate();
    Messages::ArtifactAccess access{.InventoryAccess = Messages::InventoryAccess{.Others = 0}};
    ArtifactInfoManageRights::Apply(access, estate, 0, true, 10);
    ArtifactInfoManageRights::Apply(access, estate, 2, true, 1);
    ArtifactInfoManageRights::Apply(access, estate, 3, true, 30);
    ASSERT_TRUE(access.Friends);
    EXPECT_TRUE(access.Friends->at(FriendType::BestFriend));
    EXPECT_FALSE(access.Friends->contains(FriendType::JustFriend));
    EXPECT_TRUE(access.Others);
    EXPECT_EQ(access.InventoryAccess->Others, 1);
    ASSERT_TRUE(access.InventoryAccess->Friends);
    EXPECT_EQ(access.InventoryAccess->Friends->at(FriendType::BestFriend), 10);
}

TEST(ArtifactInfoManageRights, LeavesTheLimitsOfAStructureWithoutThem) {
    const auto estate = PlayerEstate();
    Messages::ArtifactAccess access;
    ArtifactInfoManageRights::Apply(access, estate, 2, true, 5);
    EXPECT_TRUE(access.Others);
    EXPECT_FALSE(access.InventoryAccess);
}

} // namespace Tarvish::Testing
