#include "logic/interaction/InteractionSystem.h"
#include "actors/ImmovableBase.h"
#include "engine/base/Time.h"
#include "engine/scene/Frame.h"
#include "net/messages/players/Survival.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using Interaction = InteractionData::Interaction;
using Testing::GameSession;

std::vector<Interaction> Codes(const InteractionMenuList& list) {
    std::vector<Interaction> codes;
    for (const auto& entry : list) codes.push_back(entry.Action);
    return codes;
}

TEST(InteractionMenuList, KeepsOneEntryAKeyAndSortsByPriorityThenCode) {
    InteractionMenuList list;
    Owner owner;
    int updates = 0;
    list.Updated.Add(&owner, [&] { ++updates; });
    for (const Interaction code : {Interaction::Craft, Interaction::UseWarehouse, Interaction::Attack}) list.Add(code);
    InteractionMenuData first(Interaction::Collect), second(Interaction::Collect);
    first.Id = second.Id = "tree";
    second.Count = 3;
    list.Add(first);
    list.Add(second);
    list.Apply();
    EXPECT_THAT(Codes(list), testing::ElementsAre(Interaction::UseWarehouse, Interaction::Attack, Interaction::Craft,
                                                  Interaction::Collect));
    EXPECT_EQ(list[3].Count, 3);
    EXPECT_EQ(list[99].Action, Interaction::None);
    EXPECT_EQ(updates, 1);

    InteractionMenuData removal(Interaction::RemoveNatural);
    EXPECT_EQ(removal.Color(), (Color{1, 0, 0, 1}));
    removal.Disabled = true;
    EXPECT_EQ(removal.Color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(list.Remove(Interaction::Collect, "rock"));
    EXPECT_TRUE(list.Remove(Interaction::Collect, "tree"));
}

class Interactions : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        Shelter = Node::Create("shelter")->Add<ImmovableBase>();
        Shelter->SetEntity("shelter-1", 1234, {10, 12});
    }

    InteractionSystem& System() { return *InteractionSystem::Instance(); }

    ImmovableBase* Shelter = nullptr;
};

TEST_F(Interactions, ATouchedTargetGetsItsMenuByPriorityAndLaterListingsWin) {
    std::vector<bool> selected;
    System().InteractionTargetSelected.Add(this, [&](const InteractionObject* target) { selected.push_back(target); });
    System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));

    const auto touch = Server->Expect<Messages::Touch>();
    EXPECT_EQ(touch.EntityId, "shelter-1");
    EXPECT_EQ(touch.EntityType, 1234);
    EXPECT_EQ(touch.Tile, Point2(10, 12));
    Server->Reply(touch, Messages::Touched{.EntityId = "shelter-1",
                                           .EntityName = "오두막",
                                           .Interactions = {103, 418, 407, 412},
                                           .AccessDeniedInteractions = {412}});
    const InteractionMenuList& menu = System().MenuList();
    EXPECT_THAT(Codes(menu), testing::ElementsAre(Interaction::Rest, Interaction::Take, Interaction::Wash,
                                                  Interaction::DestructArtifact));
    EXPECT_TRUE(menu[1].AccessDenied && menu[1].Disabled);
    EXPECT_EQ(menu.Name, "오두막");

    System().SetInteractionTarget(std::nullopt);
    EXPECT_EQ(menu.Count(), 0);
    EXPECT_THAT(selected, testing::ElementsAre(true, false));
    EXPECT_EQ(System().LastInteractionTarget->Target(), Shelter->GetNode());
}

TEST_F(Interactions, AClientMenuStaysWhileItsObjectStandsAndAFarTargetIsDropped) {
    System().MenuList().Add(Interaction::Revive);
    System().ShowClientMenuList(Shelter->GetNode());
    Frame::Step(0.1);
    Frame::Step(0.1);
    ASSERT_NE(System().Target(), nullptr);
    EXPECT_EQ(System().MenuList().Count(), 1);
    Shelter->GetNode()->SetActive(false);
    Frame::Step(0.1);
    EXPECT_EQ(System().Target(), nullptr);
}

TEST_F(Interactions, AnEntryRunsItsHandlerAndAnIgnoredTapChangesNothing) {
    std::vector<Interaction> ran;
    System().AddInteractionHandler(Interaction::Attack,
                                   {this, [&](InteractionObject*) { ran.push_back(Interaction::Attack); }});
    System().Executed.Add(this, [&](Interaction code) { ran.push_back(code); });
    System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));
    Server->Expect<Messages::Touch>();
    System().SelectTargetInteraction(Interaction::Attack);
    EXPECT_THAT(ran, testing::ElementsAre(Interaction::Attack, Interaction::Attack));
    EXPECT_EQ(System().Target(), nullptr);

    System().ToggleIgnoreInteraction(InteractionSystem::IgnoreInteractionFlags::HoveringAirBalloon, true);
    System().SetInteractionTarget(InteractionObject(Shelter->GetNode()));
    EXPECT_EQ(System().Target(), nullptr);
    System().ToggleIgnoreInteraction(InteractionSystem::IgnoreInteractionFlags::HoveringAirBalloon, false);
    EXPECT_FALSE(System().IsIgnoreInteraction());
}

TEST_F(Interactions, AnEnergyWarningOnWashingIsAlwaysAnsweredForTheWashRequest) {
    System().WashBody();
    const auto wash = Server->Expect<Messages::WashBody>();
    Server->Reply(wash, Messages::EnergyWarning{});
    // With nobody to ask, as when the question is closed, the answer is no.
    const auto answer = Server->Expect<Messages::Confirm>();
    EXPECT_FALSE(answer.Confirmation);
    EXPECT_EQ(answer.Header.ReplyOf, wash.Header.Seq);
}

TEST(InteractionSystem, AWorkbenchIsTouchedAgainWhenItsSoonestCraftingEnds) {
    Messages::Touched touched;
    EXPECT_EQ(InteractionSystem::GetTouchedValidTime(touched, 100, 5), 0);
    touched.Workbench = Messages::Workbench{.Craftings = {{.Since = 10, .Duration = 20}}};
    EXPECT_EQ(InteractionSystem::GetTouchedValidTime(touched, 100, 5), 0);
    touched.Workbench->Craftings.push_back({.Since = 90, .Duration = 40});
    touched.Workbench->Craftings.push_back({.Since = 95, .Duration = 60});
    EXPECT_EQ(InteractionSystem::GetTouchedValidTime(touched, 100, 5), 35);
}

} // namespace
} // namespace Tarvish
