// The player's own state on the HUD, and what its gauges tell.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/status/FatigueSystem.h"
#include "support/client/journey/Road.h"

namespace Tarvish::Testing {
namespace {

/// Shows a gauge's explanation as each interface does: under the pointer, or by a tap.
void AskAbout(Player& player, std::string_view gauge) {
    if (player.IsMobile())
        player.Click(gauge);
    else
        player.Point(Player::CenterOf(player.WaitFor(gauge)), false);
    player.WaitFor("WidgetTooltipControl");
}

} // namespace

JOURNEY(hud) {
    Road::ReachIsland(player);
    player.Step("reading the HUD");
    player.WaitFor("PlayerHudGroup/Life");
    player.WaitUntil("the life gauge to be full",
                     [&] { return player.Read("PlayerHudGroup/Life").find("100 / 100") != std::string::npos; });
    player.Expect(player.Read("PlayerHudGroup/Fatigue").find("0 / 100") != std::string::npos,
                  Concat("fatigue 0, not ", player.Read("PlayerHudGroup/Fatigue")));
    player.Expect(FatigueSystem::Instance()->CurrentFatigueLevel() == FatigueSystem::FatigueLevel::Normal,
                  "a rested character to be at the normal level");
    player.Look("hud");

    player.Step("asking about life");
    AskAbout(player, "PlayerHudGroup/Life");
    player.WaitUntil("the life tooltip", [&] {
        return player.Read("WidgetTooltipControl")
                   .find(L10N::T::_("0이 되면 쓰러집니다. 먹고 쉬면 다시 차오릅니다.")) != std::string::npos;
    });
    player.Look("life_tooltip");

    player.Step("asking about fatigue");
    if (player.IsMobile()) {
        // Taps soon after walk on through the gauges: stamina, then fatigue.
        player.Click("PlayerHudGroup/Life");
        player.Click("PlayerHudGroup/Life");
    } else {
        AskAbout(player, "PlayerHudGroup/Fatigue");
    }
    player.WaitUntil("the fatigue tooltip", [&] {
        return player.Read("WidgetTooltipControl").find(L10N::T::_("피로도")) != std::string::npos;
    });
    player.Look("fatigue_tooltip");
    player.WaitUntilGone("WidgetTooltipControl");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
