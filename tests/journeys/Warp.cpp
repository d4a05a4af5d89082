// Against the online world: a crater asks for lure stones and names what may warp in, refuses a player who has
// too few, and opens for one who has just enough, who walks to it to put them in; it is given a name, and renamed for
// the coins that renaming costs; a warp accelerator's run is started for the price the server names; another's running
// acceleration is joined, and its rewards collected; each name, run and reward shows once the server has taken it.
#include "core/text/L10N.h"
#include "data/economy/WalletExtension.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/UnansweredSteps.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/map/WarpAcceleratorSystem.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/players/Entities.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/structures/ArtifactState.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using Shared::Economy::Currency;

} // namespace

// The steps share one world and build on each other, so their order matters: the wallet pushed for
// the investment also pays for the renaming, and the run started on the first accelerator is what
// makes the second one warn. A step moved or dropped changes the counts and balances that later
// checks expect.
JOURNEY(online_warp) {
    Online::OnlineWorld world(Online::Fixture::Named("warp"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a crater asks for lure stones");
    Artifact& crater = StructureRing::PushAt(player, world, "crater-1", 6162, "warp_crater", {3, 3}, {2, -3});
    // The push starts from a copy of the crater's present state, so that only its crack changes
    // and the rest goes back as it was.
    Messages::ArtifactState state = crater.ArtifactState;
    // The later checks repeat these values: the 3 in the panel's subtitle, the three vouchers in
    // the wallet, and the kinds in this order in the message box.
    state.Crack = Messages::Crack{.RequiredInvestment = 3, .PotentialBiocoms = {"Oak", "Birch", "Boulder"}};
    world.Push(state);
    // The ring is opened only once the client holds the crack, since the panel's price is read
    // from what was pushed.
    player.WaitUntil("the crater's state", [&] { return crater.ArtifactState.Crack.has_value(); });
    StructureRing::Choose(player, crater, Interaction::Invest, "crater_ring", true, [&] {
        // The panel beside the ring asks for the stones by their picture, with how many it takes.
        player.Expect(UIManager::FindScript<ArtifactInfoGroup>()->MainWidget().SubtitleText().find(
                          "[icon=icon_voucher_crater_stone] <em>3</em>") != std::string::npos,
                      "the stones asked for by their picture");
    });
    player.WaitFor("MessageBox/Box");
    player.Wait(0.5);
    player.Look("crater_invest");
    player.Click("MessageBox/Box/Content/Button");
    player.WaitFor(Player::Label("자원유도석이 부족합니다."));
    // TimesHeard counts requests whether or not they were answered, so zero means that the client
    // itself turned the player away and sent nothing.
    player.Expect(world.TimesHeard("InvestToCrack") == 0, "no investment without the stones");
    player.Look("crater_short");

    player.Step("with exactly the stones it asks for, the crater is walked to and opened");
    // Three stones against a requirement of three tests the boundary: a client that wanted more
    // than the price would still refuse. The 1500 T-stones are the starting balance for the
    // renaming's check.
    world.Push(Messages::WalletUpdated{.EntityId = "online-robin",
                                       .Wallet = {.UnpaidBalances = {{Currency::TStone, 1500}, {Currency::Gem, 100}},
                                                  .Vouchers = {{.VoucherId = "crater_stone", .Count = 3}}}});
    // Without this wait the investment could be tried against the old wallet and be refused as
    // before.
    player.WaitUntil("the stones in the wallet",
                     [] { return WalletExtension::GetVoucherCount(InventorySystem::Wallet(), "crater_stone") == 3; });
    StructureRing::Choose(player, crater, Interaction::Invest, {}, true);
    player.WaitFor("MessageBox/Box");
    player.Wait(0.5);
    const std::string offer = player.Read("MessageBox");
    // The expected text is built with a list format, each name emphasised and joined by commas.
    // Untranslated it reads "<em>Oak</em>, <em>Birch</em>, <em>Boulder</em> 중 1", so both the
    // order and the markup have to match the box.
    const std::string kinds =
        L10N::T::_("{0:l:<em>{}</em>|, } 중 1", std::vector<std::string>{"Oak", "Birch", "Boulder"});
    player.Expect(offer.find(L10N::T::_("예상 워프 자원")) != std::string::npos &&
                      offer.find(kinds) != std::string::npos,
                  Concat("the three kinds that may warp in, one of which will, not ", offer));
    player.Click("MessageBox/Box/Content/Button");
    // The refused try sent no request, so the first grant can only be this one. The wait also
    // spans the walk to the crater.
    player.WaitUntil("the stones put in", [&] { return world.TimesGranted("InvestToCrack") == 1; });
    player.WaitFor(Player::Label("크레이터가 열렸습니다. 잠시 후 자연물이 워프되어 옵니다."));
    player.Look("crater_opened");

    player.Step("naming the crater");
    StructureRing::Choose(player, crater, Interaction::NameArtifact);
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    player.Type("Deep Well");
    player.Look("crater_naming");
    player.Click("TextInputPopup/Confirm");
    player.WaitUntil("the crater named as typed", [&] { return crater.LocalizedName() == "Deep Well"; });

    player.Step("renaming the crater for its price");
    // A first name goes straight to the text input, while a rename has to get through a price box
    // first.
    StructureRing::Choose(player, crater, Interaction::RenameArtifact);
    player.WaitFor("MessageBox/Box");
    player.Wait(0.5);
    player.Look("crater_rename_price");
    player.Click("MessageBox/Box/Content/Button");
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    // No Backspace is pressed before typing, unlike in the warehouse's section rename, so the
    // exact match below fails if the input keeps the old name in front of the new one.
    player.Type("Deeper Well");
    player.Click("TextInputPopup/Confirm");
    player.WaitUntil("the crater renamed as typed", [&] { return crater.LocalizedName() == "Deeper Well"; });
    // Naming and renaming both reach the server as the same request, hence two in all.
    player.Expect(world.TimesHeard("Rename") == 2, "named once and renamed once");
    // 1500 less 100 leaves 1400, which also holds only if opening and first naming the crater took
    // no T-stones.
    player.WaitUntil("the renaming's hundred coins paid",
                     [] { return WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::TStone) == 1400; });

    player.Step("starting a warp acceleration, with what this week's runs may still give");
    // 30 of 100 are already acquired, which leaves the 70 that the message box must show. The
    // refresh lies seven days of 86400 seconds ahead, so it cannot fall due during the journey.
    world.Push(Messages::WarpAcceleratorAcquisition{
        .WarpMatter = {.Acquired = {30, 100}, .RefreshAt = Time::Unix() + 7 * 86400}});
    Artifact& accelerator =
        StructureRing::PushAt(player, world, "accelerator-1", 6071, "warp_accelerator", {2, 2}, {-2, 0});
    StructureRing::Choose(player, accelerator, Interaction::Accelerate);
    player.WaitFor("MessageBox/Box");
    player.Wait(0.5);
    player.Look("accelerate_confirm");
    const std::string start = player.Read("MessageBox");
    player.Expect(start.find(L10N::T::_("이번 주 획득 가능")) != std::string::npos &&
                      start.find(L10N::T::_("<em>{0:N0}</em>/{1:N0} 개 남음", 70, 100)) != std::string::npos,
                  Concat("the week's warp matter still to be had, not ", start));
    // The same sentence is required when joining the second accelerator, so the two checks
    // together tie the warning to having a run already.
    player.Expect(start.find(L10N::T::_("다른 워프 가속 활동에 참여하면 진행중인 이전 활동 기록은 사라집니다.")) ==
                      std::string::npos,
                  "no warning before the player takes part in a run");
    player.Click("MessageBox/Box/Content/Button");
    // The server's state pushes show what comes of it; the screen must not show it refused.
    Road::ExpectNotRefused(player, world, "Accelerate");
    // The info can be empty until the player is in a run, so it is tested before its id is read.
    player.WaitUntil("the player waiting in the run started", [] {
        const auto mine = WarpAcceleratorSystem::Instance()->GetMyWarpAcceleratorInfo();
        return mine && mine->EntityId == "accelerator-1";
    });

    player.Step("joining another's running acceleration");
    // The second accelerator is pushed with the same placement, so the first has to be gone before
    // it arrives. The reference to the first is not used after this.
    world.Push(Messages::DisappearEntity{.EntityId = "accelerator-1"});
    player.WaitUntil("the first accelerator gone", [] { return !ArtifactManager::Instance()->Find("accelerator-1"); });
    Artifact& running =
        StructureRing::PushAt(player, world, "accelerator-2", 6071, "warp_accelerator", {2, 2}, {-2, 0});
    StructureRing::Choose(player, running, Interaction::ParticipateAcceleration, "accelerator_join_ring");
    player.WaitFor("MessageBox/Box");
    player.Wait(0.5);
    player.Look("accelerator_join");
    // The first accelerator has left the map by now, yet the warning is still due: the player's
    // run outlasts the entity it was started on.
    player.Expect(player.Read("MessageBox")
                          .find(L10N::T::_("다른 워프 가속 활동에 참여하면 진행중인 이전 활동 기록은 사라집니다.")) !=
                      std::string::npos,
                  "the warning that joining clears the record of the run the player is in");
    player.Click("MessageBox/Box/Content/Button");
    Road::ExpectNotRefused(player, world, "ParticipateAcceleration");
    // Having some run is not enough here, as the earlier one may still be recorded; the id has to
    // change to the second accelerator.
    player.WaitUntil("the player among the running acceleration's participants", [] {
        const auto mine = WarpAcceleratorSystem::Instance()->GetMyWarpAcceleratorInfo();
        return mine && mine->EntityId == "accelerator-2";
    });

    player.Step("collecting the acceleration's rewards");
    // The rewards come from the run just joined, so this must follow the wait that finds the
    // player in it.
    StructureRing::Choose(player, running, Interaction::ReceiveAccelerationRewards, "accelerator_rewards_ring");
    player.WaitFor(Concat("ReceiveRewardsPopup/", Player::Label("워프 가속 보상")));
    player.Wait(0.5);
    player.Look("accelerator_rewards");
    player.Click("ReceiveRewardsPopup/Footer/Confirm");
    player.WaitUntilGone("ReceiveRewardsPopup/Footer/Confirm");
    // Every request of the crater and the accelerators is answered: none is given up as unanswered.
    ExpectNothingGivenUp(player, "after the crater's names and the accelerators");
}

} // namespace Tarvish::Testing
