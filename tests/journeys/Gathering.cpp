// Gathering against the online test world: a tree offers its logs and branches in the ring, the best axe of the bag
// is used, the reward alarm and the logs follow; a branch out of reach of the axes opens the missing tool's popup.
#include "net/messages/crafting/Gathering.h"
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Bag.h"
#include "journeys/Journey.h"
#include "logic/gathering/GatheringSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuQueueList.h"
#include "ui/screens/interaction/InteractionMenuQueueWidget.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/interaction/InteractionQueueIconWidget.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using Bag::Held;

/// Keeps the collect requests as they leave.
class CollectWatch final : public Network::IConnectionHook {
public:
    // The connection keeps the address of this watch, so the hook has to come off when the watch
    // goes. Both journeys declare the watch after the world, and locals are destroyed in reverse
    // order, so it is unhooked while the world still stands.
    CollectWatch() { Connections::Frontend().AddHook(this); }
    ~CollectWatch() { Connections::Frontend().RemoveHook(this); }

    // Copies a Collect and passes over other messages. The answer is false in either case, and the
    // journeys go on to wait for what the server makes of the same requests.
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* collect = msg.As<Messages::Collect>()) Sent.push_back(*collect);
        return false;
    }

    // In the order of sending and never emptied, so the sizes that the journeys wait for are
    // running totals, refused requests included.
    std::vector<Messages::Collect> Sent;
};

// Looks over a square of tiles around the given one, 13 by 13 with the default reach, and compares
// squared distances. Whatever natural object is active there counts as a tree; null means that
// there was none.
Node* NearestTree(Point2 around, int reach = 6) {
    Node* best = nullptr;
    int bestDistance = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const TileObject* object = TerrainBase::Instance()->GetTileObject(around + Point2(dx, dy));
            if (!object || !object->NaturalObject || !object->NaturalObject->GetNode()->IsActive()) continue;
            const int distance = dx * dx + dy * dy;
            // Leaves out the tile itself (0) and its four direct neighbours (1); a diagonal
            // neighbour (1 + 1 = 2) is the nearest that passes. On a tie the tree found first
            // stays, so the same island gives the same tree.
            if (distance < 2 || (best && distance >= bestDistance)) continue;
            best = object->NaturalObject->GetNode();
            bestDistance = distance;
        }
    }
    return best;
}

// Searches the ring anew on each call and gives null while no active, valid entry matches. The
// waits rely on that null, and callers that dereference the result at once have waited for the
// entry before. The interaction group itself must already exist.
InteractionMenuWidgetBase* Entry(Interaction code, std::string_view id) {
    for (const auto& menu : UIManager::FindScript<InteractionGroup>()->InteractionMenu()->Menus) {
        if (menu && menu->Valid && menu->GetNode()->IsActive() && menu->Data.Action == code && menu->Data.Id == id)
            return menu.Get();
    }
    return nullptr;
}

// Corners 0 and 2 are taken as the two ends of a diagonal, which describes the whole widget as
// long as it is not rotated.
Box2 WorldBox(const UIWidget& widget) {
    const auto corners = widget.WorldCorners();
    return {Vector2(corners[0]), Vector2(corners[2])};
}

/// The entry's name, as it is printed, stands in the narrow part of the hex below the icon and clear of the count.
std::string NameOutsideItsHex(const InteractionMenuWidgetBase& entry) {
    Node& node = *entry.GetNode();
    const auto* label = Ref(node.Find("Texts/Label"))->Get<UILabel>();
    const auto* count = Ref(node.Find("Count"))->Get<UIWidget>();
    const Box2 hex = WorldBox(*node.Get<UIWidget>());
    const Box2 box = WorldBox(*label);
    // The printed size is in the label's own units and the hex in world units. A label 100 wide
    // whose box is 0.5 wide in the world has a scale of 0.005, so a name printed 60 wide takes 0.3
    // there.
    const Vector2 scale = box.Size() / Vector2(label->Width(), label->Height());
    const Box2 printed = Box2::Around(box.Center(), label->PrintedSize() * scale);
    // The whole hex is wider than its part below the icon, hence the share: in a hex 1.0 wide a
    // name of 0.7 still passes and one of 0.75 is reported.
    if (printed.Size().x > hex.Size().x * 0.7f)
        return Concat("the name printed ", printed.Size().x, " wide in a hex ", hex.Size().x, " wide");
    // A hidden count covers nothing, so its box matters only while it is active. The empty string
    // after this means that the name fits.
    if (count->GetNode()->IsActive() && printed.Overlaps(WorldBox(*count))) return "the count over the name";
    return {};
}

