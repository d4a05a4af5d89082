// The resistances' popup tells when the day's cap on a resistance's experience resets, where a server caps it, in a
// tooltip that leaves the header's mark and the levels in sight.
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "data/constants/Constants.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/map/Regions.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/ResistanceInfoPopup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Shared::Ability::Derived;

// Logs in to a session whose server the tests can speak for, and stands the player on a tropical
// island, since the header tells of the resistance that the island's biome trains.
class ResistanceCap : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        StartScreens({"popups/", "character/"});
        Yaml::Util::Loader::Load();
        // A tropical island.
        _region = GameManager::Region;
        GameManager::Region = std::make_shared<const Region>(Messages::Region{.TemplateId = "ri20tr_1"});
        // The tests look up the trained resistance by this biome. Were the template to have
        // another one, they would push a cap for the wrong resistance, so the match is checked
        // first.
        ASSERT_EQ(GameManager::Region->MajorBiome(), Shared::Region::Biome::TropicalForest);
    }
    // The region is shared by the whole program and outlives the fixture, so the earlier one is
    // put back before the session ends.
    void TearDown() override {
        GameManager::Region = _region;
        GameSession::TearDown();
    }

    // Finds the popup anew at each call, so it has to have been taken from PopupGroup before this
    // is used.
    static ResistanceInfoPopup& Popup() { return *Ref(UIManager::Popup()->FindTooltip<ResistanceInfoPopup>()); }
    static bool MarkShown() { return Ref(Popup().GetNode()->Find("Header/Info"))->IsActive(); }
    // A tooltip that does not exist yet counts as not shown, so this may be asked before any
    // click.
    static bool TooltipShown() {
        const auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
        return tooltip && tooltip->IsVisible();
    }
    // Raises the click on the header itself, then lets half a second pass, so that a tooltip has
    // had time to show when a test says there is none.
    static void ClickHeader() {
        PointerEvents::Get(Popup().GetNode()->Find("Header"))->Clicked.Raise(nullptr);
        RunFor(0.5);
    }

private:
    std::shared_ptr<const Region> _region;
};

TEST_F(ResistanceCap, TheHeaderTellsTheCapsResetOnlyOnceTheServerHasSaidWhen) {
    Ref(PopupGroup::Take<ResistanceInfoPopup>())->Show();
    RunFor(0.5);
    ASSERT_TRUE(Popup().IsVisible());
    EXPECT_FALSE(MarkShown()) << "no cap known: a local island caps nothing";
    ClickHeader();
    EXPECT_FALSE(TooltipShown()) << "no empty tooltip";

    // Taken once, and both expiries below are counted from it. The first is past by the time it is
    // sent, while the second is an hour off and cannot run out during the test.
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Taken from the same table by biome as the game data gives it, so the cap is for the
    // resistance this island trains.
    const Derived trained =
        Yaml::Constants::Instance()->Resistance.TypeByBiome.at(Shared::Region::Biome::TropicalForest);
    Server->Push(Messages::ResistanceExpCaps{.Caps = {{trained, {.ExpRate = 0.5f, .ExpiresAt = now - 1}}}});
    RunFor(0.5);
    EXPECT_FALSE(MarkShown()) << "a cap whose reset has passed says nothing";

    // Same resistance and rate as before with only the expiry moved, so it is the time alone that
    // brings the mark out. The popup stays open and has to follow the message.
    Server->Push(Messages::ResistanceExpCaps{.Caps = {{trained, {.ExpRate = 0.5f, .ExpiresAt = now + 3600}}}});
    RunFor(0.5);
    EXPECT_TRUE(MarkShown()) << "the island's resistance capped until a known time";
    ClickHeader();
    ASSERT_TRUE(TooltipShown());
    EXPECT_TRUE(UIManager::Popup()->FindTooltip<WidgetTooltipControl>()->HasTitle()) << "a tooltip that says when";
}

