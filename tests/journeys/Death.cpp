// The local player's death on an online island: the announcement over the dimmed world, with the HUD stepped aside,
// then the dead player's menu.
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"

namespace Tarvish::Testing {

JOURNEY(online_death) {
    Online::OnlineWorld world(Online::Fixture::Named("death"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("dying");
    // Nothing in the journey hurts the character, so this only waits: the death has to come from
    // the world joined above.
    player.WaitUntil("the character to die", [] { return !PlayerBehavior::LocalPlayer()->IsAlive(); });
    player.WaitFor("Death/Banner");
    player.Wait(1);
    player.Look("death");
    player.Expect(player.Read("Death/Banner").find(L10N::T::_("죽었습니다.")) != std::string::npos,
                  "the banner to announce the death");
    // Looked up once, without waiting, so it has to stay ahead of the click on Death/Back: after
    // that the gauges are expected again.
    player.Expect(player.Find("Hud/Gauges") == nullptr, "the HUD to step aside while the banner shows");

    player.Step("dismissing the announcement once it has played");
    player.Click("Death/Back");
    player.WaitUntilGone("Death/Banner", 2);
    // No click asks for this menu; it has to follow from the banner's dismissal within the 2
    // given.
    player.WaitUntil("the dead player's menu to open", [] { return InteractionMenuListWidgetBase::IsShow; }, 2);
    player.WaitFor("Hud/Gauges");
    player.Look("after the announcement");

    player.Step("tapping the ground while dead: the menu goes, and the next tap brings it back");
    // Fractions of the screen keep the spot in proportion at every resolution: 1920 by 1080 gives
    // about (1382, 454).
    const Vector2 ground(static_cast<float>(Screen::Width()) * 0.72f, static_cast<float>(Screen::Height()) * 0.42f);
    player.ClickAt(ground);
    // Waiting for the menu to go before tapping again keeps the two taps apart; otherwise the last
    // wait could pass on the menu still open from before.
    player.WaitUntil("the dead player's menu put away", [] { return !InteractionMenuListWidgetBase::IsShow; }, 2);
    player.ClickAt(ground);
    player.WaitUntil("the dead player's menu back", [] { return InteractionMenuListWidgetBase::IsShow; }, 2);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
