// Structures' screens whose contents the online test world leaves unanswered once: each gives up in the time that any
// request is given, tells the player that the server did not answer, and closes, so that the structure's ring asks
// again, and this time the world answers.
#include "actors/structures/Artifact.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/UnansweredSteps.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "net/Connection.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/delivery/DeliveryGroup.h"
#include "ui/screens/delivery/DeliveryWidget.h"
#include "ui/screens/minigames/PunchingLeaderboardGroup.h"
#include "ui/screens/techsupport/TechSupportGroup.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

// Null stands both for a screen that is not found and for one that is found but not opened, so a
// poll can test the result alone before using it.
template <class Screen>
Screen* Opened() {
    auto* screen = UIManager::FindScript<Screen>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

/// The screen shows its waiting ring, still halfway through the time that any answer is given, and then gives up: it is
/// closed, and the player is told.
template <class Screen>
void ExpectScreenGivenUp(Player& player, const Online::OnlineWorld& world, std::string_view request,
                         std::string_view look) {
    // The ring has to be seen before the long wait starts. Otherwise a screen that closed without
    // ever waiting could not be told from one that gave up in its time.
    player.WaitUntil("the screen waiting",
                     [] { return Opened<Screen>() && RingWaits(LoadingRingWidget::Mode::UIWidget); });
    player.Wait(0.3);
    player.Look(Concat(look, " waiting"));
    // Half the reply time is counted from after the look, so with a ReplySeconds of 10 the check
    // falls a little over 5 seconds after the ring was seen: late enough to catch a screen that
    // gives up early, and well before the notice is due.
    player.Wait(Network::Connection::ReplySeconds / 2);
    player.Expect(Opened<Screen>() != nullptr, "the screen still waiting halfway");
    // One hearing is enough here because this is the first opening in each journey. The rest of
    // the reply time passes inside this call, which returns with the notice still showing.
    ExpectGivenUp(player, world, request, 1, Concat(look, " given up"));
    // Neither this nor the ring is polled: both must already be gone when the notice has been seen
    // and the short pause in ExpectGivenUp is over.
    player.Expect(!Opened<Screen>(), "the screen closed");
    player.Expect(!RingWaits(LoadingRingWidget::Mode::UIWidget), "the ring gone");
    // Leaves the screen clear for the second opening, which must not start under the notice of the
    // first.
    AwaitNoticeGone(player);
}

} // namespace

JOURNEY(online_unanswered_delivery) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_delivery"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening a camp storage whose wants the server leaves unanswered");
    // The same reference serves both openings, so the structure has to stay on the island between
    // them.
    const Artifact& camp = StructureRing::PushBeside(player, world, "camp-1", 6038, "camp_storage", {1, 1});
    StructureRing::Choose(player, camp, Interaction::DeliveryChlorophylForum);
    // The template argument picks the screen to watch and the string the request to count; the two
    // must belong together, or the wait for one of them runs out.
    ExpectScreenGivenUp<DeliveryGroup>(player, world, "GetFactionDeliveryCondition", "delivery");

    player.Step("opening it again, which the server answers with the reeds it takes");
    StructureRing::Choose(player, camp, Interaction::DeliveryChlorophylForum);
    // Opened is tested first in the same poll, because the screen may not be up yet and its widget
    // is reached through the pointer.
    player.WaitUntil("the camp storage with the three reeds",
                     [] { return Opened<DeliveryGroup>() && Opened<DeliveryGroup>()->Widget().List().Count() == 3; });
    // The count covers the whole journey: 1 from the opening that was given up and 1 from this
    // one. A 3 would mean that the client asked again unprompted.
    player.Expect(world.TimesHeard("GetFactionDeliveryCondition") == 2, "a second ask");
    player.Wait(0.5);
    player.Look("delivery answered");
    player.Press(KeyCode::Escape);
    // The journey goes on to the menu only after the screen has closed, so that Escape has done
    // its work before the quitting starts.
    player.WaitUntil("the storage closed", [] { return !Opened<DeliveryGroup>(); });
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_tech_support) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_tech_support"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening a tech bench whose estimates the server leaves unanswered");
    const Artifact& bench = StructureRing::PushBeside(player, world, "tech-bench", 6130, "tech_workbench", {2, 1});
    StructureRing::Choose(player, bench, Interaction::OpenTechSupport);
    ExpectScreenGivenUp<UI::TechSupportGroup>(player, world, "GetTechSupportEstimates", "tech support");

    player.Step("opening it again, which the server answers with the estimates");
    StructureRing::Choose(player, bench, Interaction::OpenTechSupport);
    // An opened screen alone would pass while it still waits, as it did the first time. The loaded
    // estimates show that the answer came, and the missing ring that the screen has stopped
    // waiting for it.
    player.WaitUntil("the estimates", [] {
        return Opened<UI::TechSupportGroup>() && TechSupportSystem::Instance()->EstimatesLoaded() &&
               !RingWaits(LoadingRingWidget::Mode::UIWidget);
    });
    player.Expect(world.TimesHeard("GetTechSupportEstimates") == 2, "a second ask");
    player.Wait(0.5);
    player.Look("tech support answered");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the bench closed", [] { return !Opened<UI::TechSupportGroup>(); });
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unanswered_punching) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_punching"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("asking a punching machine for its boards, which the server leaves unanswered");
    const Artifact& machine = StructureRing::PushBeside(player, world, "punch-1", 6070, "punching_machine", {1, 1});
    StructureRing::Choose(player, machine, Interaction::ViewPunchRanking);
    ExpectScreenGivenUp<PunchingLeaderboardGroup>(player, world, "GetPunchMachineLeaderboard", "boards");

    player.Step("asking again, and the boards come");
    StructureRing::Choose(player, machine, Interaction::ViewPunchRanking);
    // The poll looks for exactly 2, not at least 2, so a third grant slipping in before the look
    // would let the wait run out.
    player.WaitUntil("the boards asked for again",
                     [&] { return world.TimesGranted("GetPunchMachineLeaderboard") == 2; });
    // This time the server answers with the machine's boards.
    player.WaitUntil("the player's punch on the board", [&] {
        // The list's own text is read, since an opened screen may still be waiting for its rows.
        return Opened<PunchingLeaderboardGroup>() &&
               player.Read("PunchingLeaderboardGroup/Content/Board/List").find("Robin") != std::string::npos;
    });
    // Checked once, not polled, so the ring must be gone by the time the row can be read.
    player.Expect(!RingWaits(LoadingRingWidget::Mode::UIWidget), "the ring gone");
    player.Wait(0.5);
    player.Look("boards answered");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the boards closed", [] { return !Opened<PunchingLeaderboardGroup>(); });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
