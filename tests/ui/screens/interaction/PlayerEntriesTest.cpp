// The ring's entries about another player act on players alone, and an invitation goes only to whom the party could
// still take in.
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/party/PartySystem.h"
#include "net/messages/social/Party.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

// The id is the only part that differs between statuses; health, energy and online state stay the
// same, so only the party's own record can set one figure apart from another.
Messages::PartierStatus Status(std::string id) {
    return {.EntityId = std::move(id), .Health = {50, 100}, .Energy = {10, 100}, .IsOnline = true, .ExpiresAt = 1e12};
}

// A figure counts as a player through its PlayerBehavior, and its EntityId is what the party's
// statuses are matched with. The node's name plays no part in that.
Node* Figure(const char* name, std::string entityId) {
    auto* figure = Node::Create(name)->Add<PlayerBehavior>();
    figure->EntityId = std::move(entityId);
    return figure->GetNode();
}

} // namespace

TEST_F(GameSession, TheRingInvitesOnlyAPlayerWhomThePartyCouldStillTakeIn) {
    LogIn(ClusterMode::Online);
    StartScreens({"interaction/"});
    RunFor(0.1);
    // The local player leads a party of one mate and has asked another.
    PartySystem::Instance()->OnParty(Messages::Party{
        .Info = Messages::PartyInfo{.LeaderRadioId = {"Lead", 1},
                                    .LeaderStatus = Status(GameManager::PlayerId),
                                    .MemberStatus = {{Status("mate"), true}, {Status("asked"), false}}}});
    // Unlike the figures, the rock gets no PlayerBehavior, so it has no entity id to invite.
    Node* rock = Node::Create("Rock");

    const auto invite =
        InteractionSystem::Instance()->GetInteractionHandler(InteractionMenuData(Interaction::InviteIntoParty));
    // One target for each case: "mate" is listed with true, "asked" with false, the rock is no
    // player, and "hana" is in no list.
    for (Node* target : {Figure("Mate", "mate"), Figure("Asked", "asked"), rock, Figure("Hana", "hana")}) {
        InteractionObject object(target);
        invite(&object);
    }
    EXPECT_EQ(Server->Expect<Messages::InviteIntoParty>().InviteeEntityId, "hana")
        << "the mate, the one asked and the rock are not invited";
    // The extra time lets a late second invitation arrive, which the check of the first one would
    // not notice.
    RunFor(0.1);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("InviteIntoParty")));
}

} // namespace Tarvish::Testing
