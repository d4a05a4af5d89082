// A reacting prop against the online test world: a stranded survivor asks for something to eat; the player hands
// over a berry from the item selector, the rescue runs under its gauge, and the survivor's thanks come as a reward.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionSystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

#include <algorithm>

namespace Tarvish::Testing {

JOURNEY(online_reacting_prop) {
    Online::OnlineWorld world(Online::Fixture::Named("reacting_prop"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    using Interaction = InteractionData::Interaction;

    player.Step("a survivor beside the player, who asks for food");
    Road::TouchNewStructure(player, world, "survivor", 6031, "workbench");
    player.WaitUntil("the rescue entry", [] { return Ring::Entry(Interaction::RescueWithFood) != nullptr; });
    player.Wait(0.6);
    player.Look("reacting_prop_ring");
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::RescueWithFood)->GetNode()));
    else
        player.Press(KeyCode::F1);

    player.Step("handing over a berry");
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Wait(0.4);
    player.Look("reacting_prop_items");
    // The title counts what is picked against what the survivor asks.
    const std::string asked = player.Read("PopupItemSelector/Title");
    player.Expect(asked.find("0/1") != std::string::npos, Concat("nothing picked of one in the title, not ", asked));
    player.Click("PopupItemSelector/Grid/View/Item");
    player.WaitUntil("one of one picked in the title",
                     [&] { return player.Read("PopupItemSelector/Title").find("1/1") != std::string::npos; });
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntil("the rescue under its gauge", [] {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        return group && group->GetNode()->GetInChildren<IconProgressGauge>();
    });
    player.Look("reacting_prop_rescue");

    player.Step("the survivor's thanks");
    player.WaitFor(Concat("ReceiveRewardsPopup/Title/'", L10N::T::_("아이템 획득"), "'"));
    player.Wait(0.5);
    player.Look("reacting_prop_reward");
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
}

} // namespace Tarvish::Testing
