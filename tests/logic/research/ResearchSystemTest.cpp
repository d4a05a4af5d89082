#include "logic/research/ResearchSystem.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionObject.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/interaction/StatusEffects.h"
#include "net/messages/progression/Research.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class Research : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        auto* me = Node::Create("Me")->Add<PlayerBehavior>();
        me->EntityId = GameManager::PlayerId;
        me->Clan = {.EntityId = GameManager::PlayerId, .ClanId = "c1", .RoleId = 2};
        PlayerBehavior::SetLocalPlayer(me);
    }

    void AskForTheList() {
        ResearchSystem::Instance()->GetClanResearchList(
            {this, [this](const Messages::ClanResearchList& list) { Heard.push_back(list.ResearchList.size()); }});
    }

    std::vector<std::size_t> Heard;
};

// A fetch that is refused, or that no answer ends, answers every caller that waited for it once, and keeps nothing:
// the next caller asks again.
TEST_F(Research, TheTribesListAnswersItsCallersOnceWhenItFailsAndIsAskedForAgain) {
    AskForTheList();
    AskForTheList();
    Server->Reply(Server->Expect<Messages::GetClanResearch>(), Messages::Error{"GetClanResearch", "busy"});
    EXPECT_THAT(Heard, testing::ElementsAre(0, 0));
    TakeErrors();

    AskForTheList();
    Server->Expect<Messages::GetClanResearch>();
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_THAT(Heard, testing::ElementsAre(0, 0, 0)) << "a fetch that is never answered must not wait for good";

    AskForTheList();
    Server->Reply(Server->Expect<Messages::GetClanResearch>(),
                  Messages::ClanResearchList{.ResearchList = {{.ResearchId = "clan_gathering"}}});
    AskForTheList();
    Server->Deliver();
    EXPECT_THAT(Heard, testing::ElementsAre(0, 0, 0, 1, 1)) << "the answer is kept";
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetClanResearch")));
}

// A laboratory's personal offer is the answer, or no value for a refusal and for no answer in time.
TEST_F(Research, APersonalOfferIsTheAnswerOrNoneForAnyOtherReply) {
    std::vector<std::optional<std::vector<std::string>>> heard;
    const auto ask = [&] {
        ResearchSystem::GetAvailablePersonalResearch(
            {.EntityId = "lab-1", .Tile = {8, 8}},
            {this, [&](const Messages::AvailablePersonalResearch* offer) {
                 heard.push_back(offer ? std::optional(offer->AvailableResearchIds) : std::nullopt);
             }});
    };
    ask();
    const auto asked = Server->Expect<Messages::GetAvailablePersonalResearch>();
    EXPECT_EQ(asked.EntityId, "lab-1");
    EXPECT_EQ(asked.Tile, Point2(8, 8));
    Server->Reply(asked, Messages::AvailablePersonalResearch{.AvailableResearchIds = {"swift_hands"}});
    ask();
    Server->Reply(Server->Expect<Messages::GetAvailablePersonalResearch>(), Messages::Error{"", "busy"});
    TakeErrors();
    ask();
    Server->Expect<Messages::GetAvailablePersonalResearch>();
    RunFor(Network::Connection::ReplySeconds + 1);
    EXPECT_THAT(heard, testing::ElementsAre(std::vector<std::string>{"swift_hands"}, std::nullopt, std::nullopt));
}

// Touches of a laboratory while its researches are being fetched share the one request; a refusal is told to them as
// no list and kept by nobody, so the next touch asks again, and an answer is kept.
TEST_F(Research, TouchesOfALaboratoryDuringItsFetchShareOneRequest) {
    Yaml::Util::Loader::Load();
    Messages::AppearArtifact record{
        .EntityId = "lab-1", .EntityType = 6003, .IsAlive = true, .Tile = {8, 8}, .Size = {2, 2}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("tent");
    record.Display.EntityId = record.States.EntityId = record.EntityId;
    ArtifactManager::Instance()->AddArtifact(record);
    const Artifact* lab = ArtifactManager::Instance()->Find("lab-1");
    ASSERT_NE(lab, nullptr);
    const InteractionObject target(lab->GetNode());
    InteractionMenuList menu;
    const auto touch = [&] {
        menu.Add(InteractionMenuData(InteractionData::Interaction::ClanResearch));
        ResearchSystem::Instance()->OnPostTouched(menu, target);
    };

    touch();
    touch();
    Server->Reply(Server->Expect<Messages::GetAvailableClanResearch>(),
                  Messages::Error{"GetAvailableClanResearch", "busy"});
    TakeErrors();
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetAvailableClanResearch")));

    touch();
    Server->Reply(Server->Expect<Messages::GetAvailableClanResearch>(),
                  Messages::AvailableClanResearch{.AvailableResearchIds = {"clan_gathering"}});
    touch();
    Server->Deliver();
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetAvailableClanResearch")));
}

// The personal research of a kind that the player is under is the one whose effect the player has at its level.
TEST_F(Research, ThePersonalResearchUnderWayIsTheOneWhoseEffectThePlayerHasAtItsLevel) {
    Yaml::Util::Loader::Load();
    using Category = Shared::Laboratory::ResearchCategory;
    const auto underGathering = [](int level) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        Connections::Frontend().Handle(Messages::StatusEffects{
            .EntityId = GameManager::PlayerId,
            ._StatusEffects = {
                {.Id = "s", .EffectId = "gathering_study", .Level = level, .Since = now, .Until = now + 3600}}});
    };
    EXPECT_EQ(ResearchSystem::GetCurrentPersonalResearch(Category::LivingTech), std::nullopt);
    underGathering(2);
    EXPECT_EQ(ResearchSystem::GetCurrentPersonalResearch(Category::LivingTech), "gathering_2");
    EXPECT_EQ(ResearchSystem::GetCurrentPersonalResearch(Category::Craft), std::nullopt) << "another kind";
    underGathering(7);
    EXPECT_EQ(ResearchSystem::GetCurrentPersonalResearch(Category::LivingTech), std::nullopt)
        << "no research of the kind gives that level";
}

} // namespace
} // namespace Tarvish::Testing
