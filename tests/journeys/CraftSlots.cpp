// A workbench's craft queue under the ring, against the online test world: a finished product is taken out, a craft
// in progress counts down, and a long press puts the crafts in cancel mode, where one is cancelled after a question;
// another is finished at once for gems, and its product waits to be taken out.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "engine/base/Time.h"
#include "journeys/Bag.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/interaction/Touch.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/InteractionCraftSlotWidget.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using Bag::Held;

/// The bench as the server first answers its touch: three logs made, an axe under way, one slot free.
Messages::AnyRecord BusyBench() {
    // The three logs differ only in their ids, which makes them separate items; the bag is later
    // expected to hold three.
    const auto log = [](const char* id) {
        return Messages::Item{.Id = id, .Name = "통나무", .Prototype = "log", .Level = 1, .Size = 3};
    };
    // The entity id has to be the one the journey touches and the one the replies are matched on,
    // "bench".
    Messages::Touched touched{
        .EntityId = "bench", .EntityName = "작업대", .PrototypeId = "workbench", .Interactions = {501}};
    // The empty slots follow from the capacity: 3 less one craft under way and one made leaves 1,
    // the number the first wait expects. The start lies 30 seconds before this call, which runs
    // while the fixture is prepared, so the remaining time is 570 seconds then and shrinks while
    // the player travels to the island.
    touched.Workbench =
        Messages::Workbench{.EntityId = "bench",
                            .Capacity = 3,
                            .Craftings = {{.Id = "running-1",
                                           .RecipeId = "axe_stone",
                                           .Since = Time::Unix() - 30,
                                           .Duration = 600,
                                           .SkipCost = Gauge::Constant(100, 0, 12)}},
                            .Crafteds = {{.Id = "made-1", .Items = {log("log-a"), log("log-b"), log("log-c")}}}};
    return {Messages::Touched::CompiledType(), std::make_shared<const Messages::Touched>(std::move(touched))};
}

/// The bench as it answers once the axe was cancelled: another axe under way, which gems may finish at once.
Messages::AnyRecord BenchWithAxe() {
    // The recipe is the same as that of the cancelled axe, so the new id "running-2" is what lets
    // the journey tell this answer from the first one.
    Messages::Touched touched{
        .EntityId = "bench", .EntityName = "작업대", .PrototypeId = "workbench", .Interactions = {501}};
    // One craft and nothing made leave 3 - 1 = 2 slots empty. The start time is again taken when
    // the fixture is prepared, not when the touch is answered.
    touched.Workbench = Messages::Workbench{.EntityId = "bench",
                                            .Capacity = 3,
                                            .Craftings = {{.Id = "running-2",
                                                           .RecipeId = "axe_stone",
                                                           .Since = Time::Unix() - 30,
                                                           .Duration = 600,
                                                           .SkipCost = Gauge::Constant(100, 0, 12)}}};
    return {Messages::Touched::CompiledType(), std::make_shared<const Messages::Touched>(std::move(touched))};
}

/// The bench once that axe was finished at once: made, waiting to be taken out.
Messages::AnyRecord BenchWithAxeMade() {
    Messages::Touched touched{
        .EntityId = "bench", .EntityName = "작업대", .PrototypeId = "workbench", .Interactions = {501}};
    // The made axe takes one slot of three, so two stay empty, just as before the finishing. The
    // count alone would not show the change; the id "made-2" does.
    touched.Workbench = Messages::Workbench{
        .EntityId = "bench",
        .Capacity = 3,
        .Crafteds = {{.Id = "made-2",
                      .Items = {{.Id = "axe-1", .Name = "돌도끼", .Prototype = "axe_stone", .Level = 10, .Size = 1}}}}};
    return {Messages::Touched::CompiledType(), std::make_shared<const Messages::Touched>(std::move(touched))};
}

// The widgets are fetched anew at each call, so a polled wait sees the slots as they stand at that
// moment. The interaction group must already exist, as it is used directly.
std::vector<InteractionCraftSlotWidget*> Slots() {
    return UIManager::FindScript<InteractionGroup>()->InteractionMenu()->CraftSlots();
}

// Null means that no slot carries this id at present, which the waits use as "not there yet".
// Outside a wait, call it only for a slot that a wait has just seen.
InteractionCraftSlotWidget* SlotOf(const std::string& id) {
    for (InteractionCraftSlotWidget* slot : Slots()) {
        if (slot->Id() == id) return slot;
    }
    return nullptr;
}

int EmptySlots() {
    int empty = 0;
    // IsEmpty counts as 0 or 1, so the sum is the number of empty slots.
    for (const InteractionCraftSlotWidget* slot : Slots()) empty += slot->IsEmpty();
    return empty;
}

} // namespace

