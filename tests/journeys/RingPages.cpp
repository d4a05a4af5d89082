// The ring against the online world: a worn tent that offers nine things shows them on two pages of six. On the PC
// the second page is filled with placeholders, the page is told under the ring, the arrows wrap around and Escape
// closes the ring; on the phone the second page holds the three alone, each arrow shows only where there is a page
// to turn to, and a tap on the ground beside walks there and closes the ring.
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

InteractionMenuListWidgetBase& RingShown() {
    return *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
}

bool IsShown(const Link<SelectableWidget>& arrow) {
    return arrow && arrow->GetNode()->IsActive();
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
    const bool phone = player.IsMobile();

    player.Step("a tent that offers eight things");
    Artifact& tent = StructureRing::PushBeside(player, world, "tent-8", 6003, "tent", {2, 2});
    if (!phone) player.Point(StructureRing::OnScreen(*tent.GetNode()), false);
    player.Wait(0.2);
    player.ClickAt(StructureRing::OnScreen(*tent.GetNode()));
    player.WaitUntil("the ring's first page",
                     [] { return InteractionMenuListWidgetBase::IsShow && Shown().first == 6; });
    player.Wait(0.6);
    player.Expect(Shown().second == 0, "no placeholders on a full page");
    if (phone) {
        player.Expect(IsShown(RingShown().NextArrow) && !IsShown(RingShown().PrevArrow),
                      "the arrow to the next page alone");
    } else {
        player.Expect(PageText() == "1 / 2", Concat("the page label 1 / 2, not ", PageText()));
    }
    // The tent's storage is asked for as it is touched, and answered as the tent's.
    Road::ExpectNotRefused(player, world, "GetWarehouse");
    player.Look("ring_page_1");

    player.Step(phone ? "the second page holds the rest" : "the second page is filled with placeholders");
    Turn(player, true, 1);
    // The tent's eight, and the repair for gems that the client adds to a worn structure.
    const int valid =
        static_cast<int>(std::ranges::count_if(RingShown().Menus, [](const auto& menu) { return menu->Valid; }));
    player.Expect(valid == 9, Concat("nine entries, not ", valid));
    const std::pair<int, int> rest(3, phone ? 0 : 3);
    player.Expect(Shown() == rest, Concat("three entries and ", rest.second, " placeholders, not ", Shown().first,
                                          " and ", Shown().second));
    if (phone) {
        player.Expect(IsShown(RingShown().PrevArrow) && !IsShown(RingShown().NextArrow),
                      "the arrow to the previous page alone");
    } else {
        player.Expect(PageText() == "2 / 2", Concat("the page label 2 / 2, not ", PageText()));
    }
    player.Look("ring_page_2");

    if (phone) {
        player.Step("the arrow back turns to the first page");
        Turn(player, false, 0);
        player.Expect(Shown().first == 6, "the first page again");
        player.Expect(IsShown(RingShown().NextArrow) && !IsShown(RingShown().PrevArrow),
                      "the arrow to the next page alone again");

        player.Step("a tap on the ground beside the ring walks there and closes it");
        const Vector3 before = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        // Below the ring and right of the player, on the grass that the chat's buttons leave clear.
        player.ClickAt(StructureRing::OnScreen(*tent.GetNode()) + Vector2(80, 220));
        player.WaitUntil("the player to walk there and stop", [&] {
            const PlayerBehavior& me = *PlayerBehavior::LocalPlayer();
            return !me.IsMoving.Value() && glm::distance(me.GetNode()->Position(), before) > 50;
        });
    } else {
        player.Step("the arrows wrap around");
        Turn(player, true, 0);
        player.Expect(Shown().first == 6, "the first page again after the last");
        Turn(player, false, 1);
        player.Expect(Shown().first == 3, "the last page before the first");

        player.Step("Escape closes the ring");
        player.Press(KeyCode::Escape);
    }
    player.WaitUntil("the ring to close", [] { return !InteractionMenuListWidgetBase::IsShow; });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
