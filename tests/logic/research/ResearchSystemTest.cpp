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
#include "logic/interaction/InteractionSystem.h"
#include "logic/timers/Timer.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/interaction/StatusEffects.h"
#include "net/messages/interaction/Touch.h"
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

// A laboratory's ring offers what the server lists for it, each research with the time it runs or cools down; a busy
// laboratory offers only its own research. Each answer that comes after the touch's frame is applied to the ring,
// and a refill of the same ring from what is kept leaves the ring to be applied as it stands.
TEST_F(Research, ALaboratorysRingOffersItsResearchesWithTheirTimesAndAppliesEachLateAnswer) {
    Yaml::Util::Loader::Load();
    Messages::AppearArtifact record{
        .EntityId = "lab-1", .EntityType = 6003, .IsAlive = true, .Tile = {8, 8}, .Size = {2, 2}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("tent");
    record.Display.EntityId = record.States.EntityId = record.EntityId;
    ArtifactManager::Instance()->AddArtifact(record);
    Artifact* lab = ArtifactManager::Instance()->Find("lab-1");
    ASSERT_NE(lab, nullptr);
    // The player stands at the laboratory, which a ring needs.
    PlayerBehavior::LocalPlayer()->GetNode()->SetPosition(lab->GetNode()->Position());
    InteractionSystem& interaction = *InteractionSystem::Instance();
    InteractionMenuList& menu = interaction.MenuList();
    int applied = 0;
    menu.Updated.Add(this, [&] { ++applied; });
    using Interaction = InteractionData::Interaction;
    const auto researches = [&] {
        std::vector<std::string> ids;
        for (const auto& entry : menu)
            if (entry.Action == Interaction::ClanResearch) ids.push_back(entry.Id);
        return ids;
    };
    const auto entry = [&](const std::string& id) { return menu[menu.IndexOf(Interaction::ClanResearch, id)]; };
    const auto touched = [&] {
        Server->Reply(Server->Expect<Messages::Touch>(),
                      Messages::Touched{.EntityId = "lab-1", .EntityName = "연구소", .Interactions = {416}});
    };

    interaction.SetInteractionTarget(InteractionObject(lab->GetNode()));
    touched();
    EXPECT_THAT(researches(), testing::IsEmpty()) << "the server's own entry goes until the ids come";
    // Each answer comes a frame after its request, as over a network.
    const auto ids = Server->Expect<Messages::GetAvailableClanResearch>();
    RunFrames(1);
    Server->Reply(ids, Messages::AvailableClanResearch{.AvailableResearchIds = {"clan_gathering", "clan_tailwind"}});
    EXPECT_THAT(researches(), testing::ElementsAre("clan_gathering", "clan_tailwind"));
    const auto list = Server->Expect<Messages::GetClanResearch>();
    RunFrames(1);
    double now = Connections::Frontend().GetPredictedServerTime();
    const int before = applied;
    // The tribe runs one of them at another laboratory: this one is not busy, and the entry shows that research's time.
    Server->Reply(list, Messages::ClanResearchList{.ResearchList = {{.ResearchId = "clan_gathering",
                                                                     .Until = now + 600,
                                                                     .CooltimeUntil = now + 900,
                                                                     .LabEntityId = "lab-2"}}});
    EXPECT_EQ(applied, before + 1) << "a list that comes after the ids is applied";
    EXPECT_THAT(researches(), testing::ElementsAre("clan_gathering", "clan_tailwind"));
    ASSERT_NE(entry("clan_gathering").Timer, nullptr);
    EXPECT_FALSE(entry("clan_gathering").Disabled);
    EXPECT_NEAR(entry("clan_gathering").Timer->Until - Logic::Timer::Timer::Now(), 600, 1);

    // A minute later the list is asked again: this laboratory's research ended ten seconds ago and cools down for
    // fifty more.
    RunFor(ResearchSystem::ClanResearchCacheSeconds + 1);
    interaction.TouchAgainWhenChanged("lab-1");
    touched();
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetAvailableClanResearch")));
    const auto again = Server->Expect<Messages::GetClanResearch>();
    RunFrames(1);
    now = Connections::Frontend().GetPredictedServerTime();
    Server->Reply(again, Messages::ClanResearchList{.ResearchList = {{.ResearchId = "clan_tailwind",
                                                                      .Until = now - 10,
                                                                      .CooltimeUntil = now + 50,
                                                                      .LabEntityId = "lab-1"}}});
    EXPECT_THAT(researches(), testing::ElementsAre("clan_tailwind"));
    const auto cooling = entry("clan_tailwind");
    ASSERT_NE(cooling.Timer, nullptr);
    EXPECT_TRUE(cooling.Disabled);
    const float clock = Logic::Timer::Timer::Now();
    EXPECT_NEAR(cooling.Timer->Since - clock, -10, 1);
    EXPECT_NEAR(cooling.Timer->Until - clock, 50, 1);
    const int resetAt = menu.ResetFrame;

    // Both answers kept: the refill's own frame applies the ring, which is not laid out afresh.
    RunFrames(2);
    interaction.TouchAgainWhenChanged("lab-1");
    touched();
    EXPECT_THAT(researches(), testing::ElementsAre("clan_tailwind"));
    EXPECT_TRUE(entry("clan_tailwind").Disabled);
    EXPECT_EQ(menu.ResetFrame, resetAt);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetClanResearch")));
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
