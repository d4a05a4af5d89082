// Helping with a neighbour's finishing work against the online world: the ring's help entry on a house in its
// finishing work shows who has helped and the time left; a helper's portrait names them; helping sends the request
// and tells how much time it saved; the work can be finished at once for the gems its time left costs; the help closes
// when the work is done.
#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/economy/WalletExtension.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/effects/BuildPostprocessPortrait.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/screens/building/BuildPostprocessHelpTooltip.h"
#include "ui/toolkit/text/TesselText.h"

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

// Gives null when there is no popup holder, no such tooltip in it, or one that is hidden, so null
// stands for "the help is closed" in the waits below. The tooltip is looked up afresh on each
// call, because it closes and opens again during the journey.
BuildPostprocessHelpTooltip* Help() {
    auto* holder = UIManager::Popup();
    auto* tooltip = holder ? holder->FindTooltip<BuildPostprocessHelpTooltip>() : nullptr;
    return tooltip && tooltip->IsVisible() ? tooltip : nullptr;
}

// A built house whose finishing work began 600 seconds ago and ends in `endsIn` seconds: with 900,
// the whole work spans 1500. Both ends come from one reading of the predicted server time. Two of
// the five helper places are taken.
Messages::ArtifactState Finishing(const std::string& id, double endsIn) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    Messages::ArtifactState state{.EntityId = id};
    state.BuildingState = Shared::Building::BuildingState::Built;
    state.Durability = Gauge::Constant(300, 0, 300);
    state.Postprocess = Messages::Postprocess{
        .StartedAt = now - 600, .EndsAt = now + endsIn, .Helpers = {"online-kai", "online-juno"}, .MaxHelperCount = 5};
    return state;
}

} // namespace

// The steps share one house and one world and lean on each other's outcome: the clock set by the
// first push runs on through the help and the skip, so the price expected later depends on the
// time spent before it.
JOURNEY(online_postprocess_help) {
    Online::OnlineWorld world(Online::Fixture::Named("postprocess"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a house in its finishing work beside the player");
    Artifact& house = StructureRing::PushBeside(player, world, "house-2", 6001, "house_modular", {2, 2});
    world.Push(Finishing("house-2", 900));
    player.WaitUntil("the finishing timer", [&] { return house.PostProcessTimer && !house.PostProcessTimer->IsStop; });

    player.Step("choosing to help shows who helped and the time left");
    StructureRing::Choose(player, house, Interaction::HelpPostprocess, "postprocess ring");
    player.WaitUntil("the finishing help", [] { return Help() != nullptr; });
    // Two portraits for the two helpers pushed. Each must have its player filled in, since the
    // next step clicks the first one and expects a name.
    player.WaitUntil("both helpers' portraits", [] {
        const auto& portraits = Help()->Portraits();
        return portraits.Count() == 2 && portraits[0]->Player && portraits[0]->Player->Valid && portraits[1]->Player &&
               portraits[1]->Player->Valid;
    });
    player.WaitUntil("the time left", [] { return !Help()->TimeText().empty(); });
    const std::string before = Help()->TimeText();
    bool aboutFifteenMinutes = false;
    // The text is compared with each second's own formatting, which leaves 30 seconds for the
    // frames run since the push: read 12 seconds after it, the text should be that of 888.
    for (int seconds = 870; seconds <= 900; ++seconds)
        aboutFifteenMinutes |= before == TimedeltaFormatter::Format(seconds, 2, "sec");
    player.Expect(aboutFifteenMinutes, Concat("about fifteen minutes left, not ", before));
    // Longer than one second, so the seconds shown must change at least once.
    player.Wait(1.2);
    player.Expect(Help() && Help()->TimeText() != before, "the time left to count down");
    player.Look("postprocess help");

    player.Step("a helper's portrait names them");
    player.ClickAt(Player::CenterOf(*Help()->Portraits()[0]->GetNode()));
    player.WaitFor("PlayerInfoPopup/'Kai'");
    player.Expect(Help() != nullptr, "the help to stay under the player's profile");
    player.Look("postprocess helper");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PlayerInfoPopup/'Kai'");

    player.Step("helping");
    // Escape may have put the help away along with the profile; it is chosen again only then.
    if (!Help()) StructureRing::Choose(player, house, Interaction::HelpPostprocess);
    player.WaitUntil("the finishing help", [] { return Help() != nullptr; });
    player.Click("BuildPostprocessHelpTooltip/Helpers/Help");
    player.WaitUntil("the help request",
                     [&] { return std::ranges::count(world.FrontendHeard(), std::string("HelpPostprocess")) == 1; });
    // The answer expected from the world is 300 seconds saved and 2 helps left today, put into the
    // same localized sentence.
    player.WaitFor(
        Concat("'",
               TesselText::StripSymbols(L10N::T::_("마무리 시간이 {0} 감소했습니다. (오늘의 남은 도움 횟수 {1}회)",
                                                   TimedeltaFormatter::Format(300, 2, "sec"), 2)),
               "'"));
    player.Expect(Help() == nullptr, "the help to close once asked");
    player.Look("postprocess helped");

    player.Step("finishing the work at once for warp gems");
    StructureRing::Choose(player, house, Interaction::SkipPostprocess, "postprocess skip ring");
    player.WaitFor("MessageBox/Box");
    // On a straight line between the rows below, 14 minutes cost 5 + 4/50 × 15 = 6.2 gems.
    const int price = Logic::Interactions::ArtifactInteractions::GetSkipPostprocessCost(house);
    // About fourteen minutes left: between the curve's rows of ten minutes (5 gems) and an hour (20).
    player.Expect(price >= 5 && price <= 7, Concat("the skip to cost about 6 gems, not ", price));
    player.Look("postprocess skip price");
    player.Click("MessageBox/Box/Content/Button");
    // Stricter than the range above: from the 20 gems this implies, a price of 5 or 7 would leave
    // 15 or 13, and the wait would fail.
    player.WaitUntil("the six gems paid", [] {
        return WalletExtension::GetBalance(InventorySystem::Wallet(), Shared::Economy::Currency::Gem) == 14;
    });
    player.Expect(world.TimesGranted("SkipPostprocess") == 1, "one skip");

    player.Step("the work is done while the help is open");
    // The help can still be opened after the skip was granted: the house stays in its finishing
    // work until the completed state is pushed below.
    StructureRing::Choose(player, house, Interaction::HelpPostprocess);
    player.WaitUntil("the finishing help", [] { return Help() != nullptr; });
    auto done = Finishing("house-2", 900);
    done.BuildingState = Shared::Building::BuildingState::Completed;
    // Drops the start, end and helpers just filled in, so the 900 passed above plays no part.
    done.Postprocess.reset();
    world.Push(done);
    // Nothing is pressed here, so the pushed state alone must close the help.
    player.WaitUntil("the help to close by itself", [] { return Help() == nullptr; });
    player.Expect(!house.PostProcessTimer, "no finishing timer on the completed house");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
