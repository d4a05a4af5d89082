// A pet's growth against the online world: the growth help shows the tips, a milestone's candidates as a list and on
// the wheel with the chance of the slice pressed, and the special actions. From the pet screen's track the wheel opens
// on the milestone's attributes; a pressed slice names its attribute; a spin runs until the player touches the screen
// and lands on the attribute the server drew; leaving before confirming asks first; a second spin lands on the server's
// new draw, shown once the item it brings is in the bag, and confirming it closes the screen and asks for the pets
// again.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/pets/PetGroup.h"
#include "ui/screens/pets/PetMilestoneHelpPage.h"
#include "ui/screens/pets/PetMilestoneHelpPopup.h"
#include "ui/screens/pets/PetMilestoneHelpTabWidget.h"
#include "ui/screens/pets/PetMilestoneInfoWidget.h"
#include "ui/screens/pets/PetMilestoneNodeWidget.h"
#include "ui/screens/pets/PetMilestonePickGroup.h"
#include "ui/screens/pets/PetMilestoneResultWidget.h"
#include "ui/screens/pets/PetMilestoneRollWidget.h"
#include "ui/screens/pets/PetMilestoneSelectedInfoWidget.h"
#include "ui/screens/pets/PetPreviewWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

PetMilestonePickGroup* Pick() {
    return UIManager::FindScript<PetMilestonePickGroup>();
}

using State = PetMilestonePickGroup::RollState;

/// Spins from the shown state, stops the wheel by a touch, and waits for it to land; a draw that brings an item is
/// shown only once the item is in the bag.
void SpinAndStop(Player& player, const std::string& expected, bool bringsItem = false) {
    player.WaitUntil("the wheel spinning", [] { return Pick()->Wheel().IsRolling() && Pick()->Wheel().RollSpeed > 0; });
    player.Expect(Pick()->TouchLabel().GetNode()->IsActive(), "the call to touch the screen");
    player.Wait(0.5);
    player.Look("milestone_spinning");
    player.ClickAt(Player::CenterOf(*Pick()->Wheel().GetNode()));
    if (bringsItem) {
        player.WaitUntil("the wheel at rest", [] { return !Pick()->Wheel().IsRolling(); }, 20);
        player.Expect(Pick()->State() == State::Rolling && !Pick()->RewardBox().IsActive(),
                      "the draw held back until its item is in the bag");
    }
    player.WaitUntil("the wheel landed on the server's draw", [] { return Pick()->State() == State::Result; }, 20);
    // The turn read back from the wheel's rotation may lie a hair off the very edge of the slice it rests on.
    const float angle = Pick()->Wheel().Angle();
    const auto* landed = Pick()->Wheel().ItemAt(angle);
    if (!landed) landed = Pick()->Wheel().ItemAt(angle + 0.05f);
    if (!landed) landed = Pick()->Wheel().ItemAt(angle - 0.05f);
    player.Expect(landed && landed->TagId == expected, "the pointer on the slice of " + expected);
    player.Expect(Pick()->Info().TagId() == expected, "the box names " + expected);
}

} // namespace

