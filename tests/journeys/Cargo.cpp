// Cargo warpholes against the online world: two items of the bag are sent to the player's own receiver for their
// price, the room left follows the answer; at the receiving warphole one item on its way is received at once for
// gems and joins the one that had arrived; both are taken out; the queue's page is left by going back. The receiver
// is woken; a clan's warphole sends to the clan's receiver, and its ring asks to occupy it.
#include "net/messages/map/Cargo.h"
#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/journey/Road.h"
#include "support/online/Fixture.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/cargo/CargoWarpholeGroup.h"
#include "ui/screens/cargo/InWarpholeWidget.h"
#include "ui/screens/cargo/OutWarpholeWidget.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <algorithm>
#include <string_view>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;

// Null stands for a closed screen as well as a missing one, so the journey uses this both to wait
// for the screen and to see it gone. References taken from its panels are for use while it is
// open.
CargoWarpholeGroup* Screen() {
    auto* screen = UIManager::FindScript<CargoWarpholeGroup>();
    return screen && screen->IsOpened() ? screen : nullptr;
}

// The name goes through L10N, while the id and prototype are kept as given, since the journey
// finds items by those ids.
Messages::Item Arriving(std::string id, std::string_view name, std::string prototype, int level, int size) {
    return Messages::Item{.Id = std::move(id),
                          .Name = L10N::T::_(name),
                          .Prototype = std::move(prototype),
                          .Level = level,
                          .Size = size,
                          .Durability = Gauge::Constant(100, 0, 100)};
}

/// The receiver's answer, timed from now: a log an hour from arriving, a plank queued after it, a rope arrived.
Online::Fixture WithReceivedItems() {
    Online::Fixture fixture = Online::Fixture::Named("cargo");
    // Taken from the clock at each run, because fixed times would sooner or later lie in the past
    // and the log would no longer be on its way.
    const double now = Time::Unix();
    // The size in use is the sum of the items below: 2 for the log, 2 for the plank and 1 for the
    // rope make 5. A change to one of them has to be matched here.
    Messages::ReceivedItems items{.UsingSize = 5, .MaxSize = 12};
    items.ReceivingItems = {
        {.WarpStartsAt = now - 60, .ReceivingAt = now + 3600, .Item = Arriving("sent-log", "통나무", "log", 5, 2)},
        {.WarpStartsAt = now + 3600, .ReceivingAt = now + 7200, .Item = Arriving("sent-plank", "판자", "plank", 6, 2)}};
    items._ReceivedItems = {Arriving("sent-rope", "밧줄", "rope", 4, 1)};
    // The reply owns a shared copy of the items, so it stays valid after this function's own
    // record is gone.
    fixture.Frontend.Replies.insert(
        fixture.Frontend.Replies.begin(),
        Online::Reply{.To = "GetReceivedItems",
                      .Answer = Messages::AnyRecord(Messages::ReceivedItems::CompiledType(),
                                                    std::make_shared<const Messages::ReceivedItems>(items))});
    return fixture;
}

// Finds the icon by the item's id, so its place in the list doesn't matter. The wait comes first
// because the icon is dereferenced for its centre.
void Click(Player& player, const ItemList& list, const std::string& id) {
    player.WaitUntil(Concat("the icon of ", id), [&] { return list.FindIcon(id) != nullptr; });
    player.ClickAt(Player::CenterOf(*list.FindIcon(id)->GetNode()));
}

