// The tutorial island's raft against the online test world: K first says a word on the quest that the server says
// is done, touching the raft joins its session, the others' materials are announced, and leaving on it plays K's
// parting word, after which the request takes the player off the island; one that the server leaves unanswered, or
// grants without ever moving the player, lifts the curtain again over the island.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "journeys/DialogueSteps.h"
#include "journeys/Journey.h"
#include "journeys/UnansweredSteps.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/items/SlotInfo.h"
#include "logic/tutorial/TutorialIslandSystem.h"
#include "net/Connection.h"
#include "net/messages/progression/Tutorial.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/CraftGroupBase.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"
#include "ui/screens/inventory/effects/IconMoveEffectWidget.h"
#include "ui/screens/tutorial/TutorialBoatTooltip.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tarvish::Testing {

namespace {

using Interaction = InteractionData::Interaction;

constexpr uint16_t RaftType = 6064;

// Takes the general appearance that Ring::Structure makes and copies it field by field into the
// tutorial's own message, with IsAlive set here. The id "raft" given to Ring::Structure is the one
// that TouchRaft looks up, so the two must change together.
Messages::AppearTutorialBoat Raft(Point2 tile) {
    const Messages::AppearArtifact structure = Ring::Structure("raft", RaftType, "tutorial_raft", tile);
    return {.EntityId = structure.EntityId,
            .EntityType = structure.EntityType,
            .IsAlive = true,
            .Tile = structure.Tile,
            .Size = structure.Size,
            .Display = structure.Display,
            .States = structure.States};
}

// Needs the raft to have appeared already: what Find returns is used without a check, so the
// journey first waits for Boat(). The screen position is worked out anew on each call, so a camera
// that has moved between two touches does no harm.
void TouchRaft(Player& player) {
    const Node* raft = ArtifactManager::Instance()->Find("raft")->GetNode();
    const Vector2 onScreen(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(raft)));
    if (!player.IsMobile()) {
        player.Point(onScreen, false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen);
}

/// The card over the raft, once it has been given the raft's slots.
const UI::Popup::TutorialBoatTooltip* ShownCard() {
    PopupGroup* popups = UIManager::Popup();
    const auto* card = popups ? popups->FindTooltip<UI::Popup::TutorialBoatTooltip>() : nullptr;
    // Null stands for three cases alike: no popup group, no such card, or a card that is not
    // visible. A card faded to nothing still counts as shown as long as IsVisible holds, and the
    // joining step relies on that.
    return card && card->IsVisible() ? card : nullptr;
}

/// Whether each of the card's rows stands inside its frame.
bool RowsInside(const UI::Popup::TutorialBoatTooltip& card) {
    // The frame and the rows are both measured relative to the card's node, so their corners can
    // be compared directly.
    const Bounds frame = card.Widget().CalculateBounds(card.GetNode());
    const auto rows = card.GetNode()->GetAllInChildren<KeyValueLabel>();
    // all_of holds for an empty range, so a card without rows would pass if emptiness were not
    // ruled out first.
    return !rows.empty() && std::ranges::all_of(rows, [&](const KeyValueLabel* row) {
        const Bounds own = row->GetNode()->Get<UIWidget>()->CalculateBounds(card.GetNode());
        return own.Min.x >= frame.Min.x && own.Max.x <= frame.Max.x && own.Min.y >= frame.Min.y &&
               own.Max.y <= frame.Max.y;
    });
}

// Compares whole names, so "DepartTutorial" is not met by "DepartTutorialFor". It tells that a
// request came at least once and cannot tell a repeat, which is why the second departure is
// followed by TimesGranted instead.
bool Heard(const Online::OnlineWorld& world, const std::string& name) {
    return std::ranges::count(world.FrontendHeard(), name) > 0;
}

} // namespace