JOURNEY(online_milestone) {
    Online::OnlineWorld world(Online::Fixture::Named("milestone"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    const auto heard = [&](const char* name) { return std::ranges::count(world.FrontendHeard(), std::string(name)); };

    player.Step("opening the milestone from the pet's track");
    Road::ChooseFromMenu(player, "Pet");
    auto* pets = UIManager::FindScript<PetGroup>();
    player.WaitUntil("the pet list", [pets] { return pets->Info().has_value(); }, 10);
    PetMilestoneInfoWidget& track = pets->Preview().Milestones();
    player.WaitUntil("the milestone due", [&track] { return track.FocusedMilestone().has_value(); });
    player.Wait(0.5);

    player.Step("the growth help: tips, a milestone's candidates as a list and as the wheel, the special action");
    player.ClickAt(Player::CenterOf(track.HelpButton()));
    auto* help = UIManager::Popup()->FindTooltip<PetMilestoneHelpPopup>();
    player.WaitUntil("the growth help", [&] {
        return help = UIManager::Popup()->FindTooltip<PetMilestoneHelpPopup>(), help && help->IsVisible();
    });
    player.Expect(help->IsTipPage() && !help->IsGraphView(), "it opens on the tips, as a list");
    player.Wait(0.5);
    player.Look("growth_help_tips");
    player.ClickAt(Player::CenterOf(*help->TabWidget().MilestoneButton(0)->GetNode()));
    player.WaitUntil("the first milestone's candidates", [help] { return help->InfoPage().List().Nodes.Count() == 4; });
    player.Expect(heard("GetMilestoneCandidate") == 1, "asked for once");
    player.Wait(0.5);
    player.Look("growth_help_candidates");
    player.ClickAt(Player::CenterOf(*help->InfoPage().GraphButton().GetNode()));
    player.WaitUntil("the candidates on the wheel", [help] {
        return help->IsGraphView() && help->InfoPage().Graph().Items().size() == 4 &&
               !help->InfoPage().Graph().IsRevealing();
    });
    const Vector2 slice = Player::CenterOf(*help->InfoPage().Graph().GradeMark(0)->GetNode());
    player.Point(slice, true);
    player.Wait(0.2);
    player.Expect(help->InfoPage().RatioLabel().GetNode()->IsActive() &&
                      help->InfoPage().RatioLabel().GetText().find('%') != std::string::npos,
                  "the pressed slice's chance");
    player.Look("growth_help_graph");
    player.Point(slice, false);
    player.ClickAt(Player::CenterOf(*help->TabWidget().ActiveSkillButton().GetNode()));
    player.WaitUntil("the special actions", [help] { return help->IsActiveSkillPage(); });
    player.ClickAt(Player::CenterOf(*help->InfoPage().GraphButton().GetNode()));
    player.WaitUntil("the special actions as a list",
                     [help] { return !help->IsGraphView() && help->InfoPage().List().Nodes.Count() > 0; });
    player.Wait(0.5);
    player.Look("growth_help_special_actions");
    player.ClickAt(Player::CenterOf(*help->TabWidget().MilestoneButton(0)->GetNode()));
    player.Wait(0.3);
    player.Expect(heard("GetMilestoneCandidate") == 1, "the kept candidates drawn again without asking");
    player.ClickAt(Player::CenterOf(*help->GetNode()->Find("Close")));
    player.WaitUntil("the growth help closed", [help] { return !help->IsVisible(); });
    player.ClickAt(Player::CenterOf(*track.FocusedNode().GetNode()));
    player.WaitUntil("the wheel screen", [] { return Pick() && Pick()->IsOpened(); });
    player.WaitUntil("the wheel revealed",
                     [] { return Pick()->Wheel().Items().size() == 4 && !Pick()->Wheel().IsRevealing(); });
    player.Expect(Pick()->State() == State::Ready && Pick()->IsMilestoneMode(), "ready to spin a milestone");
    player.Expect(Pick()->Title().GetText().find("Clover") != std::string::npos, "titled with the pet's name");
    player.Look("milestone_ready");

    player.Step("pressing a slice names its attribute");
    const auto& first = Pick()->Wheel().Items().front();
    const Vector2 onSlice = Player::CenterOf(*Pick()->Wheel().GradeMark(0)->GetNode());
    player.Point(onSlice, true);
    player.Wait(0.2);
    player.Expect(Pick()->Info().TagId() == first.TagId, "the box names the pressed slice");
    player.Look("milestone_pressed");
    player.Point(onSlice, false);
    player.Wait(0.2);
    player.Expect(Pick()->Info().TagId().empty(), "the release forgets it");

    player.Step("spinning, and stopping the wheel by a touch");
    player.Click("Panel/Spin");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    SpinAndStop(player, "hardy");
    player.Expect(heard("PickMilestone") == 1, "the draw asked once");
    player.Expect(Pick()->ResultPanel().GetNode()->IsActive() && Pick()->ResultPanel().Gauges().Count() == 3,
                  "the attribute's gains shown");
    player.Expect(Pick()->RerollButton().GetText().find("20") != std::string::npos, "spinning again costs 20");
    player.Wait(1.5);
    player.Look("milestone_result");

    player.Step("leaving unconfirmed asks first");
    player.Click("Panel/Exit");
    player.WaitFor(Concat("MessageBox/", Player::Label("취소")));
    player.Look("milestone_leave_asks");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.Wait(0.3);
    player.Expect(Pick()->IsOpened(), "the screen stays");

    player.Step("spinning again");
    player.Click("Buttons/Reroll");
    SpinAndStop(player, "keen", true);
    player.Expect(heard("PickMilestoneAgain") == 1, "the second draw asked once");
    player.Expect(Pick()->RewardBox().IsActive(), "the item the draw brought shown beside it");
    // The name as the server wrote it, in the player's language.
    Road::AwaitWholeMessage(player, L10N::T::_("<em>{0}</em>{0:-을} 받았습니다.", world.Say("진정 약초")));
    player.Wait(1);
    player.Look("milestone_result_again");

    player.Step("confirming the attribute");
    player.Click("Buttons/Ok");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the screen closed", [] { return !Pick()->IsOpened(); }, 10);
    // The track moves on to the next milestone once the server has taken the attribute.
    player.WaitUntil(
        "the next milestone due on the pet's track",
        [&track] { return track.FocusedMilestone() && track.FocusedMilestone()->Level == 20; }, 10);
    player.Wait(0.5);
    player.Look("milestone_accepted");
}

} // namespace Tarvish::Testing