// Gives the text to look for on the screen: the format goes through the translation with its
// arguments, loses its symbols as the text widget strips them, and is put in quotes. The callers
// pass the same key with its tags and need not know how the tags are drawn.
template <class... Arguments>
std::string Shown(std::string_view format, const Arguments&... arguments) {
    return Concat("'", TesselText::StripSymbols(L10N::T::_(format, arguments...)), "'");
}

/// Touches the tree nearest the landing place, as the interface does: the PC pointer rests on it first.
Node* TouchNearestTree(Player& player) {
    Node* tree = NearestTree(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(tree != nullptr, "a tree near the landing place");
    // The point that the interaction uses, not the node's origin. It is worked out once for both
    // the pointer and the click, so the two land on the same spot.
    const Vector2 onScreen(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(tree)));
    if (!player.IsMobile()) {
        player.Point(onScreen, false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen);
    return tree;
}

void ChooseEntry(Player& player, std::string_view generator) {
    player.WaitUntil(Concat("the ring to offer ", generator), [&] { return Entry(Interaction::Collect, generator); });
    // The entry can be found as soon as it is active. Its centre is read after this pause, from a
    // fresh search, so the click goes to where the entry stands by then.
    player.Wait(0.6);
    player.ClickAt(Player::CenterOf(*Entry(Interaction::Collect, generator)->GetNode()));
}

} // namespace

