// The personal estate against the online test world: its history with the switch for the estate's notices (its state
// and a change each once left unanswered), who may visit the island (read again as the server keeps it), and the
// bookmarked islands, one of which is dropped after the question and another added from the player search and sailed
// to.
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/SocialSteps.h"
#include "journeys/UnansweredSteps.h"
#include "logic/explore/Region.h"
#include "logic/social/SocialSystem.h"
#include "logic/timeline/TimelineLogList.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/timeline/TimelineLogContainer.h"
#include "ui/screens/timeline/TimelineLogGroup.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// The caption is the Korean source text, and Player::Label turns it into the path part that finds
// the tab, so callers never spell out a translated caption.
std::string Tab(std::string_view caption) {
    return Concat("EstateGroup/", Player::Label(caption));
}

std::string MenuEntry(std::string_view caption) {
    return Concat("Main/Menu/", Player::Label(caption));
}

// Counts requests as they are heard, answered or not, whereas TimesGranted counts those granted.
// The unanswered switch press therefore makes the first SetTimelineOption, and the one that
// succeeds is the second.
int CountHeard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), record));
}

} // namespace

// The steps build on each other's counts and on what the world keeps, so their order matters: an
// added or moved step that sends one of the counted requests changes the numbers the later waits
// expect.
JOURNEY(online_favourite_islands) {
    Online::OnlineWorld world(Online::Fixture::Named("favourite_islands"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    // Put together from the game's own text with the visitor's name filled in, so it matches the
    // row in the language shown. The quotes mark shown text, as in 'Mira' and '1' further down.
    const std::string visitedRow =
        Concat("TimelineLogGroup/Rows/'", L10N::T::_("{0}님이 섬에 들어왔습니다.", "Mira"), "'");
    player.Step("the personal island's history, while the server leaves the notices' switch unanswered");
    Road::ChooseFromMenu(player, "Estate");
    player.Click(Tab("개인섬"));
    player.WaitUntil("the personal island named on its page, as the server names it",
                     [&] { return player.Read("Main/Info").find("Robin's Cove") != std::string::npos; });
    player.Click(MenuEntry("이력보기"));
    player.WaitFor(visitedRow);
    ExpectGivenUp(player, world, "GetTimelineOption", 1, "estate_history_switch_unanswered");
    // Taken from the screen's own node so that the check can tell a hidden switch from a missing
    // one: it must exist and be inactive.
    const Node* unseenSwitch = UIManager::FindScript<TimelineLogGroup>()->GetNode()->FindDescendant("Push");
    player.Expect(unseenSwitch && !unseenSwitch->IsActive(), "no switch left to take a press unseen");
    player.Expect(player.Find(visitedRow) != nullptr, "the history's rows still there");
    AwaitNoticeGone(player);
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("TimelineLogGroup/Rows");

    player.Step("the personal island's history again");
    // Opening the history afresh asks for the switch's state again, and this time the answer
    // comes.
    player.Click(MenuEntry("이력보기"));
    player.WaitFor(visitedRow);
    player.WaitUntil("the notices switched on, as the server keeps them", [] {
        const auto* screen = UIManager::FindScript<TimelineLogGroup>();
        // The option is null until the server's answer is in, so it is tested before its value is
        // read.
        return screen && screen->Option() && screen->Option()->EstateNotification;
    });
    player.Wait(0.3);
    player.Look("estate_history");

    player.Step("switching the notices off while the server leaves it unanswered");
    player.Click("TimelineLogGroup/Push");
    ExpectGivenUp(player, world, "SetTimelineOption", 1, "estate_history_unanswered");
    const auto* history = UIManager::FindScript<TimelineLogGroup>();
    const auto* push = player.Find("TimelineLogGroup/Push")->Get<SelectableWidget>();
    // Both the kept option and the switch's look are checked, because a press that was never
    // answered must leave neither of them changed.
    player.Expect(history->Option() && history->Option()->EstateNotification && push->IsSelected(),
                  "the notices still on, as the server keeps them");
    player.Expect(!push->IsDisabled(), "the switch to take a press again");
    AwaitNoticeGone(player);

    player.Step("switching the notices off");
    player.Click("TimelineLogGroup/Push");
    player.WaitUntil("the notices switched off", [&] {
        const auto* screen = UIManager::FindScript<TimelineLogGroup>();
        // The count must be 2, as the press given up before was heard too. The option is tested as
        // well, since a request that was only heard proves no change.
        return CountHeard(world, "SetTimelineOption") == 2 && screen->Option() && !screen->Option()->EstateNotification;
    });
    player.Expect(!push->IsSelected() && !push->IsDisabled(), "the switch off, and live");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("TimelineLogGroup/Rows");

    player.Step("letting everyone else visit too");
    // Low in the island's menu, which on a phone held upright runs past its foot.
    Road::ScrollIntoView(player, "Main/Menu", MenuEntry("섬 출입 권한"));
    player.Click(MenuEntry("섬 출입 권한"));
    player.WaitFor(Concat("PersonalRegionAdmissionPopup/", Player::Label("그 외 개척자")));
    player.Wait(0.3);
    player.Look("admission");
    // The rows run from 0: friends, tribe members, everyone else. This ticks the third.
    player.Click("PersonalRegionAdmissionPopup/Rows/Row_2/CheckBox");
    player.Click("PersonalRegionAdmissionPopup/Close");
    player.WaitUntil("the new admission sent", [&] { return CountHeard(world, "SetPersonalRegionAdmission") == 1; });

    player.Step("the admission as the server keeps it now");
    player.Click(MenuEntry("섬 출입 권한"));
    // The popup is opened anew, so the ticks show what was kept and not what was just pressed. A
    // row that is off has no Tick to find.
    player.WaitFor("PersonalRegionAdmissionPopup/Rows/Row_2/CheckBox/Tick");
    player.Expect(player.Find("PersonalRegionAdmissionPopup/Rows/Row_0/CheckBox/Tick") &&
                      !player.Find("PersonalRegionAdmissionPopup/Rows/Row_1/CheckBox/Tick"),
                  "friends and everyone else let in, tribe members not ticked");

    player.Step("closing the island to visitors");
    // A closed island goes to the server with no list at all, not with an empty one.
    player.Click("PersonalRegionAdmissionPopup/Content/Switch/Toggle");
    player.WaitFor(Concat("PersonalRegionAdmissionPopup/", Player::Label("지금은 아무도 섬에 들어올 수 없습니다.")));
    player.Look("admission_closed");
    player.Click("PersonalRegionAdmissionPopup/Close");
    // The second grant: the first was for letting everyone else in. Waiting for the grant, not
    // just for the request, makes sure the server took the closed island.
    player.WaitUntil("the island closed", [&] { return world.TimesGranted("SetPersonalRegionAdmission") == 2; });
    player.WaitUntilGone("PersonalRegionAdmissionPopup/Rows");

    player.Step("the bookmarked islands");
    player.Click(MenuEntry("섬 즐겨찾기"));
    player.WaitFor("Favorites/Grid/'Mira'");
    player.WaitFor("Favorites/Count/'1'");
    player.Wait(0.3);
    player.Look("favourites");

    player.Step("dropping Mira's island");
    player.Click("Favorites/Grid/Delete");
    player.WaitFor("MessageBox/'Mira'");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the island dropped", [&] {
        // The request alone is not enough; the client's own list must be empty too before the grid
        // and the count are looked at.
        return CountHeard(world, "RemoveFavoriteRegionOwners") == 1 &&
               SocialSystem::Instance()->Social().FavoriteRegionOwners.empty();
    });
    player.WaitUntilGone("Favorites/Grid/'Mira'");
    player.WaitFor("Favorites/Count/'0'");
    player.Look("none_left");

    player.Step("bookmarking Hana's island, found by name");
    player.Click("Favorites/Grid/Add");
    SocialSteps::PickFoundByName(player, "Hana");
    player.WaitUntil("Hana's island bookmarked", [&] {
        // The list holds the owners' ids while the grid shows their names, hence "online-hana"
        // here and 'Hana' below. Comparing the whole list also proves that Mira did not come back
        // and that Hana is in it once.
        return world.TimesGranted("AddFavoriteRegionOwners") == 1 &&
               SocialSystem::Instance()->Social().FavoriteRegionOwners == std::vector<std::string>{"online-hana"};
    });
    player.WaitUntilGone("PlayerSearchGroup/Rows");
    player.WaitFor("Favorites/Grid/'Hana'");
    player.WaitFor("Favorites/Count/'1'");
    player.Look("hana_kept");
    // Back leaves the bookmarks for the estate page.
    player.Press(KeyCode::Escape);
    player.WaitFor(MenuEntry("섬 즐겨찾기"));

    player.Step("sailing to Hana's island from its bookmark");
    player.Click(MenuEntry("섬 즐겨찾기"));
    player.WaitFor("Favorites/Grid/'Hana'");
    player.Wait(0.3);
    player.Click("Favorites/Grid/'Hana'");
    // The visit must be granted and the menu gone before the landing is awaited.
    player.WaitUntil("the visit to Hana's island", [&] { return world.TimesGranted("VisitEstate") == 1; });
    player.WaitUntilGone("Main/Menu");
    Road::CloseMenu(player);
    Road::LandOn(player, "12");
    // The name shown tells the islands apart: the player's own is "Robin's Cove", so arriving back
    // there would fail here.
    player.Expect(GameManager::Region->ShownName() == "Hana's island", "Hana's island reached");
    player.Wait(1);
    player.Look("hana_arrived");
    if (player.IsMobile()) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
