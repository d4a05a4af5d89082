// Everyday uses of structures against the online world, each chosen in the structure's ring: a campfire lit, made the
// return point and put out; incense picked from the bag and burnt in a thurible, which takes it from the bag, and
// whose scent is then taken; a tent whose materials are all in is finished; a board's drawing and a hut's given name
// reported to the operators, with the reported player's name; a box opened beside the bag as a liquid-fertiliser
// tank, another as a feed trough, and a broken one that only gives back what it holds. A campfire lit while the
// server keeps silent is given up with a notice, and its ring offers the fire again.
#include "actors/structures/Artifact.h"
#include "audio/SoundInstance.h"
#include "audio/SoundManager.h"
#include "engine/base/Strings.h"
#include "journeys/IconSteps.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/UnansweredSteps.h"
#include "logic/inventory/InventorySystem.h"
#include "net/messages/players/Entities.h"
#include "net/messages/structures/ArtifactState.h"
#include "render/particles/ParticleManager.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

/// Whether an instance of that effect shows.
bool EffectShows(std::string_view file) {
    // The pools are the manager's children and the effects are theirs. A pool matches when its
    // name contains the text, and an instance counts only while active, since a hidden one may
    // stay in its pool.
    for (const Node* pool : ParticleManager::Instance()->GetNode()->Children())
        if (pool->Name.find(file) != std::string::npos)
            for (const Node* instance : pool->Children())
                if (instance->IsActive()) return true;
    return false;
}

/// The sound of a burning effect that shows, or 0.
std::uint32_t SoundOfEffect(std::string_view file) {
    // Walks the pools as EffectShows does, but an active instance without a sound part is passed
    // over. The first sound found is given, so with several fires burning it may belong to any of
    // them.
    for (const Node* pool : ParticleManager::Instance()->GetNode()->Children())
        if (pool->Name.find(file) != std::string::npos)
            for (const Node* instance : pool->Children())
                if (const auto* sound = instance->Get<SoundInstance>(); sound && instance->IsActive())
                    return sound->SoundId();
    return 0;
}

std::string SystemMessage(std::string_view text) {
    return Player::Label(text);
}

/// The structure's contents beside the bag, with the item that it holds.
bool StorageOpen(std::string_view owner, std::string_view item) {
    // One tracked inventory serves every container, so the owner is compared: contents left from
    // the tank must not pass for the trough's. Until the bag, its container and the grid exist,
    // the chain of checks gives false instead of failing, which lets a wait call this from the
    // start.
    const auto& tracked = InventorySystem::Instance()->TrackingInventory();
    auto* bag = UIManager::Inventory();
    auto* container = bag ? bag->Container() : nullptr;
    auto* grid = container ? container->GetItemList() : nullptr;
    return tracked.OwnerId == owner && tracked.State == Inventory::InventoryState::Loaded && grid &&
           grid->FindIcon(std::string(item)) != nullptr;
}

/// The server takes a structure away once the journey is done with it, so that the next stands in the same clear place.
void TakeAway(Player& player, Online::OnlineWorld& world, const std::string& id) {
    // Pushed as the server's own message, then awaited until the client no longer finds the
    // structure. Artifact references to it must not be used after this returns.
    world.Push(Messages::DisappearEntity{.EntityId = id});
    player.WaitUntil(Concat(id, " gone"), [id] { return ArtifactManager::Instance()->Find(id) == nullptr; });
}

void CloseBag(Player& player) {
    // The click only asks the bag to close. Waiting for the grid to go keeps the open bag from
    // covering the structure that the next step clicks.
    player.Click("InventoryGroup/Title/Close");
    player.WaitUntilGone("InventoryGroup/Content/Bag/Grid");
}

} // namespace

