// A concert at a campfire against the online test world: the player leads one, takes a part with the guitar from the
// bag, gives it a sheet, sees another player join a second part, starts the concert (the first start, which the server
// leaves unanswered, is given up with a notice and the sheet left open) and then disbands it.
#include "net/messages/music/Concerts.h"
#include "audio/music/MusicManager.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/UnansweredSteps.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/LineTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/music/concert/BandstandBubbleGroup.h"
#include "ui/screens/music/concert/ConcertPopup.h"

#include <algorithm>

namespace Tarvish::Testing {

namespace {

// Exact matches are counted over the whole log of the world, so the figures in this journey are
// running totals. The second registration is awaited as 2, not as 1 more. Since the waits ask for
// equality, a request sent twice by mistake would overshoot the total and the wait would not be
// met.
int Heard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), std::string(record)));
}

/// The row of a part, as the sheet shows it.
std::string Part(int index) {
    // Rows count from zero, so Part(0) + "/Sheet" gives "ConcertPopup/Row_0/Sheet".
    return Concat("ConcertPopup/Row_", index);
}

} // namespace

// The steps build on each other: the ring, the sheet and the request totals of a later step depend
// on what the earlier ones left.
JOURNEY(online_concert) {
    Online::OnlineWorld world(Online::Fixture::Named("concert"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("leading a concert at a campfire");
    // The id "stage-1" ties the journey together: the bubble is asked for by it and the pushed
    // bandstand carries it as its PropKey, so all three must change together.
    const Artifact& campfire = StructureRing::PushAt(player, world, "stage-1", 6030, "campfire", {1, 1}, {-2, 1});
    // A campfire lies low: it is picked at the middle of its tile, where its stones are, which the player turns to
    // see where a phone held upright leaves them past its edge.
    if (!StructureSteps::InTheOpen(StructureRing::LowOnScreen(campfire)))
        StructureSteps::BringIntoView(player, campfire.Center());
    // Worked out only after the view may have turned, because a turn moves the campfire on the
    // screen. The same point opens the ring again later, so no step in between may move the
    // camera.
    const Vector2 stones(MainCamera::WorldToScreenPos(campfire.GetNode()->Position() + Vector3(100, 20, 100)));
    if (!player.IsMobile()) player.Point(stones, false);
    player.ClickAt(stones);
    // The ring's entry is looked up by its interaction at each use, and is null until the ring
    // offers it. The click therefore comes only after the wait has seen it.
    const auto host = Shared::System::Interaction::HostConcert;
    player.WaitUntil("the ring to offer a concert", [&] { return StructureRing::Entry(host) != nullptr; });
    player.Wait(0.5);
    player.Look("concert ring");
    player.ClickAt(Player::CenterOf(*StructureRing::Entry(host)->GetNode()));
    player.WaitUntil("the host request", [&] { return Heard(world, "HostConcert") == 1; });
    player.WaitFor("ConcertPopup/Content/Confirm");
    // The request count shows only that the request left; the leader's name in the title shows
    // that the sheet was filled.
    player.WaitUntil("the leader's name in the title",
                     [&] { return player.Read("ConcertPopup/Heading").find("Robin") != std::string::npos; });
    // The pointer is kept for the last step, which asks the same group whether the bubble has
    // gone.
    const auto* bubbles = UIManager::FindScript<BandstandBubbleGroup>();
    player.Expect(bubbles && bubbles->IsShown("stage-1"), "a bubble over the recruiting campfire");

    player.Step("taking the first part with the guitar from the bag");
    player.Click(Part(0) + "/Player");
    player.WaitUntil("the part registered", [&] { return Heard(world, "RegisterConcert") == 1; });
    player.WaitUntil("the player in the first part",
                     [&] { return player.Read(Part(0) + "/Player").find("Robin") != std::string::npos; });

    player.Step("changing the part's instrument");
    player.Click(Part(0) + "/Instrument");
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Look("concert instrument");
    player.Click("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntilGone("PopupItemSelector/Footer/Confirm");
    // A change of instrument is sent as another registration of the same part, so the total goes
    // from 1 to 2.
    player.WaitUntil("the part registered again", [&] { return Heard(world, "RegisterConcert") == 2; });

    player.Step("giving the part a sheet");
    player.Click(Part(0) + "/Sheet");
    player.WaitFor("GenericSelector/'Harbour Song'");
    player.Click("GenericSelector/'Harbour Song'");
    player.Click("GenericSelector/Confirm");
    player.WaitUntil("the sheet set", [&] { return Heard(world, "SetConcertMusic") == 1; });
    player.WaitUntil("the sheet on the part",
                     [&] { return player.Read(Part(0) + "/Sheet").find("Harbour Song") != std::string::npos; });

    player.Step("another player joins the second part");
    // This is news that no request of the player asked for. It names both parts, the player's own
    // included, and the keys 0 and 1 are the row numbers that Part takes.
    world.Push(Messages::Bandstand{
        .PropKey = {.EntityId = "stage-1"},
        .Host = "online-robin",
        .ExpiresAt = 4102444800,
        .Bands = {{0, {.Musician = "online-robin", .MusicName = "Harbour Song", .Timbre = "guitar"}},
                  {1, {.Musician = "online-wren", .MusicName = "Harbour Song", .Timbre = "piano"}}}});
    player.WaitUntil("Wren in the second part",
                     [&] { return player.Read(Part(1) + "/Player").find("Wren") != std::string::npos; });
    // The shared tooltip of lines last listed something of another screen.
    PopupGroup::Take<LineTooltip>()->Set("", std::vector<std::string>{"Earlier list"}, {});
    // On the player's own part this button opened the item selector; on a part held by someone
    // else it shows the instrument's name in a tooltip.
    player.Click(Part(1) + "/Instrument");
    // The expected name is looked up with the same id that the pushed Timbre carries, so the check
    // holds whatever the instrument is called in the game's data.
    const std::string piano = MusicManager::Instance()->GetInstrument("piano")->Name();
    player.WaitUntil(
        "the name of Wren's instrument", [&] { return player.Read("LineTooltip").find(piano) != std::string::npos; },
        5);
    // Finding the piano is not enough, since the name could have been added below the planted
    // line. The planted line must be gone as well.
    player.Expect(player.Read("LineTooltip").find("Earlier list") == std::string::npos,
                  "the instrument's name alone, without the lines that the tooltip showed before");
    player.Wait(0.5);
    player.Look("concert two parts");
    // Cancel closes the sheet and leaves the concert standing, unlike Clear further down, which
    // disbands it.
    player.Click("ConcertPopup/Content/Cancel");
    player.WaitUntilGone("ConcertPopup/Content/Confirm");
    player.Wait(0.5);
    player.Look("concert bubble");
    player.Step("back to the sheet through the campfire's ring");
    player.ClickAt(stones);
    // With the concert already recruiting, the same campfire is expected to offer RegisterConcert
    // where it first offered HostConcert.
    const auto join = Shared::System::Interaction::RegisterConcert;
    player.WaitUntil("the ring to offer the concert again", [&] { return StructureRing::Entry(join) != nullptr; });
    player.Wait(0.5);
    player.ClickAt(Player::CenterOf(*StructureRing::Entry(join)->GetNode()));
    // Wren was announced once, before the sheet was closed, so the name in the reopened sheet
    // shows that the news outlived the popup.
    player.WaitUntil("the sheet as it was",
                     [&] { return player.Read(Part(1) + "/Player").find("Wren") != std::string::npos; });

    player.Step("starting the concert, which the server first leaves unanswered");
    player.Click("ConcertPopup/Content/Confirm");
    // The unanswered start still reaches the world's log and counts as 1, which is why the next
    // start is awaited as 2.
    ExpectGivenUp(player, world, "PlayConcert", 1, "concert start unanswered");
    player.Expect(player.Find("ConcertPopup/Content/Confirm") != nullptr, "the sheet still open, to start again");
    // The notice has to go first, so that whatever shows after the second start belongs to that
    // start.
    AwaitNoticeGone(player);

    player.Step("starting, then disbanding the concert");
    player.Click("ConcertPopup/Content/Confirm");
    player.WaitUntil("the concert started", [&] { return Heard(world, "PlayConcert") == 2; });
    // The players' performances are not played here; only a refusal of the start would show.
    Road::ExpectNotRefused(player, world, "PlayConcert");
    player.Click("ConcertPopup/Content/Clear");
    // Disbanding asks for confirmation first, and the button is found by its label as the player
    // reads it.
    const std::string ok = Concat("MessageBox/", Player::Label("확인"));
    player.WaitFor(ok);
    player.Look("concert disband");
    player.Click(ok);
    player.WaitUntil("the concert disbanded", [&] { return Heard(world, "FinishConcert") == 1; });
    player.WaitUntilGone("ConcertPopup/Content/Confirm");
    player.WaitUntil("the bubble gone with the recruitment", [&] { return !bubbles->IsShown("stage-1"); }, 5);
    // One host, two registrations (joining, then the other instrument) and two starts (unanswered,
    // then answered). Reopening the sheet through the RegisterConcert entry must add no
    // registration, although it bears the same name as the request.
    player.Expect(Heard(world, "HostConcert") == 1 && Heard(world, "RegisterConcert") == 2 &&
                      Heard(world, "PlayConcert") == 2,
                  "nothing was asked more often than played");
    ExpectNothingGivenUp(player, "of the concert's orders, each answered by the bandstand's news");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
