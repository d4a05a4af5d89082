// The PC ring against the online world: a worn tent that offers nine things shows them on two pages of six, the second
// filled with placeholders, whose arrows wrap around; Escape closes the ring.
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/interaction/InteractionMenuListWidget_PC.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

InteractionMenuListWidget_PC& RingShown() {
    return *dynamic_cast<InteractionMenuListWidget_PC*>(UIManager::FindScript<InteractionGroup>()->InteractionMenu());
}

/// The entries on show: real ones and placeholders.
std::pair<int, int> Shown() {
    int real = 0, placeholders = 0;
    for (const auto& menu : RingShown().Menus) {
        if (!menu->GetNode()->IsActive()) continue;
        (menu->Empty ? placeholders : real) += 1;
    }
    return {real, placeholders};
}

std::string PageText() {
    const auto* label = RingShown().GetNode()->Find("Page");
    return label ? TesselText::StripSymbols(label->Get<UILabel>()->GetText()) : std::string();
}

void Turn(Player& player, bool next, int page) {
    Node* arrow = (next ? RingShown().NextArrow : RingShown().PrevArrow)->GetNode();
    player.ClickAt(Player::CenterOf(*arrow));
    player.WaitUntil(Concat("page ", page + 1), [page] { return RingShown().VisiblePage == page; });
    player.Wait(0.4);
}

} // namespace

JOURNEY(online_ring_pages) {
    Online::OnlineWorld world(Online::Fixture::Named("ring_pages"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a tent that offers eight things");
    Artifact& tent = StructureRing::PushBeside(player, world, "tent-8", 6003, "tent", {2, 2});
    player.Point(StructureRing::OnScreen(*tent.GetNode()), false);
    player.Wait(0.2);
    player.ClickAt(StructureRing::OnScreen(*tent.GetNode()));
    player.WaitUntil("the ring's first page",
                     [] { return InteractionMenuListWidgetBase::IsShow && Shown().first == 6; });
    player.Wait(0.6);
    player.Expect(Shown().second == 0, "no placeholders on a full page");
    player.Expect(PageText() == "1 / 2", Concat("the page label 1 / 2, not ", PageText()));
    // The tent's storage is asked for as it is touched, and answered as the tent's.
    Road::ExpectNotRefused(player, world, "GetWarehouse");
    player.Look("ring_page_1");

    player.Step("the second page is filled with placeholders");
    Turn(player, true, 1);
    // The tent's eight, and the repair for gems that the client adds to a worn structure.
    const int valid =
        static_cast<int>(std::ranges::count_if(RingShown().Menus, [](const auto& menu) { return menu->Valid; }));
    player.Expect(valid == 9, Concat("nine entries, not ", valid));
    player.Expect(Shown() == std::pair(3, 3),
                  Concat("three entries and three placeholders, not ", Shown().first, " and ", Shown().second));
    player.Expect(PageText() == "2 / 2", Concat("the page label 2 / 2, not ", PageText()));
    player.Look("ring_page_2");

    player.Step("the arrows wrap around");
    Turn(player, true, 0);
    player.Expect(Shown().first == 6, "the first page again after the last");
    Turn(player, false, 1);
    player.Expect(Shown().first == 3, "the last page before the first");

    player.Step("Escape closes the ring");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the ring to close", [] { return !InteractionMenuListWidgetBase::IsShow; });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