// Each structure is pushed, used and taken away before the next one comes, so a reference such as
// campfire is good only up to its TakeAway. The counts of TimesHeard run on through the whole
// journey and are not reset between steps.
JOURNEY(online_structure_uses) {
    Online::OnlineWorld world(Online::Fixture::Named("structure_uses"));
    // Comes before the way to the island, which needs a server that answers while the frames run.
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("lighting a campfire");
    Artifact& campfire = StructureRing::PushBeside(player, world, "campfire-1", 6030, "campfire", {1, 1});
    StructureRing::Choose(player, campfire, Interaction::Fire, "campfire_ring", true);
    player.WaitUntil("the flames", [] { return EffectShows("FX_Prop_Fire_01"); });
    // Flames alone would not show whether one choice sent the request twice, so the number of
    // requests is checked too.
    player.Expect(world.TimesHeard("FireBurnable") == 1, "the campfire lit once");
    // Declared outside the wait because a later step needs the same id. Once the flames are out,
    // SoundOfEffect gives 0 and could no longer say which sound should have stopped.
    std::uint32_t crackle = 0;
    player.WaitUntil("the fire crackling", [&] {
        // Asked anew on every try: the id stays 0 until the effect shows, and the sound may start
        // later than the flames.
        crackle = SoundOfEffect("FX_Prop_Fire_01");
        return SoundManager::IsPlaying(crackle);
    });
    player.Wait(1);
    player.Look("campfire_lit");

    player.Step("making the campfire the return point");
    StructureRing::Choose(player, campfire, Interaction::SetAsHome, {}, true);
    player.WaitFor(SystemMessage("이제 지도 보기에서 '귀환 지점으로'를 누르면 이곳으로 돌아옵니다."));
    player.Look("campfire_home");

    player.Step("putting the campfire out");
    StructureRing::Choose(player, campfire, Interaction::Extinguish, "campfire_lit_ring", true);
    player.WaitUntil("the flames out", [] { return !EffectShows("FX_Prop_Fire_01"); });
    // The effect and its sound are separate, so each is awaited. A fire that vanished but went on
    // crackling would be caught here.
    player.WaitUntil("the fire silent", [&] { return !SoundManager::IsPlaying(crackle); });
    player.Expect(world.TimesHeard("ExtinguishBurnable") == 1, "the campfire put out once");
    TakeAway(player, world, "campfire-1");

    player.Step("burning incense from the bag in a thurible, which the server leaves unanswered");
    Artifact& thurible = StructureRing::PushAt(player, world, "thurible-1", 6055, "thurible", {1, 1}, {-2, 1});
    // Both tries go through this. A ring name also turns on the look at the selector's icons; the
    // second try passes an empty one and skips it, as the same choice has been seen already.
    const auto putIncenseIn = [&](std::string_view ring) {
        StructureRing::Choose(player, thurible, Interaction::ChargeEffect, ring, true);
        player.WaitFor("PopupItemSelector/Grid/View/Item");
        player.Wait(0.5);
        if (!ring.empty()) IconSteps::ExpectIconsShown(player, "PopupItemSelector/Grid", "incense_choice");
        player.Click("PopupItemSelector/Grid/View/Item");
        player.Click("PopupItemSelector/Footer/Confirm");
        // The selector must be gone before the caller looks at the thurible, its notice or its
        // effect.
        player.WaitUntilGone("PopupItemSelector/Footer/Confirm");
    };
    putIncenseIn("thurible_ring");
    ExpectGivenUp(player, world, "ChargeEffect", 1, "incense_unanswered");
    // Giving up must leave things as they were: no effect started ahead of the answer, and the
    // incense not taken. The second try depends on this, for it picks from the bag again.
    player.Expect(!EffectShows("FX_Prop_Incense_01"), "no incense burning");
    player.Expect(InventorySystem::Instance()->FindItem("incense-0") != nullptr, "the incense still in the bag");
    // Waits the notice out, so that the one from the failed try is not on the screen during the
    // next.
    AwaitNoticeGone(player);

    player.Step("burning it again, which the server grants");
    putIncenseIn({});
    player.WaitUntil("the incense burning", [] { return EffectShows("FX_Prop_Incense_01"); });
    // The unanswered try counts as well: one request then and one now make 2. A silent repeat by
    // the client would make it 3.
    player.Expect(world.TimesHeard("ChargeEffect") == 2, "the incense put in once more");
    player.WaitUntil("the incense gone from the bag",
                     [] { return InventorySystem::Instance()->FindItem("incense-0") == nullptr; });
    player.Wait(1);
    player.Look("incense_burning");

    player.Step("taking the thurible's scent");
    StructureRing::Choose(player, thurible, Interaction::TakeEffect, {}, true);
    player.WaitUntil("one burning left", [&] {
        return thurible.ArtifactState.Effector && thurible.ArtifactState.Effector->RemainCount == 2;
    });
    TakeAway(player, world, "thurible-1");

    player.Step("finishing a tent whose materials are all in");
    Messages::AppearArtifact built = StructureRing::Completed("tent-1", 6003, "tent", {2, 2}, {2, 1});
    // Completed gives the record of a finished structure, so the state is set back before the
    // push. Built here means that the materials are in, while BuildCompleted is still false.
    built.States.BuildingState = Shared::Building::BuildingState::Built;
    world.Push(built);
    player.WaitUntil("the unfinished tent", [] { return ArtifactManager::Instance()->Find("tent-1") != nullptr; });
    player.Wait(1);
    // Safe to dereference only because the wait above has found the tent.
    Artifact& tent = *ArtifactManager::Instance()->Find("tent-1");
    player.Expect(!tent.BuildCompleted(), "the tent not yet finished");
    StructureRing::Choose(player, tent, Interaction::CompleteArtifact, "tent_ring");
    // Reads the reference taken before the choice, so finishing has to change this same structure
    // in place.
    player.WaitUntil("the tent finished", [&] { return tent.BuildCompleted(); });
    player.Expect(world.TimesHeard("CompleteArtifact") == 1, "the tent finished once");
    player.Wait(1);
    player.Look("tent_finished");
    TakeAway(player, world, "tent-1");

    player.Step("reporting a board's drawing");
    Artifact& board = StructureRing::PushAt(player, world, "board-1", 6051, "message_board", {2, 1}, {-2, 1});
    // Starts from a copy of the board's present state and changes only the scribble, so the pushed
    // state still belongs to this board and keeps the rest of its values.
    Messages::ArtifactState drawn = board.ArtifactState;
    const std::string words = "meet at the well";
    drawn.Scribble = Messages::ScribbleContent{.Type = Shared::MessageBoard::Drawing::Text,
                                               .Data = Bytes(words.begin(), words.end()),
                                               .Scribbler = "online-mira"};
    world.Push(drawn);
    player.WaitUntil("the board's words", [&] { return board.ArtifactState.Scribble.has_value(); });
    StructureRing::Choose(player, board, Interaction::SendReport, "board_ring");
    player.WaitFor("SendReportPopup/Content/Reasons");
    // The state carries only the drawer's id, online-mira, while the popup has to show the name.
    // The name may come after the popup opens, hence a wait and not a single check.
    player.WaitUntil("the drawer named",
                     [&] { return player.Read("SendReportPopup/Content/Target").find("Mira") != std::string::npos; });
    player.Wait(0.4);
    player.Look("report_drawing");
    // The journey checks what the popup shows and then cancels, so the report itself is not
    // confirmed.
    player.Click("SendReportPopup/Buttons/Cancel");
    player.WaitUntilGone("SendReportPopup/Buttons");
    TakeAway(player, world, "board-1");

    player.Step("reporting a hut's given name, which shows as it was typed");
    Messages::AppearArtifact named = StructureRing::Completed("hut-1", 6003, "tent", {2, 2}, {2, 1});
    // Markup in a given name must be shown, not obeyed. The check below therefore looks for the
    // escaped form of this text in what the popup holds.
    const std::string given = "[b]Best[/b] hut";
    named.States.ChangedName = given;
    // The record has no separate namer here: the founder is the one whom the report is expected to
    // name, as Oskar.
    named.FounderEntityId = "online-oskar";
    world.Push(named);
    player.WaitUntil("the named hut", [] { return ArtifactManager::Instance()->Find("hut-1") != nullptr; });
    player.Wait(1);
    StructureRing::Choose(player, *ArtifactManager::Instance()->Find("hut-1"), Interaction::SendReport);
    player.WaitFor("SendReportPopup/Content/Reasons");
    player.WaitUntil("the namer and the name as typed", [&] {
        const std::string target = player.Read("SendReportPopup/Content/Target");
        return target.find("Oskar") != std::string::npos && target.find(EscapeMarkup(given)) != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("report_name");
    player.Click("SendReportPopup/Buttons/Cancel");
    player.WaitUntilGone("SendReportPopup/Buttons");
    TakeAway(player, world, "hut-1");

    player.Step("filling a liquid-fertiliser tank beside the bag");
    // The tank, the trough and the broken box are pushed with the same type number and prototype.
    // What differs between them in these calls is the id, which StorageOpen also compares.
    Artifact& tank = StructureRing::PushAt(player, world, "tank-1", 6032, "storage_box", {1, 1}, {-2, 1});
    StructureRing::Choose(player, tank, Interaction::PutInLiquidFertilizer, "tank_ring");
    player.WaitUntil("the tank's contents beside the bag", [] { return StorageOpen("tank-1", "slurry-0"); });
    player.Wait(0.4);
    player.Look("tank_open");
    CloseBag(player);
    TakeAway(player, world, "tank-1");

    player.Step("stocking a feed trough beside the bag");
    Artifact& trough = StructureRing::PushAt(player, world, "trough-1", 6032, "storage_box", {1, 1}, {-2, 1});
    StructureRing::Choose(player, trough, Interaction::Trough, "trough_ring");
    player.WaitUntil("the trough's feed beside the bag", [] { return StorageOpen("trough-1", "hay-0"); });
    // The counterpart of the broken box below: the same view beside the bag, but here items may go
    // in as well as out.
    player.Expect(!InventorySystem::Instance()->TrackingInventory().OnlyTakeOut, "feed to go into a trough");
    player.Wait(0.4);
    player.Look("trough_open");
    CloseBag(player);
    TakeAway(player, world, "trough-1");

    player.Step("a broken box only gives back what it holds");
    Artifact& broken = StructureRing::PushBeside(player, world, "broken-1", 6032, "storage_box", {1, 1});
    StructureRing::Choose(player, broken, Interaction::BrokenInventory, "broken_ring");
    player.WaitUntil("the broken box's contents beside the bag", [] { return StorageOpen("broken-1", "clay-0"); });
    // Read after StorageOpen has held, so the flag belongs to the broken box and not to the trough
    // opened before it.
    player.Expect(InventorySystem::Instance()->TrackingInventory().OnlyTakeOut, "nothing to go into a broken box");
    player.Wait(0.4);
    player.Look("broken_open");
    CloseBag(player);
    // The broken box is left standing, since no other structure needs its place. The game is quit
    // through the menu unless WillStay says otherwise.
    if (!WillStay()) Road::QuitFromMenu(player);
}

// Has a world of its own, so its counts start afresh: 1 after the silent try and 2 after the
// answered one.
JOURNEY(online_unanswered_campfire) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_campfire"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("lighting a campfire while the server keeps silent");
    Artifact& campfire = StructureRing::PushBeside(player, world, "campfire-1", 6030, "campfire", {1, 1});
    StructureRing::Choose(player, campfire, Interaction::Fire, {}, true);
    ExpectGivenUp(player, world, "FireBurnable", 1, "campfire_unanswered");
    // Checked after the request was given up, so it shows that the client lit nothing on its own
    // while it waited.
    player.Expect(!EffectShows("FX_Prop_Fire_01"), "no flames without an answer");
    AwaitNoticeGone(player);

    player.Step("lighting it again from its ring, which the server answers");
    // Succeeds only if the ring offers Fire again, so the failed try must have left the campfire
    // neither lit nor stuck waiting.
    StructureRing::Choose(player, campfire, Interaction::Fire, {}, true);
    player.WaitUntil("the flames", [] { return EffectShows("FX_Prop_Fire_01"); });
    player.Expect(world.TimesHeard("FireBurnable") == 2, "a second ask");
    // Flames and a second request do not rule out a notice as well, so its absence is checked
    // separately.
    ExpectNothingGivenUp(player, "for the answered fire");
    player.Wait(0.4);
    player.Look("campfire_answered");
    TakeAway(player, world, "campfire-1");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