// Puts a completed structure at an offset from the tile where the player stands at the time of the
// call, so the same offset can mean another place after a walk. The reference returned comes from
// a lookup made after the last wait.
Artifact& PushAt(Player& player, Online::OnlineWorld& world, const std::string& id, uint16_t type,
                 const std::string& blueprint, Point2 offset) {
    Messages::AppearArtifact record{.EntityId = id,
                                    .EntityType = type,
                                    .IsAlive = true,
                                    .Tile = PlayerBehavior::LocalPlayer()->CurrentTile() + offset,
                                    .Size = {2, 2}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay(blueprint);
    // The same id has to stand in the record, its Display and its States. The display's is written
    // after the default one is copied in, which would otherwise replace it.
    record.Display.EntityId = id;
    record.States.EntityId = id;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    record.States.Durability = Gauge::Constant(300, 0, 300);
    world.Push(record);
    player.WaitUntil(Concat("the ", blueprint), [id] { return ArtifactManager::Instance()->Find(id) != nullptr; });
    player.Wait(1);
    return *ArtifactManager::Instance()->Find(id);
}

// Matches the item's own id and not its kind, so the log sent away, log-1, is not confused with
// the one received, sent-log.
bool InBag(std::string_view id) {
    return std::ranges::any_of(InventorySystem::Instance()->PlayerItemList(),
                               [&](const auto& item) { return item->Id == id; });
}

} // namespace

