// Pioneer points against the online test world: on the personal island the communication station's ring opens its
// screen, material that cannot be sent says why, two materials chosen preview their points on the grade bar, and
// sending them after the question adds the points that the server counts; the exchange's tiers are read last.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/estates/EstateSystem.h"
#include "net/messages/estates/Estate.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/sailing/PioneerGradeManageGroup.h"
#include "ui/screens/map/sailing/PioneerInfoWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

// The root of the node paths below, and the name of the screen's script as well.
constexpr const char* Screen = "PioneerGradeManageGroup";

// Waits for the node and looks it up afresh on each call, so callers keep no reference from one
// step to the next.
ItemList& Items(Player& player) {
    return *player.WaitFor(Concat(Screen, "/Content/Items/Grid")).Get<ItemList>();
}

// Found the same way as the list, for the figure that the bar previews; its text is read through
// the path instead.
PioneerInfoWidget& Grade(Player& player) {
    return *player.WaitFor(Concat(Screen, "/Content/Items/Grade")).Get<PioneerInfoWidget>();
}

// Waits for the icon, since the list may be up before it is filled. It doesn't check that the item
// was chosen, because the reed is clicked to be refused; callers ask Selected afterwards.
void ClickItem(Player& player, const std::string& id) {
    ItemList& items = Items(player);
    player.WaitUntil(Concat("the icon of ", id), [&] { return items.FindIcon(id) != nullptr; });
    player.ClickAt(Player::CenterOf(*items.FindIcon(id)->GetNode()));
    player.Wait(0.3);
}

// Reads the list's own selection and not the icon's looks, matching by item id.
bool Selected(Player& player, const std::string& id) {
    const auto chosen = Items(player).SelectedList();
    return std::ranges::any_of(chosen, [&](const ItemData* item) { return item->Id == id; });
}

} // namespace

JOURNEY(online_pioneer_points) {
    Online::OnlineWorld world(Online::Fixture::Named("pioneer_points"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // The places explored are read of the island that the player landed on, the player's own.
    Road::ExpectNotRefused(player, world, "GetExploredPOIs");

    player.Step("the communication station's ring opens the pioneer grade");
    const Artifact& station =
        StructureRing::PushBeside(player, world, "station-1", 6480, "communication_station", {1, 1});
    // The station is pushed beside the player first, as the ring needs something in the world to
    // open on.
    StructureRing::Choose(player, station, Interaction::ManagePioneerGrade, "station_ring");
    player.WaitUntil("the station's screen", [] {
        const auto* screen = UIManager::FindScript<PioneerGradeManageGroup>();
        return screen && screen->IsOpened();
    });
    player.WaitFor(Concat(Screen, "/Content/Items/Grade"));
    // Looks for the figures one by one, so the wording and order around them may differ. These 40
    // points are the start for the sums below.
    player.WaitUntil("grade 1 with 40 of 300 points", [&] {
        const std::string grade = player.Read(Concat(Screen, "/Content/Items/Grade"));
        return grade.find('1') != std::string::npos && grade.find("40") != std::string::npos &&
               grade.find("300") != std::string::npos;
    });
    player.Wait(0.5);
    player.Look("pioneer_station");

    player.Step("a reed, which carries no pioneer cost, refused with the reason");
    ClickItem(player, "reed-1");
    // ClickItem has already paused, so a wrong selection would have had time to show.
    player.Expect(!Selected(player, "reed-1"), "the reed left unchosen");
    player.WaitFor(Player::Label("<em>개척 재료</em> 속성이 없는 아이템은 전송할 수 없습니다."));
    player.Look("pioneer_refused");

    player.Step("a plank and a rope chosen, their points previewed on the bar");
    // The reed was left out, so these two are the whole selection and the preview counts nothing
    // else.
    ClickItem(player, "plank-1");
    ClickItem(player, "rope-1");
    player.Expect(Selected(player, "plank-1") && Selected(player, "rope-1"), "both materials chosen");
    // 60 for the plank and 30 for the rope make 90; the points are a float, hence a small
    // tolerance in place of equality.
    player.WaitUntil("the preview of 60 and 30 points",
                     [&] { return std::abs(Grade(player).PreviewedPoints() - 90) < 0.01f; });
    // The bar's text adds the preview to the points already held: 40 + 90 = 130, though nothing
    // has been sent.
    player.WaitUntil("130 of 300 points shown ahead", [&] {
        return player.Read(Concat(Screen, "/Content/Items/Grade")).find("130") != std::string::npos;
    });
    player.Look("pioneer_preview");

    player.Step("sending them, after the question");
    player.Click(Concat(Screen, "/Content/Info/Buttons/Use"));
    player.WaitFor("MessageBox/Box");
    // The plank's name goes through the translation, as the question's text does, so the check
    // doesn't depend on the language shown.
    player.Expect(player.Read("MessageBox").find(L10N::T::_("판자")) != std::string::npos,
                  "the plank named in the question");
    player.Look("pioneer_question");
    player.Click("MessageBox/Box/Content/Button");
    // Reads the estate's state and not the screen: the total has become 40 + 90 = 130, and the
    // gain is kept beside it as 90.
    player.WaitUntil("the points added", [] {
        const auto& info = EstateSystem::Instance()->PioneerGradeInfo();
        return info.Point == 130 && info.PointAdded == 90.0f;
    });
    // Both materials go in a single request; one for each would count 2 here.
    player.Expect(std::ranges::count(world.FrontendHeard(), "UseItemsForPioneerPoint") == 1, "the items sent once");
    // The bar read 130 during the preview too, so the text alone proves nothing. With the
    // selection empty and the preview at 0, the 130 can only be points held.
    player.WaitUntil("the choice cleared and the bar at the new points", [&] {
        return Items(player).SelectedList().empty() && Grade(player).PreviewedPoints() == 0 &&
               player.Read(Concat(Screen, "/Content/Items/Grade")).find("130") != std::string::npos;
    });
    player.Wait(0.5);
    player.Look("pioneer_sent");

    player.Step("the day's exchange, tier by tier");
    player.Click(Concat(Screen, "/Content/Items/Detail"));
    player.WaitFor(Concat("PioneerPointPopup/", Player::Label("개척 재료 전송 효율")));
    player.Wait(0.3);
    player.Look("pioneer_tiers");
    player.Click("PioneerPointPopup/Close");
    // Waits on the heading inside the popup, so the journey ends with the tiers off the screen.
    player.WaitUntilGone("PioneerPointPopup/Heading");
}

} // namespace Tarvish::Testing