JOURNEY(online_tutorial_raft) {
    Online::OnlineWorld world(Online::Fixture::Named("tutorial_raft"));
    world.ServeDuringFrames();
    // Landed as Road::ReachOnlineIsland does, but with the guide kept: the castaway has followed the dog, and what
    // K says next stands on the server's word on the first quest.
    player.AddCluster(Online::OnlineWorld::ClusterName, world.Url());
    Road::AwaitTitle(player);
    Road::ChooseCluster(player, Online::OnlineWorld::ClusterName);
    Road::PressStart(player);
    Road::StepAshore(player);
    player.Expect(world.IsPlayerReady(), "the online world's game server to have let the player in");

    player.Step("K's word on the first task, whose reward the server says was taken");
    const std::vector<std::string> read = HearOutReading(player, "k_on_the_shore");
    player.Expect(ReadLine(read, "첫 임무를 마쳤군. 보상은 잘 받았겠지?"),
                  Concat("K's word on the first task among the ", read.size(), " lines read in the talk box"));
    if (player.IsMobile()) Road::CloseMenu(player);

    player.Step("the raft on the shore");
    // The tile is counted from where the player stands now, two along one axis and one along the
    // other, so the raft appears nearby wherever the landing ended.
    world.Push(Raft(PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(2, 1)));
    player.WaitUntil("the raft", [] { return TutorialIslandSystem::Instance()->Boat() != nullptr; });
    player.Wait(1);

    player.Step("joining the raft by touching it");
    TouchRaft(player);
    // The session has to be there before its materials are read below. Its 4 wood is the base for
    // the later counts: two logs from the bag make it 6.
    player.WaitUntil("the raft's session", [] { return TutorialIslandSystem::Instance()->HasSession(); });
    player.Expect(Heard(world, "ParticipateTutorialBoat"), "the request to join the raft");
    player.Expect(TutorialIslandSystem::Instance()->TutorialSession.Materials.at("wood") == 4,
                  "the wood put in so far");
    player.WaitUntil("the others' materials announced",
                     [&] { return player.Read().find("Friday") != std::string::npos; });
    // The card of what the raft still takes hangs where the ring's top entries stand, and makes way for them.
    player.WaitUntil("the raft's card making way for its open ring", [] {
        const auto* card = ShownCard();
        return card && Ring::Entry(Interaction::BuildTutorialBoat) && card->Widget().CalculateFinalAlpha() <= 0.01f;
    });
    player.Expect(RowsInside(*ShownCard()), "the card's rows inside its frame");
    player.Look("joined");

    player.Step("looking at what the raft still takes");
    player.WaitUntil("the raft's ring", [] { return Ring::Entry(Interaction::BuildTutorialBoat) != nullptr; });
    player.Wait(0.6);
    // The entry is looked up and its centre taken after the pause, so the click goes to where the
    // entry stands at that moment and not where it was when the ring opened.
    player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::BuildTutorialBoat)->GetNode()));
    auto* craft = UIManager::FindScript<CraftGroupBase>();
    player.WaitUntil("the crafting screen on the raft's places", [&] {
        // An open crafting screen is not enough, since the same screen serves other containers.
        // Comparing addresses proves that it shows the raft's own slots.
        return craft->IsOpened() && craft->GetSlotContainer() == &TutorialIslandSystem::Instance()->BoatSlots();
    });
    player.WaitFor("CraftGroup/Content/Result/Confirm");
    // The pointer is kept and read again after the first press, so it shows the change in the same
    // slot: 4 from the session here, then 6 once the two logs are chosen.
    const SlotInfo* wood = TutorialIslandSystem::Instance()->BoatSlots().GetSlotInfo(0);
    player.Expect(wood && wood->Id() == "wood" && wood->CurrentCount() == 4,
                  "the wood that the session has put in counted in its place");
    player.Wait(0.4);
    player.Look("raft_places");

    player.Step("putting two logs into the raft");
    // The first press fills the places from the bag, the second puts them in.
    player.Click("CraftGroup/Content/Result/Confirm");
    player.Wait(0.3);
    player.Expect(wood->CurrentCount() == 6, "the two logs of the bag chosen for the wood");
    player.Click("CraftGroup/Content/Result/Confirm");
    player.WaitUntil("the logs flying into the raft", [] {
        const auto* icons = UIManager::FindScript<IconMoveEffectGroup>();
        // Icons in flight and icons still queued are added up, so the wait is met even if the
        // first one has not set off yet.
        return icons && icons->Widget()->FlyingCount() + icons->Widget()->QueuedCount() > 0;
    });
    player.Expect(Heard(world, "PutMaterialsIntoTutorialBoat"), "the logs sent to the raft");
    // The slot showed 6 as soon as the logs were chosen. This waits for the session's own count to
    // go from 4 to 6, which shows that the put was taken and not merely picked on the screen.
    player.WaitUntil("the session counting them",
                     [] { return TutorialIslandSystem::Instance()->TutorialSession.Materials.at("wood") == 6; });
    player.Expect(player.Read().find(L10N::T::_("뗏목 재료를 일부 넣었습니다.")) != std::string::npos &&
                      player.Read().find(L10N::T::_("재료의 일부를 건설 부지에 넣었습니다.")) == std::string::npos,
                  "the raft's own word on the put, and none on a building site");
    player.Look("raft_put_in");
    player.Press(KeyCode::Escape);
    // The raft is touched again after the crafting screen has closed, so that the click is meant
    // for the raft and not for the screen.
    player.WaitUntil("the screen to close", [&] { return !craft->IsOpened(); });
    TouchRaft(player);

    player.Step("leaving on the raft");
    player.WaitUntil("the raft's ring", [] { return Ring::Entry(Interaction::DepartTutorial) != nullptr; });
    player.Wait(0.6);
    player.Look("raft_ring");
    // The raft neither wears nor has graded tags, so its panel keeps no empty row under the title.
    player.WaitFor("ArtifactInfoGroup/Frame/Main/Head/Title");
    player.Expect(player.Find("ArtifactInfoGroup/Frame/Main/Head/Sub") == nullptr,
                  "no empty row under the title of the raft's panel");
    player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::DepartTutorial)->GetNode()));
    player.WaitUntil("the request to leave", [&] { return Heard(world, "DepartTutorial"); });
    player.Step("K's word before the raft leaves");
    player.WaitFor("Talk/Box/Text");
    player.Wait(TypedOut);
    player.Look("departure_talk");
    // Leaving takes two requests: DepartTutorial brings K's talk, and DepartTutorialFor follows
    // once the talk is heard out. This check must stand before HearOutReading, which brings the
    // talk to its end.
    player.Expect(!Heard(world, "DepartTutorialFor"), "no departure while K speaks");
    const std::vector<std::string> parting = HearOutReading(player);
    player.Expect(ReadLine(parting, "저 너머 섬에서 다시 만나세!"), "K's parting word read in the talk box");
    player.WaitUntil("the departure for the next island", [&] { return Heard(world, "DepartTutorialFor"); });
    player.Look("departing");

    player.Step("a departure that the server leaves unanswered lifts the curtain again");
    ExpectGivenUp(player, world, "DepartTutorialFor", 1, "departure_unanswered");
    player.WaitUntil("the curtain lifted", [] {
        const auto* curtains = UIManager::FindScript<LoadingCurtainGroup>();
        return curtains && !curtains->IsVisible();
    });
    // The notice of the first failure has to be gone, or the wait for the same notice in the next
    // step could be met by the old one.
    AwaitNoticeGone(player);
    TouchRaft(player);
    player.WaitUntil("the raft's ring again", [] { return Ring::Entry(Interaction::DepartTutorial) != nullptr; });
    player.Wait(0.6);

    player.Step("a departure that the server grants without ever moving the player lifts the curtain again");
    player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::DepartTutorial)->GetNode()));
    player.WaitUntil("the second request to leave", [&] { return world.TimesGranted("DepartTutorial") == 2; });
    player.WaitFor("Talk/Box/Text");
    player.Wait(TypedOut);
    HearOutReading(player);
    // The count runs over the whole journey and includes the departure that was left unanswered,
    // so the second one makes it 2.
    player.WaitUntil("the departure granted", [&] { return world.TimesGranted("DepartTutorialFor") == 2; });
    // The curtain must be seen down before the wait for it to lift. Without this step that later
    // wait could pass at once, before the curtain had come down at all.
    player.WaitUntil("the curtain down for the departure", [] {
        const auto* curtains = UIManager::FindScript<LoadingCurtainGroup>();
        return curtains && curtains->IsVisible();
    });
    // The notice is due only after the full reply time, so the wait is given that time plus the
    // usual patience.
    player.WaitUntil(
        "the notice that the server did not answer", [&] { return Says(player, NoAnswer); },
        Network::Connection::ReplySeconds + Player::Patience);
    player.WaitUntil("the curtain lifted", [] {
        const auto* curtains = UIManager::FindScript<LoadingCurtainGroup>();
        return curtains && !curtains->IsVisible();
    });
    player.Look("departure_never_made");
    // A ring that opens once more shows that the island takes touches again, beyond the curtain
    // being out of sight.
    TouchRaft(player);
    player.WaitUntil("the raft's ring once more", [] { return Ring::Entry(Interaction::DepartTutorial) != nullptr; });
}

} // namespace Tarvish::Testing
