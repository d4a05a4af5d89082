// The party screen held upright: a party's places lie side by side across the screen.
#include "ui/screens/party/PartyGroup.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "logic/party/PartySystem.h"
#include "net/Connections.h"
#include "net/messages/social/Party.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/party/PartyPlayerInfoWidget.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tarvish::Testing {
namespace {

// A member who is online, with a status that runs out 3600 past the predicted server time, so it
// stays current through the short spans these tests run.
Messages::PartierStatus Status(std::string id) {
    return {.EntityId = std::move(id),
            .RegionId = "1",
            .Health = {80, 100},
            .Energy = {60, 100},
            .Level = 10,
            .IsOnline = true,
            .ExpiresAt = Connections::Frontend().GetPredictedServerTime() + 3600};
}

/// On a phone held upright.
class UprightPartyScreen : public GameSession {
protected:
    // The platform and the resolution come first, so that the session and the screens started
    // after them already find an upright Android display of 720 by 1280.
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        Screen::SetResolution(720, 1280);
        GameSession::SetUp();
        LogIn(ClusterMode::Online);
        StartScreens({"party/", "messagebox/", "curtains/"});
        // The curtains are started along with the party screen, so the loading curtain is put away
        // before anything opens.
        UIManager::FindScript<LoadingCurtainGroup>()->SetVisible(false);
    }
    // The resolution is set through a static call and would outlast this fixture, so the default
    // is put back once the session is down.
    void TearDown() override {
        GameSession::TearDown();
        Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    }
};

// Upright, the leader of a party of three sees all three places whole across the screen, and the kick buttons on the
// other two inside it.
TEST_F(UprightPartyScreen, APartyOfThreeShowsWholeWithItsKickButtons) {
    Messages::PartyInfo info{.LeaderRadioId = {"Me", 1}, .LeaderStatus = Status(GameManager::PlayerId)};
    // The leader has a field of its own, so two entries here make a party of three.
    info.MemberStatus = {{Status("robin"), true}, {Status("turtle"), true}};
    PartySystem::Instance()->OnParty(Messages::Party{.Info = info});
    auto& screen = *UIManager::FindScript<PartyGroup>();
    screen.Open();
    RunFor(0.5);
    ASSERT_TRUE(screen.IsOpened());
    Node& slots = *screen.GetNode()->Find("Content/Party/Slots");
    Node& view = *slots.Find("View");
    // The view, the cards and the kick buttons are all measured in the space of the slots node,
    // which lets their edges be compared directly.
    const Box2 shown = view.Get<UIRect>()->BoxIn(&slots);
    std::vector<Node*> places;
    // Places that are inactive or have no entity are left out, so the count below is of people and
    // not of widgets.
    for (const PartyPlayerInfoWidget* place : view.GetAllInChildren<PartyPlayerInfoWidget>())
        if (place->GetNode()->IsActive() && !place->EntityId().empty()) places.push_back(place->GetNode());
    ASSERT_EQ(places.size(), 3u);
    int kicks = 0;
    for (int index = 0; index < 3; ++index) {
        Node& slot = *places[static_cast<std::size_t>(index)];
        const Box2 card = slot.Get<UIRect>()->BoxIn(&slots);
        // Half a unit is allowed for rounding: with a view ending at 700, a card ending at 700.4
        // passes and one ending at 701 fails.
        EXPECT_GE(card.Min.x, shown.Min.x - 0.5f) << "place " << index;
        EXPECT_LE(card.Max.x, shown.Max.x + 0.5f) << "place " << index << " is cut at the screen's right";
        const Node& kick = *slot.Find("Contents/Kick");
        // The leader's own place shows no kick button and is passed over; the count after the loop
        // keeps this skip from hiding a button that is missing elsewhere.
        if (!kick.IsActive()) continue;
        ++kicks;
        EXPECT_LE(kick.Get<UIRect>()->BoxIn(&slots).Max.x, shown.Max.x + 0.5f) << "the kick button of place " << index;
    }
    EXPECT_EQ(kicks, 2) << "a kick button on each other member's place";
}

// Upright, the buttons under the places stand centred on the screen, whichever of them the player has: a member has
// only the one that leaves, the leader those that hand the lead over and invite besides; none over another.
TEST_F(UprightPartyScreen, TheButtonsThatShowStandCentredUnderThePlaces) {
    auto& screen = *UIManager::FindScript<PartyGroup>();
    // The same screen serves both rounds, so the second also checks that a bar laid out for one
    // button is laid out anew for three.
    for (const bool leads : {false, true}) {
        SCOPED_TRACE(leads ? "the leader" : "a member");
        // The player and robin trade the places of leader and member between the rounds, while
        // turtle stays a member.
        Messages::PartyInfo info{.LeaderRadioId = {leads ? "Me" : "Robin", 1},
                                 .LeaderStatus = Status(leads ? GameManager::PlayerId : "robin")};
        info.MemberStatus = {{Status(leads ? "robin" : GameManager::PlayerId), true}, {Status("turtle"), true}};
        PartySystem::Instance()->OnParty(Messages::Party{.Info = info});
        // The screen is still open in the second round, where Refresh alone has to bring in the
        // new party.
        if (!screen.IsOpened()) screen.Open();
        screen.Refresh();
        RunFor(0.5);
        ASSERT_TRUE(screen.IsOpened());
        Node& bar = *screen.GetNode()->Find("Content/Party/Bar");
        const Box2 room = bar.Get<UIRect>()->BoxIn(&bar);
        std::vector<Box2> buttons;
        // The names are in the order expected from left to right; the centring check takes the
        // first and last as the outer edges, and the loop after it confirms that order.
        for (const char* name : {"Leave", "Elect", "Invite"})
            if (bar.Find(name)->IsActive()) buttons.push_back(bar.Find(name)->Get<UIRect>()->BoxIn(&bar));
        // This must stop the test on a wrong count, since front and back need at least one button.
        ASSERT_EQ(buttons.size(), leads ? 3u : 1u);
        // The room left of the first button must equal the room right of the last, within 1. On a
        // bar from -300 to 300, a lone button from -80 to 80 leaves 220 on both sides.
        EXPECT_NEAR(buttons.front().Min.x - room.Min.x, room.Max.x - buttons.back().Max.x, 1)
            << "from " << buttons.front().Min.x << " to " << buttons.back().Max.x << " on the bar from " << room.Min.x
            << " to " << room.Max.x;
        for (std::size_t index = 1; index < buttons.size(); ++index)
            EXPECT_GE(buttons[index].Min.x, buttons[index - 1].Max.x) << "button " << index;
    }
}

} // namespace
} // namespace Tarvish::Testing