JOURNEY(gather) {
    Online::OnlineWorld world(Online::Fixture::Named("gather"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Set up after the landing, so that the totals below count from the first touch of the tree.
    CollectWatch watch;

    player.Step("choosing a tree");
    Node* tree = TouchNearestTree(player);
    // Worked out again at each call, because the camera may have moved since the first touch. The
    // tree's node has to outlive the journey's last click on it.
    const auto onScreen = [&] {
        return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(tree)));
    };
    // Both entries are needed before going on: the checks below dereference them, and the
    // gathering records that belong to them, without asking again.
    player.WaitUntil("the ring to offer logs and branches",
                     [] { return Entry(Interaction::Collect, "log") && Entry(Interaction::Collect, "branch"); });
    const auto& gathering = *GatheringSystem::Instance();
    player.Expect(gathering.GatheringList().size() == 2, "a record for each generator");
    const GatheringData& logs = *gathering.FindGatheringData("log");
    // The bag's best axe is locked: the better of the two unlocked ones does the work.
    player.Expect(InventorySystem::Instance()->FindItem("axe-stone-1")->Locked(), "the best axe locked");
    player.Expect(logs.BestTool && logs.BestTool->Id == "axe-stone-0" && logs.BestPerformance == 2,
                  "the unlocked stone axe, the better of the two unlocked ones, for the logs");
    player.Expect(!gathering.FindGatheringData("branch")->IsAvailableForGathering(),
                  "the branches out of reach of either axe");
    // The server's names come as they are; the branches lie above the tree's level, the logs at it.
    player.Expect(Entry(Interaction::Collect, "branch")->Data.Name() ==
                      L10N::T::_("{0} <weak>{1:lv:}</weak>", world.Say("나뭇가지"), 4),
                  "the branches' entry to carry its name and level");
    player.Expect(Entry(Interaction::Collect, "log")->Data.Name() == world.Say("통나무"),
                  "the logs' entry to carry its name");
    player.Wait(0.5);
    // With its level the name is wider than the hex below the icon: the level takes a line of its own.
    const std::string outside = NameOutsideItsHex(*Entry(Interaction::Collect, "branch"));
    player.Expect(outside.empty(), Concat("the branches' name and level inside their hex, not ", outside));
    player.Look("tree_ring");

    player.Step("branches first, refused for the axe, bring nothing");
    // The entry can be chosen although no axe reaches it, and a Collect leaves for it: it is the
    // first of the two requests that the watch has counted once the logs are asked for.
    ChooseEntry(player, "branch");
    player.WaitFor(Shown("다음 중 하나의 도구가 필요합니다.\n{1:lv:}이상 <em>{0}</em>", world.Say("도끼"), 5), 30);
    // Longer than a gathering of logs takes: what the refusal answered was not a gathering of anything.
    player.Wait(4);
    player.Expect(Held("log") == 0, "no logs in the bag after the branches were refused");
    // The notice goes with the key; on the PC the ring with it.
    player.Press(KeyCode::Escape);
    player.Wait(0.5);
    // The tree is touched again only if the ring has gone. Where the ring stayed up, ChooseEntry
    // can go straight to the logs.
    if (!Entry(Interaction::Collect, "log")) {
        if (!player.IsMobile()) {
            player.Point(onScreen(), false);
            player.Wait(0.2);
        }
        player.ClickAt(onScreen());
    }

    player.Step("gathering logs with the stone axe");
    std::vector<std::string> heard;
    // Marks whose subscription this is. It is declared after the list that the callback fills, and
    // so is destroyed before it.
    const Owner listening;
    // The listener is added before the logs are chosen, so the counts further down cover the whole
    // gathering. Each name is copied, since a view need not outlive the call.
    Audio::Posted().Add(&listening, [&](std::string_view event) { heard.emplace_back(event); });
    ChooseEntry(player, "log");
    player.WaitUntil("the Collect request of logs, after the branches'", [&] { return watch.Sent.size() == 2; }, 30);
    player.Expect(
        watch.Sent.back().GeneratorId == "log" && watch.Sent.back().ToolItemId == "axe-stone-0",
        Concat("a Collect of logs with the unlocked stone axe, not with '", watch.Sent.back().ToolItemId, "'"));
    // The system's own state and the gauge on the screen are separate conditions, and the group
    // may not be there yet, so it is checked before its node is used.
    player.WaitUntil("gathering to be under way, under its gauge", [&] {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        return gathering.IsGathering() && group && group->GetNode()->GetInChildren<IconProgressGauge>();
    });
    player.Wait(1.5);
    player.Look("gathering");
    // The flight is a passing state between the gauge and the full bag, so it is waited for before
    // the logs are counted.
    player.WaitUntil(
        "the logs to fly to the bag",
        [] {
            const auto* group = UIManager::FindScript<IconMoveEffectGroup>();
            return group && group->Widget()->FlyingCount() > 0;
        },
        10);
    player.Wait(0.3);
    player.Look("logs_flying");
    // The name comes from the item data of a level 1 log, not from a literal, so the banner is
    // compared with what the client itself calls the item.
    const std::string logName = ItemData(Messages::Item{.Id = "log", .Prototype = "log", .Level = 1}).PrototypeName;
    player.Expect(!logName.empty(), "the log's prototype to have a name");
    player.WaitFor(Shown("{1:lv:} <em>{0}</em> 채집", logName, 1), 10);
    // Exactly one, not at least one: a sound posted twice for the same haul fails here as well,
    // and so does the general reward sound beside it.
    player.Expect(std::ranges::count(heard, "UI_Gathering_Success_01") == 1 &&
                      std::ranges::count(heard, "ui_reward") == 0,
                  "the banner of a haul to ring the gathering's own sound");
    player.WaitUntil("the logs in the bag", [] { return Held("log") == 2; });
    player.Expect(!gathering.IsGathering(), "the gathering to be over");
    player.Look("logs_gathered");

    player.Step("branches need a better axe");
    // The ring stays up after a gathering, so that the next one is a click away.
    player.Wait(3);
    // Unlike after the refusal, the ring is expected to be up still; the click is there for the
    // case that it closed during the wait.
    if (!Entry(Interaction::Collect, "branch")) player.ClickAt(onScreen());
    ChooseEntry(player, "branch");
    player.WaitFor(Shown("다음 중 하나의 도구가 필요합니다.\n{1:lv:}이상 <em>{0}</em>", world.Say("도끼"), 5), 30);
    player.Expect(!gathering.IsGathering(), "the refusal to end the attempt");
    player.Look("tool_needed");
    player.Click(Player::Label("제작하기"));
    // Three waits, because each shows something else: the row is in the list, the selector has
    // chosen that recipe, and the detail beside it names the same axe.
    player.WaitFor(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("돌도끼")));
    player.WaitUntil("the selector on the stone axe", [] {
        const auto* selector = UIManager::FindScript<RecipeSelectorGroup>();
        return selector && selector->SelectedRecipeId() == "axe_stone";
    });
    player.WaitFor(Concat("RecipeSelectorGroup/Content/Detail/", Player::Label("돌도끼")));
    player.Look("axe_recipe");
}

