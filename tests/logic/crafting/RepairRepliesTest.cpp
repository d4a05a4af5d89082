/*
 * Plays a structure's repair from the request to the caller's callback, with the test in the
 * server's place. The server may answer with a timer, which means yes, or with an EnergyWarning,
 * which opens a ConfirmPopup whose answer goes back as a Confirm while the repair request stays
 * open. Told collects the calls of the callback, so the tests can require exactly one, whether the
 * popup or the server ends first.
 */
#include "core/text/L10N.h"
#include "logic/crafting/RepairSystem.h"
#include "logic/timers/Timer.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/items/Repair.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A repair of a structure, with the popups and the gauges of the HUD, and what its caller is told.
class RepairReplies : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        StartScreens({"popups/", "hud/gauges/"});
        // A warning needs the popup layer, so its absence fails here rather than halfway through a
        // test.
        ASSERT_NE(UIManager::Popup(), nullptr);
    }

    // The empty third argument stands for no repair kits. The request is returned because each
    // test answers it in its own time, some more than once.
    Request<Messages::RepairArtifact> Repair() {
        RepairSystem::RepairArtifact("hut-1", {12, 9}, {}, {this, [this](bool ok) { Told.push_back(ok); }});
        return Server->Expect<Messages::RepairArtifact>();
    }

    /// As a server that asks the player first: the reply stays open for what follows the answer.
    void Warn(const Request<Messages::RepairArtifact>& request) {
        Server->SendMark(request.Header);
        Server->Reply(request, Messages::EnergyWarning{});
    }

    static ConfirmPopup& Question() { return *Ref(ConfirmPopup::Next()); }

    // Null covers both a HUD without a gauge group and a group without an active gauge.
    static IconProgressGauge* Gauge() {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        const auto gauges = group ? group->GetNode()->GetAllInChildren<IconProgressGauge>(Inactive::Skip)
                                  : std::vector<IconProgressGauge*>{};
        return gauges.empty() ? nullptr : gauges.front();
    }

    // Labels that are faded out are passed over, so the text clicked is one the player can see.
    static void Click(std::string_view text) {
        const auto labels = Question().GetNode()->GetAllInChildren<UILabel>();
        const auto found = std::ranges::find_if(
            labels, [&](const UILabel* label) { return label->CalculateFinalAlpha() > 0 && label->GetText() == text; });
        ASSERT_NE(found, labels.end()) << text;
        // The qualifier is needed: inside the class the plain name finds this method, which hides
        // the namespace's function.
        Testing::Click(*(*found)->GetNode());
    }

    std::vector<bool> Told;
};

TEST_F(RepairReplies, ATimerShowsItsGaugeAndTellsTheCallerOnce) {
    const auto request = Repair();
    EXPECT_EQ(request.EntityId, "hut-1");
    EXPECT_THAT(request.KitItemIds, IsEmpty()) << "a repair without kits names none";
    Server->Reply(request, Messages::Timer{.Duration = 3.5f});
    RunFrames(2);
    const IconProgressGauge* gauge = Gauge();
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->GetTimer(), nullptr);
    EXPECT_NEAR(gauge->GetTimer()->Until - gauge->GetTimer()->Since, 3.5, 1e-3);
    EXPECT_EQ(gauge->Row().size(), 1u) << "the repair's own icon";
    // Half a second past the 3.5 s timer, so a second call at its end would show up in Told.
    RunFor(4);
    EXPECT_THAT(Told, ElementsAre(true));
}

TEST_F(RepairReplies, AWarningTheServerGoesOnFromWaitsForItsTimer) {
    const auto request = Repair();
    Warn(request);
    RunFor(0.5);
    ASSERT_TRUE(Question().IsVisible());
    Click(L10N::T::_("실행"));
    EXPECT_TRUE(Server->Expect<Messages::Confirm>().Confirmation);
    EXPECT_THAT(Told, IsEmpty()) << "nothing until the server's timer";
    // The same request is answered a second time; the mark sent in Warn kept it open.
    Server->Reply(request, Messages::Timer{.Duration = 2});
    EXPECT_THAT(Told, ElementsAre(true));
}

TEST_F(RepairReplies, AWarningTheServerRefusesAtIsClosedAndToldNoOnce) {
    // Left by the player, the question is answered no, and so is the caller; the server's refusal after it adds
    // nothing.
    auto request = Repair();
    Warn(request);
    RunFor(0.5);
    ASSERT_TRUE(Question().IsVisible());
    Question().Hide();
    RunFor(0.5);
    EXPECT_FALSE(Server->Expect<Messages::Confirm>().Confirmation);
    Server->Reply(request, Messages::Error{.TypeName = "Canceled"});
    RunFor(0.5);
    EXPECT_THAT(Told, ElementsAre(false));

    // Refused while the question is still open, the question closes and the caller hears no once.
    Told.clear();
    request = Repair();
    Warn(request);
    RunFor(0.5);
    ASSERT_TRUE(Question().IsVisible());
    // The refusal closes the popup, and that closing must not reach the caller as a second no.
    Server->Reply(request, Messages::Error{.TypeName = "NotEnoughDurability"});
    RunFor(0.5);
    EXPECT_FALSE(Question().IsVisible());
    EXPECT_THAT(Told, ElementsAre(false));
}

} // namespace
} // namespace Tarvish::Testing
