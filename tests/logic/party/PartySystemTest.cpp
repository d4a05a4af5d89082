/*
 * Feeds party records and member statuses to the party system and checks the state, events and
 * invitation rights that follow. A whole party record sets the membership, with the leader as
 * member 0 and the listed members after it; single statuses then arrive through a connection and
 * change the life and online state of members already there. The tests count raised events with
 * local counters, so the listeners have to be added before the records are handed over.
 */
#include "logic/party/PartySystem.h"
#include "app/GameManager.h"
#include "logic/party/Member.h"
#include "net/Connections.h"
#include "net/messages/social/Party.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

// ExpiresAt lies so far ahead that the status stays online unless a test lowers it.
Messages::PartierStatus Status(std::string id, float life = 50) {
    return {.EntityId = std::move(id), .Health = {life, 100}, .Energy = {10, 100}, .IsOnline = true, .ExpiresAt = 1e12};
}

// The flag beside each member tells whether that player has accepted; false marks one who is only
// invited. The leader is passed apart from the list.
Messages::Party PartyOf(std::string leader, std::vector<std::pair<Messages::PartierStatus, bool>> members) {
    return {.Info = Messages::PartyInfo{.LeaderRadioId = {"Lead", 1},
                                        .LeaderStatus = Status(std::move(leader)),
                                        .MemberStatus = std::move(members)}};
}

// The fixture shares its name with the message, which is why the tests write Messages::Party in
// full.
class Party : public GameSession {
protected:
    PartySystem& System() { return *PartySystem::Instance(); }
};

TEST_F(Party, AnInvitationIsAnnouncedOnceAndAcceptingJoinsTheParty) {
    LogIn();
    int invited = 0, updated = 0, leaders = 0;
    System().Invited.Add(this, [&] { ++invited; });
    System().MembersUpdated.Add(this, [&] { ++updated; });
    System().LeaderChanged.Add(this, [&] { ++leaders; });
    const auto invitation = PartyOf("boss", {{Status(GameManager::PlayerId), false}, {Status("mate"), true}});
    System().OnParty(invitation);
    // The same record a second time updates the members again but does not announce the invitation
    // again.
    System().OnParty(invitation);
    EXPECT_EQ(invited, 1);
    EXPECT_EQ(updated, 2);
    EXPECT_TRUE(System().IsInvited);
    EXPECT_FALSE(System().IsAcceptedInParty);
    EXPECT_EQ(System().GetMember(0)->EntityId, "boss");
    EXPECT_FALSE(System().IsInParty("mate")) << "An invitee has no allies yet";
    // The leader's information has not come from the gateway, so each record counts as a change of leader.
    EXPECT_EQ(leaders, 2);

    System().OnParty(PartyOf("boss", {{Status(GameManager::PlayerId), true}, {Status("mate"), true}}));
    EXPECT_FALSE(System().IsInvited);
    EXPECT_TRUE(System().IsInParty("mate"));
    EXPECT_FALSE(System().CanInvite("stranger")) << "Only the leader invites into a party";

    // A record without Info means that the player is in no party, which also gives back the right
    // to invite.
    System().OnParty(Messages::Party{});
    EXPECT_TRUE(System().NotInParty());
    EXPECT_TRUE(System().CanInvite("stranger"));
}

TEST_F(Party, AMadeUpPartyInvitesOrHoldsThePlayerBehindATestLeader) {
    LogIn();
    int invited = 0;
    System().Invited.Add(this, [&] { ++invited; });
    // The first flag makes or removes the party and the second tells whether the player has
    // accepted.
    System().TestParty(true, false);
    ASSERT_EQ(System().MemberCount(), 2);
    EXPECT_TRUE(System().GetMember(0)->IsLeader);
    EXPECT_EQ(System().GetMember(1)->EntityId, GameManager::PlayerId);
    EXPECT_TRUE(System().IsInvited);
    EXPECT_EQ(invited, 1);
    EXPECT_FALSE(System().GetMember(0)->IsOffline()) << "The test leader counts as online";

    System().TestParty(true, true);
    EXPECT_FALSE(System().IsInvited);
    EXPECT_TRUE(System().IsAcceptedInParty);
    EXPECT_FALSE(System().IsLeader());

    System().TestParty(false, true);
    EXPECT_TRUE(System().NotInParty());
    EXPECT_TRUE(System().LeaderEntityId.empty());
}

TEST_F(Party, StatusesMoveTheMembersAndTheLeaderInvitesOnlyNewPlayers) {
    LogIn();
    // The player leads here, so he is member 0 and "mate" is member 1 in the checks below.
    System().OnParty(PartyOf(GameManager::PlayerId, {{Status("mate"), true}, {Status("asked"), false}}));
    EXPECT_TRUE(System().IsLeader());
    EXPECT_FALSE(System().CanInvite("asked"));
    EXPECT_TRUE(System().CanInvite("stranger"));

    int statuses = 0;
    System().PartierStatusUpdated.Add(this, [&] { ++statuses; });
    auto hurt = Status("mate", 30);
    hurt.RegionId = "";
    Connections::Zevorazoro().Handle(hurt);
    // A status for someone outside the party still raises the event, hence two for one member's
    // change.
    Connections::Zevorazoro().Handle(Status("nobody"));
    EXPECT_EQ(statuses, 2);
    EXPECT_FLOAT_EQ(System().GetMember(1)->Life(), 0.3f);

    auto gone = Status("mate", 0);
    // With a maximum of 0 there is no ratio to take, and the member still has to read as dead.
    gone.Health = {0, 0};
    gone.IsOnline = false;
    Connections::Zevorazoro().Handle(gone);
    EXPECT_FALSE(System().GetMember(1)->IsAlive());
    EXPECT_TRUE(System().GetMember(1)->IsOffline());
    EXPECT_FALSE(System().GetMember(0)->IsOffline()) << "The local player is never offline";
    // Online holds only until the time the status gives: one that says online but has lapsed reads as offline.
    auto lapsed = Status("mate");
    lapsed.ExpiresAt = Connections::Frontend().GetPredictedServerTime() - 1;
    Connections::Zevorazoro().Handle(lapsed);
    EXPECT_TRUE(System().GetMember(1)->IsOffline());
    Connections::Zevorazoro().Handle(Status("mate"));
    EXPECT_FALSE(System().GetMember(1)->IsOffline());
    EXPECT_TRUE(System().FindMembersInRegion("").size() == 2u);

    System().InviteIntoParty("stranger");
    EXPECT_EQ(Server->Expect<Messages::InviteIntoParty>().InviteeEntityId, "stranger");
}

} // namespace
} // namespace Tarvish::Testing