namespace {

/// The reserved repetitions of the logs that the entry shows: icons on the phone, the badge's count on the PC.
int ShownReservations(const InteractionMenuWidgetBase& entry) {
    // Gives -1 when neither a row of icons nor an active badge is there. The journey expects
    // counts from 2 to 4, so a missing display cannot pass for a right one.
    if (const auto* row = entry.GetNode()->GetInChildren<InteractionMenuQueueList>()) {
        return static_cast<int>(
            std::ranges::count_if(row->Icons(), [](const auto& icon) { return icon && icon->GetNode()->IsActive(); }));
    }
    // Hidden badges are included in the search and then ruled out by their node's state, so a
    // hidden one gives -1 and not its last count.
    const auto* badge = entry.GetNode()->GetInChildren<InteractionMenuQueueWidget>(Inactive::Include);
    return badge && badge->GetNode()->IsActive() ? badge->Count : -1;
}

} // namespace

JOURNEY(gather_queue) {
    Online::OnlineWorld world(Online::Fixture::Named("gather_queue"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    CollectWatch watch;
    // A reference, so that each Count() below reads the queue as it stands at that moment.
    const auto& queue = InteractionSystem::Instance()->ReservationQueue();
    // The PC badge counts the one under way too.
    const int running = player.IsMobile() ? 0 : 1;

    player.Step("holding the logs' entry to gather all of them");
    TouchNearestTree(player);
    player.WaitUntil("the ring to offer four logs", [] {
        const auto* logs = Entry(Interaction::Collect, "log");
        return logs && logs->Description() == "4";
    });
    player.Wait(0.6);
    // Kept for the whole journey: on the PC the cancelling click goes to this same point.
    const Vector2 at = Player::CenterOf(*Entry(Interaction::Collect, "log")->GetNode());
    // A drag that ends where it began is a press held for 0.9 seconds.
    player.Drag(at, at, 0.9);
    player.WaitUntil("the first Collect request", [&] { return watch.Sent.size() == 1; }, 30);
    // Four logs make one request under way and three reservations. The phone then shows 3 icons,
    // and the PC badge 3 + 1 = 4. The entry is searched again at each poll, as it may be replaced
    // meanwhile.
    player.WaitUntil("the other three reserved, and shown on the entry", [&] {
        const auto* logs = Entry(Interaction::Collect, "log");
        return queue.Count() == 3 && logs && ShownReservations(*logs) == 3 + running;
    });
    player.Expect(Entry(Interaction::Collect, "log")->Description().empty() || player.IsMobile(),
                  "the PC entry's count to leave out what is reserved or under way");
    player.Wait(0.4);
    player.Look("gather_queued");

    player.Step("cancelling one reservation");
    const InteractionMenuWidgetBase& logs = *Entry(Interaction::Collect, "log");
    if (player.IsMobile()) {
        const auto& icons = logs.GetNode()->GetInChildren<InteractionMenuQueueList>()->Icons();
        player.ClickAt(Player::CenterOf(*icons.back()->GetNode()));
    } else {
        // On the PC a reservation is cancelled with the second mouse button, with the pointer
        // resting on the entry first. The phone taps the last icon of the row instead.
        player.Point(at, false);
        player.Wait(0.2);
        player.ClickAt(at, KeyCode::Mouse1);
    }
    player.WaitUntil("one reservation fewer", [&] {
        const auto* entry = Entry(Interaction::Collect, "log");
        return queue.Count() == 2 && entry && ShownReservations(*entry) == 2 + running;
    });
    player.Look("gather_cancelled");

    player.Step("the next reservation following the first gathering");
    player.WaitUntil(
        "the first gathering's logs in the bag",
        [] { return InventorySystem::Instance()->FindItem("log-0") != nullptr; }, 30);
    // Nothing is pressed between the cancelling and this request, so it can only come from the
    // queue. Of the two reservations left one is used up by it, which leaves the one waited for
    // below.
    player.WaitUntil("the second Collect request, unasked", [&] { return watch.Sent.size() == 2; }, 30);
    player.Expect(watch.Sent.back().GeneratorId == "log", "a Collect of logs again");
    player.WaitUntil("one reservation left", [&] { return queue.Count() == 1; });
    player.Look("gather_next");
}

} // namespace Tarvish::Testing
