// Personal research at a research structure against the online test world: its researches by tier, the highest
// first, each lasting as long as the effect that it grants; one that needs a higher pioneer grade refused by name; and
// a paid start whose effect then shows with its time left.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Journey.h"
#include "journeys/UnansweredSteps.h"
#include "logic/interaction/InteractionObject.h"
#include "net/messages/interaction/StatusEffects.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/research/ResearchGroup.h"
#include "ui/screens/research/ResearchTiersWidget.h"

namespace Tarvish::Testing {

namespace {

using Interaction = InteractionData::Interaction;
using Tier = Shared::Laboratory::LaboratoryTier;

const InteractionMenuWidgetBase* RingEntry(Interaction code) {
    return Ring::Entry(code);
}

// Found whether the screen is open or closed, so callers ask IsOpened themselves.
ResearchGroup* Screen() {
    return UIManager::FindScript<ResearchGroup>();
}

// Goes through the pages of the available tiers, so a research is found whichever tier holds it,
// and passes over nodes that are not active. Null when no node shows the research; the screen
// itself is not tested and must exist.
ResearchNodeWidget* NodeOf(const std::string& id) {
    auto* screen = Screen();
    auto& tiers = screen->Page().Tiers();
    for (const Tier tier : tiers.AvailableTiers()) {
        if (auto* page = tiers.PageOf(tier)) {
            for (auto* node : page->Nodes()) {
                if (node->Key == id && node->GetNode()->IsActive()) return node;
            }
        }
    }
    return nullptr;
}

// Accepts the message box by Space. It returns only once the box has closed, so that the next step
// does not act while the box is still up.
void Confirm(Player& player) {
    player.WaitUntil("the message box", [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.4);
    player.Look("confirmation");
    player.Press(KeyCode::Space);
    player.WaitUntil("the box to close", [] { return !UIManager::GetMessageBox()->IsShow(); });
}

} // namespace

JOURNEY(online_research) {
    Online::OnlineWorld world(Online::Fixture::Named("research"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a workbench that offers research beside the player");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    // One tile off on both axes: with the player on 10, 10 the bench stands on 11, 11, near but
    // not under the player.
    world.Push(Ring::Structure("bench", 6031, "workbench", here + Point2(1, 1)));
    // A lookup and not a pointer, so that the waits can poll it before the bench exists.
    const auto bench = [] { return ArtifactManager::Instance()->Find("bench"); };
    player.WaitUntil("the bench", [&] { return bench() != nullptr; });
    player.Wait(1);

    player.Step("choosing research on it, which the server leaves unanswered the first time, and closing it");
    // Both tries go through here and differ only in the name of their picture, so the second does
    // exactly what led to the unanswered first.
    const auto chooseResearch = [&](std::string_view look) {
        const Vector2 onScreen(
            MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(bench()->GetNode())));
        // With a mouse the pointer first rests on the bench for a moment before the click; a touch
        // has no such step.
        if (!player.IsMobile()) {
            player.Point(onScreen, false);
            player.Wait(0.2);
        }
        player.ClickAt(onScreen);
        player.WaitUntil("its research entry", [&] { return RingEntry(Interaction::PersonalResearch) != nullptr; });
        player.Wait(0.6);
        player.Look(look);
        if (player.IsMobile())
            player.ClickAt(Player::CenterOf(*RingEntry(Interaction::PersonalResearch)->GetNode()));
        else
            player.Press(KeyCode::F1);
    };
    chooseResearch("ring");
    // The screen opens before its answer comes, so open and loading together mark the state in
    // which it is closed below.
    player.WaitUntil("the research screen waiting",
                     [] { return Screen()->IsOpened() && UIManager::Popup()->IsLoading(); });
    player.Click("ResearchGroup/Title/Close");
    player.WaitUntil("the research screen closed", [] { return !Screen()->IsOpened(); });
    ExpectGivenUp(player, world, "GetAvailablePersonalResearch", 1, "research given up");
    // The loading flag and the icon are checked apart, as the flag could be off with the icon
    // still on the screen.
    player.WaitUntil("the waiting spinner gone with the answer that never came",
                     [&] { return !UIManager::Popup()->IsLoading() && !player.Find("PopupGroup/LoadingIcon"); });
    AwaitNoticeGone(player);

    player.Step("choosing research on it again");
    chooseResearch("ring_again");
    // The first time the screen was open without an answer, so being open is not enough here; the
    // offer must be there too.
    player.WaitUntil("the research screen with its offer", [] { return Screen()->IsOpened() && Screen()->Offer(); });
    player.Wait(0.6);
    auto& tiers = Screen()->Page().Tiers();
    // No tier has been clicked yet, so this is the screen's own first choice.
    player.Expect(tiers.SelectedTier == Tier::T02, "the highest tier's page first");
    player.Expect(Screen()->Page().StartButton().IsDisabled(), "nothing to start before a choice");
    player.Look("offer");
    // Level 3 of the effect that the master's research grants lasts an hour a level.
    player.Expect(
        player.Read("ResearchGroup").find(L10N::T::_("{0} 지속", TimedeltaFormatter::Format(3 * 3600, 2, "sec"))) !=
            std::string::npos,
        "the research to last as long as the effect that it grants");

    player.Step("picking one that needs a higher pioneer grade");
    // The node can still be clicked; it is the start button that stays off. Start is clicked all
    // the same, for the picture of what the player is then shown.
    player.ClickAt(Player::CenterOf(*NodeOf("gathering_4")->GetNode()));
    player.Wait(0.3);
    player.Expect(Screen()->Page().StartButton().IsDisabled(), "a research out of grade to stay locked");
    player.Click("ResearchGroup/Content/Page/Bottom/Start");
    player.Wait(0.3);
    player.Look("out of grade");

    player.Step("researching one for its price");
    player.ClickAt(Player::CenterOf(*NodeOf("gathering_3")->GetNode()));
    player.Wait(0.3);
    // The button comes on with the new choice, which shows that the locked one before it has been
    // replaced.
    player.Expect(!Screen()->Page().StartButton().IsDisabled(), "the chosen research to be startable");
    player.Click("ResearchGroup/Content/Page/Bottom/Start");
    Confirm(player);
    // A start of another research, or at another bench, is refused, and the player told so.
    Road::ExpectNotRefused(player, world, "StartPersonalResearch");
    player.WaitUntil("the start request", [&] { return world.TimesGranted("StartPersonalResearch") == 1; });
    // Taken once, so that start and end lie exactly 3 * 3600 = 10800 s apart: level 3 at an hour a
    // level, the same three hours that the offer showed.
    const double now = Time::Unix();
    // The journey itself pushes the effect, and only after the start was granted. The effect has
    // another id than the research, so the mark on gathering_3 shows that the screen ties the two
    // together.
    world.Push(Messages::StatusEffects{
        .EntityId = PlayerBehavior::LocalPlayer()->EntityId,
        ._StatusEffects = {
            {.Id = "study", .EffectId = "gathering_study", .Level = 3, .Since = now, .Until = now + 3 * 3600}}});
    // The node is looked up again on each poll and tested for null first, since it may not be
    // there at that moment.
    player.WaitUntil("the held effect's mark",
                     [] { return NodeOf("gathering_3") && NodeOf("gathering_3")->IsActiveEffect(); });
    player.Wait(0.5);
    player.Look("researched");
}

} // namespace Tarvish::Testing