JOURNEY(online_cargo) {
    Online::OnlineWorld world(WithReceivedItems());
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("sending two things from the private warphole");
    Artifact& sender = PushAt(player, world, "cargo-out", 6074, "cargo_warphole", {2, 1});
    StructureRing::Choose(player, sender, Interaction::WarpCargoToPrivate, "cargo ring");
    player.WaitUntil("the sending panel", [] { return Screen() && Screen()->In().GetNode()->IsActive(); });
    // Taken after the wait, as there is no screen to ask before it opens.
    InWarpholeWidget& in = Screen()->In();
    // The panel can be up before its receiver is known, so the two are waited for separately.
    player.WaitUntil("the receiver", [&] { return in.Receiver().EntityId == "home-receiver"; });
    Click(player, in.Items(), "log-1");
    Click(player, in.Items(), "rope-1");
    player.Expect(in.SelectedSize() == 3, "a log and a rope to take three of the eight left");
    player.Wait(0.5);
    player.Look("cargo sending");
    player.Click(Concat("CargoWarpholeGroup/Content/In/Info/Send"));
    // The price is asked in a message box over the panel, and the key pressed below answers it.
    player.WaitUntil("the price asked", [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.4);
    player.Look("cargo price");
    player.Press(KeyCode::Space);
    player.WaitUntil("the send answered", [&] { return in.Receiver().UsingSize == 5; });
    player.WaitUntil("the log and the rope gone from the bag", [] { return !InBag("log-1") && !InBag("rope-1"); });
    // The plank was not chosen, so its staying shows that the send took the chosen items alone and
    // did not empty the bag.
    player.Expect(InBag("plank-1"), "the plank left in the bag");
    player.Click("CargoWarpholeGroup/Title/Close");
    // The next step waits for a screen again, and one still open from sending would be mistaken
    // for it.
    player.WaitUntil("the screen closed", [] { return Screen() == nullptr; });

    player.Step("receiving at the receiver");
    Artifact& receiver = PushAt(player, world, "cargo-in", 6075, "cargo_receiver", {-3, 1});
    StructureRing::Choose(player, receiver, Interaction::GetCargoItems);
    player.WaitUntil("the receiving panel", [] {
        return Screen() && Screen()->Out().GetNode()->IsActive() && Screen()->Out().Receiving().size() >= 2;
    });
    OutWarpholeWidget& out = Screen()->Out();
    // The size is tested first, so `front` is not called on an empty list.
    player.Expect(out.Received().size() == 1 && out.Received().front()->Id == "sent-rope", "the rope arrived already");
    player.Expect(out.Receiving().front().Item->Unstable, "things on their way to glitch");
    player.Wait(0.5);
    player.Look("cargo receiving");

    player.Step("receiving the log at once");
    // This path leads to a cell by its place in the queue and not by an id, so the wait after it
    // makes sure that the log was the one chosen.
    player.Click("CargoWarpholeGroup/Content/Out/Lists/Queue/Row/List/View/Cell");
    player.WaitUntil("the log chosen",
                     [&] { return out.Queue().Selected().Item && out.Queue().Selected().Item->Id == "sent-log"; });
    player.WaitFor("CargoWarpholeGroup/Content/Out/Info/Action/Button");
    // The same button serves two purposes: with a queued item chosen it receives that item at
    // once, and with arrived items chosen it takes them out.
    player.Expect(!out.ActionButton().IsDisabled(), "a transfer under way to be received at once");
    player.Look("cargo receive now");
    player.Click("CargoWarpholeGroup/Content/Out/Info/Action/Button");
    // Two are the rope that was there from the start and the log that has just joined it.
    player.WaitUntil("the log arrived", [&] { return out.Received().size() == 2; });
    // The log is looked for at the end of the list, behind the rope that had arrived earlier.
    player.Expect(!out.Received().back()->Unstable, "the arrived log to glitch no more");

    player.Step("taking out what arrived");
    // Both icons are clicked before the button is pressed once, so this also checks that a second
    // choice adds to the first instead of replacing it.
    ItemList& completed = out.Completed().List();
    Click(player, completed, "sent-rope");
    Click(player, completed, "sent-log");
    player.Click("CargoWarpholeGroup/Content/Out/Info/Action/Button");
    player.WaitUntil("the rope and the log that arrived in the bag",
                     [] { return InBag("sent-rope") && InBag("sent-log"); });
    player.Look("cargo taken out");

    player.Step("the queue's page, and back");
    player.Click("CargoWarpholeGroup/Content/Out/Lists/Queue/Row/More");
    // Full alpha means that the fade is over, so neither the picture nor the key press below
    // catches the page halfway.
    player.WaitUntil("the queue's page",
                     [&] { return out.Detail().GetNode()->IsActive() && out.Detail().GetAlpha() >= 1; });
    player.Look("cargo queue");
    // Escape goes back one level at a time: the first press leaves the queue's page and the second
    // closes the screen. The wait between them lets the normal page return in full.
    player.Press(KeyCode::Escape);
    player.WaitUntil("the normal page again", [&] { return out.Queue().GetAlpha() >= 1; });
    player.Expect(Screen() != nullptr, "going back from the queue's page to keep the screen open");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the screen closed", [] { return Screen() == nullptr; });

    // The receiver's other entry wakes it, with nothing to show: the server is told, and no screen opens.
    player.Step("activating the receiver");
    StructureRing::Choose(player, receiver, Interaction::ActivateCargoReceiver);
    // Granted for this structure, or told why not.
    Road::ExpectNotRefused(player, world, "ActivateCargoReceiver");
    // The screen was closed at the end of the step before, so finding none now shows that this
    // choice opened nothing.
    player.Expect(Screen() == nullptr, "activating a receiver to open no screen");

    player.Step("the clan's warphole sends to the clan's receiver");
    // Same type and blueprint as the private warphole above; what makes it the clan's here is the
    // interaction chosen, seen below in the receiver's id and the screen's kind.
    Artifact& clan = PushAt(player, world, "cargo-clan", 6074, "cargo_warphole", {2, -2});
    StructureRing::Choose(player, clan, Interaction::WarpCargoToClan, "clan cargo ring");
    player.WaitUntil("the clan's sending panel", [] { return Screen() && Screen()->In().GetNode()->IsActive(); });
    player.WaitUntil("the clan's receiver", [] { return Screen()->In().Receiver().EntityId == "clan-receiver"; });
    player.Expect(Screen()->Kind() == CargoWarpholeGroup::WarpholeType::Clan, "the clan's warphole");
    player.Wait(0.5);
    player.Look("cargo clan sending");
    player.Click("CargoWarpholeGroup/Title/Close");
    // Needed for the last check as well: a sending screen still open would look as if occupying
    // had opened it.
    player.WaitUntil("the screen closed", [] { return Screen() == nullptr; });

    player.Step("occupying the clan's warphole");
    StructureRing::Choose(player, clan, Interaction::StartToOccupyCargoWarphole);
    // Granted for this structure, or told why not.
    Road::ExpectNotRefused(player, world, "OccupyCargoWarphole");
    player.Expect(Screen() == nullptr, "occupying a warphole to open no screen");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
