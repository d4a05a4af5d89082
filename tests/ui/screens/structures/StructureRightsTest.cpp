/*
 * Checks how a structure's access record is read, edited and put into words, for a player's estate
 * and for a clan's. The owner type decides which audience a numbered row stands for, and in a clan
 * the grades of the roles decide the order of the rows. Permissions and inventory limits sit in
 * separate parts of the same message, so an edit of one row has to reach both. The values are
 * built here, without a screen or a server.
 */
#include "logic/clan/Clan.h"
#include "logic/estates/EstateInfo.h"
#include "ui/screens/structures/ArtifactInfoManageRights.h"
#include "ui/screens/structures/ArtifactInfoRights.h"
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

Logic::Estate::EstateInfo TribeEstate() {
    Logic::Estate::EstateInfo estate("estate-2");
    estate.License.EstateId = "estate-2";
    estate.License.Type = Shared::Estate::OwnerType::ClanEstate;
    estate.License.OwnerId = "clan-1";
    return estate;
}

/// A founder above two plain roles, listed by grade: the founder's first.
Logic::Clan::Clan Tribe() {
    using Shared::Clan::UserType;
    Logic::Clan::ClanJson json{.Id = "clan-1", .Name = "Gulls"};
    // The roles go in as 7, 0, 5, out of grade order, so that rows counted by insertion would fail
    // the tests: by grade the order is 0, 5, 7.
    json.RoleInfos = OrderedMap<int, Logic::Clan::RoleInfo>{
        {7, {.Id = 7, .Grade = 2, .UserType = UserType::Normal, .Name = "Crew"}},
        {0, {.Id = 0, .Grade = 0, .UserType = UserType::Root, .Name = "Chief"}},
        {5, {.Id = 5, .Grade = 1, .UserType = UserType::Normal, .Name = "<b>Mate</b>"}}};
    Logic::Clan::Clan clan;
    clan.Set(json, true);
    return clan;
}

} // namespace

TEST(ArtifactInfoRights, AVisitorsTakeLimitWaitsForTheirKindOfFriendship) {
    auto estate = PlayerEstate();
    estate.License.OwnerId = "owner-1";
    const Messages::ArtifactAccess access{
        .InventoryAccess = Messages::InventoryAccess{
            .Others = 1, .Friends = OrderedMap<FriendType, int>{{FriendType::BestFriend, 5}}}};
    // The friendship is still unknown, so there is no number at all. Falling back to Others would
    // show a best friend 1 first and then 5.
    EXPECT_EQ(ArtifactInfoRights::ViewerLimit(access, estate, std::nullopt), std::nullopt)
        << "a friend is not shown the outsiders' limit while the kind is asked";
    EXPECT_EQ(ArtifactInfoRights::ViewerLimit(access, estate, FriendType::Invalid), 1) << "no friend";
    EXPECT_EQ(ArtifactInfoRights::ViewerLimit(access, estate, FriendType::BestFriend), 5);
    EXPECT_EQ(ArtifactInfoRights::ViewerLimit(access, estate, FriendType::JustFriend), 0) << "no entry lets none out";
}