// The popup's mark goes once a cap has run out only if the caps are asked for again then: whether the server sent them
// unasked or as an answer, and whichever of them is listed first.
TEST_F(ResistanceCap, TheCapsAreAskedForAgainOnceTheFirstToRunOutHas) {
    // The cap that runs out first stands in the middle, after one that lasts an hour, so taking
    // the first in the list would wait too long. The third ran out five seconds ago and must not
    // cause a request at once.
    const auto caps = [](double soon) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        return Messages::ResistanceExpCaps{
            .Caps = {{Derived::ColdResistant, {.ExpRate = 0.5f, .ExpiresAt = now + 3600}},
                     {Derived::HeatResistant, {.ExpRate = 0.5f, .ExpiresAt = now + soon}},
                     {Derived::PoisonResistant, {.ExpiresAt = now - 5}}}};
    };
    // These caps come unasked and the first runs out after 4 seconds: nothing is asked at 3, and
    // the request has come by 6.
    Server->Push(caps(4));
    RunFor(3);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetResistanceExpCaps"))) << "not before";
    RunFor(3);
    // The answer starts a new wait of 6 seconds from now, so nothing is asked 5 seconds later, and
    // the next request has come by 8.
    Server->Reply(Server->Expect<Messages::GetResistanceExpCaps>(), caps(6));
    RunFor(5);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetResistanceExpCaps")));
    RunFor(3);
    Server->Expect<Messages::GetResistanceExpCaps>();

    // The first message would bring a request after 2 seconds. The empty one right behind it has
    // to call that off, so 4 seconds pass without one.
    Server->Push(caps(2));
    Server->Push(Messages::ResistanceExpCaps{});
    RunFor(4);
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetResistanceExpCaps")))
        << "the caps that replaced them run out at no time";
}

// Beside the header where there is room; in portrait, where the popup spans the screen, above it rather than pushed
// back over the popup.
TEST_F(ResistanceCap, TheCapsTooltipLeavesTheHeadersMarkAndTheLevelsInSight) {
    const Derived trained =
        Yaml::Constants::Instance()->Resistance.TypeByBiome.at(Shared::Region::Biome::TropicalForest);
    const double now = Connections::Frontend().GetPredictedServerTime();
    Server->Push(Messages::ResistanceExpCaps{.Caps = {{trained, {.ExpRate = 0.5f, .ExpiresAt = now + 3600}}}});
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "portrait" : "landscape");
        // The platform and the resolution are both in place, with half a second to take effect,
        // before the popup is shown and laid out for them.
        Platform::Install(upright ? std::make_unique<Platform_Android>() : nullptr);
        Screen::SetResolution(upright ? 720 : 1280, upright ? 1280 : 720);
        RunFor(0.5);
        Ref(PopupGroup::Take<ResistanceInfoPopup>())->Show();
        RunFor(0.5);
        ASSERT_TRUE(MarkShown());
        ClickHeader();
        ASSERT_TRUE(TooltipShown());
        const Node& tooltip = *UIManager::Popup()->FindTooltip<WidgetTooltipControl>()->GetNode();
        // Measures each box in the space of the tooltip's parent. Boxes taken in different spaces
        // could not be compared for overlap.
        const auto box = [&](const Node& node) { return Ref(node.Get<UIWidget>())->BoxIn(tooltip.Parent()); };
        Node& popup = *Popup().GetNode();
        const Node& firstLevel = *popup.Find("Items")->Children().front()->Find("Text/Value");
        EXPECT_FALSE(box(tooltip).Overlaps(box(*popup.Find("Header/Info")))) << "the header's mark";
        EXPECT_FALSE(box(tooltip).Overlaps(box(firstLevel))) << "the first row's level";
        EXPECT_FALSE(box(tooltip).Overlaps(box(popup))) << "nor anything else of the popup";
        // Hides the popup before the screen turns, so the portrait round shows it afresh at the
        // new size.
        Popup().Hide();
        RunFor(0.5);
    }
}

} // namespace
} // namespace Tarvish::Testing