// Three touches of the bench carry this journey: the player's own, and one after the cancel and
// one after the finishing, which the game sends by itself. Each is given the next state of the
// bench.
JOURNEY(online_craft_slots) {
    Online::Fixture fixture = Online::Fixture::Named("craft_slots");
    // The bench's slots as they stand after each grant, for a touch of the bench alone.
    const JsonValue bench(JsonValue::Object{{"EntityId", "bench"}});
    // These replies go in front of the fixture's own, and each serves once. The first touch gets
    // the busy bench, while the other two wait for CancelCrafting and SkipEntrustedCraft, so a
    // touch sent too early does not get a later state.
    fixture.Frontend.Replies.insert(
        fixture.Frontend.Replies.begin(),
        {{.To = "Touch", .When = bench, .Answer = BusyBench(), .Times = 1},
         {.To = "Touch", .When = bench, .Answer = BenchWithAxe(), .Times = 1, .AfterRequest = "CancelCrafting"},
         {.To = "Touch",
          .When = bench,
          .Answer = BenchWithAxeMade(),
          .Times = 1,
          .AfterRequest = "SkipEntrustedCraft"}});
    // The fixture is moved into the world, so the replies have to be added before this line.
    Online::OnlineWorld world(std::move(fixture));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Totals since the world began, not since the last step: Touch is expected at 2 after the
    // cancel and at 3 after the finishing.
    const auto heard = [&](const char* name) { return std::ranges::count(world.FrontendHeard(), std::string(name)); };

    player.Step("a busy workbench beside the player");
    Road::TouchNewStructure(player, world, "bench", 6031, "workbench");
    // Both ids are checked besides the number of slots, because the steps below look the slots up
    // by id and use them at once.
    player.WaitUntil("its three craft slots under the ring", [] {
        return Slots().size() == 3 && SlotOf("made-1") && SlotOf("running-1") && EmptySlots() == 1;
    });
    player.Wait(0.8);
    // Of 600 seconds, 570 were left when the answer was prepared. The bound of 500 leaves some 70
    // seconds for reaching the island and opening the ring.
    player.Expect(SlotOf("running-1")->RemainSeconds() > 500, "the axe's time still running");
    player.Look("craft_slots");

    player.Step("taking the logs out");
    player.ClickAt(Player::CenterOf(*SlotOf("made-1")->GetNode()));
    // The empty slots go from 1 to 2 as the logs leave their slot. The bag is awaited separately,
    // as its items come with the server's answer.
    player.WaitUntil(
        "the take-out asked, and the slot emptied at once",
        [&] { return heard("TakeOutItem") == 1 && EmptySlots() == 2; }, 10);
    player.WaitUntil("the three logs in the bag", [] { return Held("log") == 3; });
    // Asked again after the logs arrived, since the answer could have put the finished product
    // back into its slot.
    player.Expect(EmptySlots() == 2, "the slot to stay empty once the server agrees");

    player.Step("cancelling the axe in cancel mode");
    const Vector2 running = Player::CenterOf(*SlotOf("running-1")->GetNode());
    // A drag that ends where it began, held for 0.9 seconds, makes the long press. The point was
    // taken beforehand and serves again for the click in cancel mode.
    player.Drag(running, running, 0.9);
    player.WaitUntil("cancel mode", [] { return SlotOf("running-1") && SlotOf("running-1")->IsCancelMode(); });
    player.Wait(0.3);
    player.Look("craft_cancel_mode");
    player.ClickAt(running);
    player.WaitUntil("the question", [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.4);
    player.Look("craft_cancel_question");
    // Space accepts the question; the cancel request is awaited only after it.
    player.Press(KeyCode::Space);
    player.WaitUntil(
        "the cancel asked, and the bench touched again",
        [&] { return heard("CancelCrafting") == 1 && heard("Touch") == 2; }, 10);
    // The logs' slot and one more are empty: 3 - 1 = 2. Seeing "running-2" proves that the second
    // touch was answered with the new state.
    player.WaitUntil("the other axe under way, and two empty slots",
                     [] { return Slots().size() == 3 && SlotOf("running-2") && EmptySlots() == 2; });
    player.Wait(0.4);
    player.Look("craft_slots_after");

    player.Step("finishing the other axe at once, for gems");
    // Cancel mode stays until a long press again leaves it.
    const Vector2 other = Player::CenterOf(*SlotOf("running-2")->GetNode());
    player.Drag(other, other, 0.9);
    player.WaitUntil("cancel mode left", [] { return SlotOf("running-2") && !SlotOf("running-2")->IsCancelMode(); });
    player.Wait(0.3);
    player.ClickAt(other);
    // This question is awaited by its own words, unlike the one before. Had cancel mode still been
    // on, the click would have asked about cancelling, and a check for just any message box would
    // have passed.
    player.WaitFor(Concat("MessageBox/", Player::Label("즉시 완료하시겠습니까?")));
    player.Wait(0.4);
    player.Look("craft_skip_question");
    player.Press(KeyCode::Space);
    // The skip is counted as granted, not merely heard, because the third state of the bench is
    // meant to follow a finishing that went through.
    player.WaitUntil(
        "the finishing asked, and the bench touched again",
        [&] { return world.TimesGranted("SkipEntrustedCraft") == 1 && heard("Touch") == 3; }, 10);
    // Two slots were empty before as well, so it is the id "made-2" that shows the axe has gone
    // from under way to made.
    player.WaitUntil("the axe made, waiting to be taken out", [] { return SlotOf("made-2") && EmptySlots() == 2; });
    player.Wait(0.4);
    player.Look("craft_skipped");
}

} // namespace Tarvish::Testing