TEST(ArtifactInfoManageRights, ATribesRowsSkipItsFounderBeforeTheOthersRow) {
    const auto estate = TribeEstate();
    const auto clan = Tribe();
    Messages::ArtifactAccess access{.InventoryAccess = Messages::InventoryAccess{.Others = 0}};
    // Rows count from 0 over the roles by grade without the founder, and then the others: 0 is
    // role 5, 1 is role 7, 2 is the others. Row 3 lies past the end and is ignored; written to the
    // others it would leave them false with a limit of 9.
    ArtifactInfoManageRights::Apply(access, estate, 0, true, 3, &clan);
    ArtifactInfoManageRights::Apply(access, estate, 1, true, -1, &clan);
    ArtifactInfoManageRights::Apply(access, estate, 2, true, 2, &clan);
    ArtifactInfoManageRights::Apply(access, estate, 3, false, 9, &clan);
    ASSERT_TRUE(access.ClanMembers);
    EXPECT_EQ(access.ClanMembers->size(), 2u) << "no row of the founder's";
    EXPECT_TRUE(access.ClanMembers->at(5)) << "the mate, by grade the first row";
    EXPECT_TRUE(access.ClanMembers->at(7));
    EXPECT_TRUE(access.Others);
    ASSERT_TRUE(access.InventoryAccess->ClanMembers);
    EXPECT_EQ(access.InventoryAccess->ClanMembers->at(5), 3);
    EXPECT_EQ(access.InventoryAccess->Others, 2);

    // Before the tribe is known its estate has only the others' row.
    Messages::ArtifactAccess unknown;
    ArtifactInfoManageRights::Apply(unknown, estate, 0, true, {}, nullptr);
    EXPECT_TRUE(unknown.Others);
    EXPECT_FALSE(unknown.ClanMembers);
}

TEST(ArtifactInfoRights, NamesTheTribesRolesThatMayUseIt) {
    const auto clan = Tribe();
    // Roles 0 and 5 are allowed and known, 9 is allowed but not in the clan, and 7 is known but
    // set to false, which keeps Crew out of the sentence.
    const Messages::ArtifactAccess access{.ClanMembers =
                                              OrderedMap<int, bool>{{0, true}, {5, true}, {9, true}, {7, false}}};
    const std::string sentence = ArtifactInfoRights::PermissionSentence(access, false, &clan);
    EXPECT_NE(sentence.find("Chief <em>[icon=crown]</em>"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("Mate"), std::string::npos) << sentence;
    EXPECT_EQ(sentence.find("<b>"), std::string::npos) << "a role's name carries no markup: " << sentence;
    EXPECT_NE(sentence.find("9"), std::string::npos) << "a role the tribe no longer has, by its number";
    EXPECT_EQ(sentence.find("Crew"), std::string::npos);
    EXPECT_EQ(ArtifactInfoRights::PermissionSentence(access, false, nullptr),
              ArtifactInfoRights::PermissionSentence({}, false, nullptr))
        << "without the tribe no role is named";
}

TEST(ArtifactInventoryAccessWidget, StepsThroughTheLimitsAndWraps) {
    struct Case {
        int From, Previous, Next;
    };
    // The stops run 0, 1, 10, 30, -1 and round to 0 again. A value between two stops moves to its
    // neighbours, so 5 goes to 1 or 10; 100 and -5 both go back to 30 and on to -1.
    for (const Case step : {Case{30, 10, -1}, Case{-1, 30, 0}, Case{0, -1, 1}, Case{5, 1, 10}, Case{1, 0, 10},
                            Case{100, 30, -1}, Case{-5, 30, -1}}) {
        EXPECT_EQ(ArtifactInventoryAccessWidget::Previous(step.From), step.Previous) << "from " << step.From;
        EXPECT_EQ(ArtifactInventoryAccessWidget::Next(step.From), step.Next) << "from " << step.From;
    }
}

TEST(ArtifactInfoManageRights, WritesEachRowIntoItsAudience) {
    const auto estate = PlayerEstate();
    Messages::ArtifactAccess access{.InventoryAccess = Messages::InventoryAccess{.Others = 0}};
    // For a player's estate row 0 is the best friends and row 2 the others. Row 3 does not exist,
    // so its 30 must not replace the 1. Row 1 is never applied, and JustFriend must gain no entry
    // from the edits of other rows.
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
    // The permission is granted but the limit of 5 is dropped: Apply writes limits only into an
    // InventoryAccess that is already there and does not create one.
    ArtifactInfoManageRights::Apply(access, estate, 2, true, 5);
    EXPECT_TRUE(access.Others);
    EXPECT_FALSE(access.InventoryAccess);
}

} // namespace Tarvish::Testing
