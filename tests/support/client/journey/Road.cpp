/*
 * Takes a player through the stretches that journeys share: from the title to an island, across to
 * other islands, through the menu and back to the title or out of the game. ReachIsland,
 * ReachOnlineIsland, LandOn and SailTo are built from smaller steps such as AwaitTitle,
 * PressStart, StepAshore and PassGuide, whose order matters because each expects the screen that
 * the one before leaves behind. The rest walks, scrolls lists and checks messages, pictures and
 * chat. Where the phone and the PC differ, the functions branch on IsMobile, so that a journey can
 * be written once for both.
 */
#include "support/client/journey/Road.h"
#include "ui/toolkit/events/EventCamera.h"

#include "logic/playguide/PlayGuideSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/chapter/ChapterGroup.h"
#include "ui/screens/chat/ChatLineList.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/scene/LayerHelper.h"
#include "core/text/ManualTranslator.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "logic/explore/Region.h"
#include "logic/interaction/InteractionObject.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/Ring.h"
#include "support/online/OnlineWorld.h"
#include "ui/screens/title/login/TitleMenuGroup.h"
#include "world/terrain/TerrainBase.h"

#include <algorithm>
#include <functional>

namespace Tarvish::Testing::Road {
namespace {

/// The game itself gives up on the land after a minute and says so at the title; a slower landing is waited for
/// beyond that, so that a failure is the game's own.
constexpr double LandPatience = 90;

// Fractions of the screen, so that a touch lands alike at each resolution: (0.2, 0.25) on 1280 by
// 720 is (256, 180).
Vector2 OnScreen(float x, float y) {
    return {Screen::Width() * x, Screen::Height() * y};
}

} // namespace

void ReachIsland(Player& player, const Castaway& castaway) {
    PressStart(player);
    // An empty id means that there is no character yet. With one, the start leads straight to the
    // island.
    if (GameManager::PlayerId.empty()) CreateCharacter(player, castaway);
    StepAshore(player);
    if (!castaway.KeepGuide) PassGuide(player);
}

void PassGuide(Player& player) {
    using Logic::PlayGuide::PlayGuideSystem;
    // Without a guide system there is nothing to complete, and no card is waited for.
    if (!PlayGuideSystem::HasInstance()) return;
    PlayGuideSystem::Instance()->CompleteAllEvents();
    // A chapter's title card that had begun plays to its end, as it would for anyone.
    player.WaitUntil("the chapter's card to end", [] {
        const ChapterGroup* chapters = UIManager::FindScript<ChapterGroup>();
        return !chapters || !chapters->IsPlaying();
    });
    player.Wait(0.2);
}

// Puts the structure on the tile diagonally next to the player, waits for it to appear and clicks
// a point where nothing hides it. The local player must already stand on the land, as the tile is
// reckoned from theirs.
Node* TouchNewStructure(Player& player, Online::OnlineWorld& world, const std::string& id, uint16_t entityType,
                        const std::string& blueprint) {
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    world.Push(Ring::Structure(id, entityType, blueprint, here + Point2(1, 1)));
    // Looked up anew at each call, as the structure only exists some frames after the push.
    const auto structure = [&] { return ArtifactManager::Instance()->Find(id); };
    player.WaitUntil(Concat("the structure ", id), [&] { return structure() != nullptr; });
    player.Wait(1);
    Node* node = structure()->GetNode();
    const Vector2 onScreen = Ring::PointOn(
        player, *node, Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(node))));
    if (!player.IsMobile()) {
        // A mouse rests on the structure for a moment before it clicks; a finger cannot hover.
        player.Point(onScreen, false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen);
    return node;
}

void ReachOnlineIsland(Player& player, Online::OnlineWorld& world) {
    player.Step("listing the online world");
    player.AddCluster(Online::OnlineWorld::ClusterName, world.Url());
    // Adding the cluster restarted the game, so the title has to come up again before a server can
    // be chosen.
    AwaitTitle(player);
    ChooseCluster(player, Online::OnlineWorld::ClusterName);
    PressStart(player);
    // No character is made on the way, so the online world must already have one for this player.
    StepAshore(player);
    PassGuide(player);
    player.Expect(world.IsPlayerReady(), "the online world's game server to have let the player in");
}

void ExpectNotRefused(Player& player, const Online::OnlineWorld& world, std::string_view request, long times) {
    player.WaitUntil(Concat("the request ", request), [&] {
        // `times` counts everything heard so far, not just since this call: to check a second
        // request of the same name, pass 2. Requests typed as chat lines count as well.
        return world.TimesHeard(request) + std::ranges::count(world.ChatHeard(), request) >= times;
    });
    // A refusal comes back at once, and its text stays on the screen for seconds.
    player.Wait(0.5);
    const std::string refused = world.Say(Online::RefusedText);
    player.Expect(player.Read().find(refused) == std::string::npos,
                  Concat(request, " granted, not refused with \"", refused, "\""));
}

namespace {

/// The labels of the system messages and notices that show that text now.
std::vector<UILabel*> AnnouncingLabels(const std::string& text) {
    // Compares the label's raw text in full, markup included, where a quoted name for Find accepts
    // a part of the stripped text.
    const AlarmGroup* alarms = UIManager::Alarm();
    std::vector<UILabel*> labels = alarms ? alarms->GetNode()->GetAllInChildren<UILabel>() : std::vector<UILabel*>{};
    std::erase_if(labels, [&](const UILabel* label) { return label->GetText() != text; });
    return labels;
}

bool IsWhole(const UIWidget& message) {
    return message.FinalAlpha() > 0.99f;
}

} // namespace

void AwaitWholeMessage(Player& player, const Node& message) {
    // The reference turns empty when the message is destroyed, so the wait below fails at once
    // instead of running out.
    const Ref<UIWidget> text(message.Get<UIWidget>());
    player.WaitUntil("the message faded in", [&] {
        player.Expect(text, "the message still showing");
        return IsWhole(*text);
    });
}

Node& AwaitWholeMessage(Player& player, const std::string& text) {
    // Another box that showed the same text may still be fading out.
    UILabel* whole = nullptr;
    player.WaitUntil(Concat("the message \"", text, "\" faded in"), [&] {
        const auto labels = AnnouncingLabels(text);
        const auto found = std::ranges::find_if(labels, [](const UILabel* label) { return IsWhole(*label); });
        whole = found == labels.end() ? nullptr : *found;
        return whole != nullptr;
    });
    // The wait only returns once the condition has held, and its last call set `whole`.
    return *whole->GetNode();
}

// The screen must be visible when this is called, as it is looked up only once, after the message
// has faded in.
void ExpectMessageOver(Player& player, Node& message, std::string_view screen) {
    AwaitWholeMessage(player, message);
    // The sharp layer is drawn after the one that a screen's blur takes in; within a layer, by depth.
    const auto order = [](Node* node) {
        const UIPanel& panel = *Ref(UIPanel::Find(node));
        // Pairs compare by their first part, then by the second: a message on the sharp layer at
        // depth 5 is over a screen on another layer at depth 900. An equal order is not enough.
        return std::pair(panel.GetNode()->Layer == LayerHelper::UIOverLayer(), panel.GetDepth());
    };
    player.Expect(order(&message) > order(Ref(player.Find(screen))),
                  Concat("the message drawn over ", screen, " and its backdrop"));
}

bool Announces(const std::string& text) {
    return !AnnouncingLabels(text).empty();
}

void ChooseCluster(Player& player, std::string_view name) {
    player.Step(Concat("choosing the cluster ", name));
    player.Click("Choices/Server");
    player.Click(Concat("Servers/'", name, "'"));
    player.Look("clusters");
    player.Click("Servers/Confirm");
    // The title is only waited for when the list of servers is gone, as it may look ready behind
    // the list.
    player.WaitUntilGone("Servers");
    AwaitTitle(player);
}

void AwaitTitle(Player& player) {
    player.WaitUntil("the title", [] {
        const auto* title = Scene::Find<TitleMenuGroup>();
        // The error state counts too, so that a journey can go on from a title that reports a
        // failure.
        return title && (title->CurState() == LoginState::SelectCluster || title->CurState() == LoginState::Error);
    });
    player.WaitFor("Bottom");
    // A touch while the title still reads the account is not taken; the PC's start button stays greyed meanwhile.
    player.WaitUntilGone(Concat("'", L10N::ManualTranslator::LoadingUserInfo(), "'"));
    player.Wait(0.5);
}

void PressStart(Player& player) {
    player.Step("starting from the title");
    AwaitTitle(player);
    player.Look("title");
    player.Click(player.IsMobile() ? "Logo" : "Start");
}

void CreateCharacter(Player& player, const Castaway& castaway) {
    Creator::MakeCharacter(player, castaway.Name, castaway.Island);
}

void StepAshore(Player& player) {
    player.Step("arriving on the island");
    player.WaitUntil(
        "the land", [] { return TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady(); }, LandPatience);
    player.Wait(3);
    player.Look("curtain");
    // The curtain may have gone by itself in the meantime; a click then would land on the island
    // instead.
    if (player.Find("LoadingCurtainGroup")) player.ClickAt(OnScreen(0.5f, 0.5f));
    player.WaitUntilGone("LoadingCurtainGroup");
    player.Wait(0.5);
    player.Look("island");
}

void LandOn(Player& player, const std::string& regionId) {
    player.WaitUntil(
        Concat("the player on the island ", regionId),
        [&] { return GameManager::Region && GameManager::Region->Id == regionId && GameManager::Instance()->IsReady; },
        90);
    StepAshore(player);
    PassGuide(player);
}

void TryAgain(Player& player) {
    player.Step("trying again");
    if (player.IsMobile()) {
        // The press leaves the error, and its release is the tap that starts.
        player.Click("Logo");
        if (GameManager::PlayerId.empty()) CreateCharacter(player, {});
        return StepAshore(player);
    }
    // On the PC the start button is clicked twice: here, and again by ReachIsland once the title
    // is ready.
    player.Click("Start");
    ReachIsland(player);
}

void Walk(Player& player, double seconds) {
    player.Step("walking");
    if (player.IsMobile()) {
        // Pushes the stick up from its resting place and holds it there for the given time, as the
        // PC holds W.
        player.Drag(OnScreen(0.2f, 0.25f), OnScreen(0.2f, 0.4f), seconds);
    } else {
        player.Hold(KeyCode::W, seconds);
    }
    // Lets the stop reach the server.
    player.Wait(2);
}

// Walks along one axis only, the one with the greater distance, with z taken on a tie and height
// ignored. From (0, 0, 0) to (3, 0, -5) that is z with a negative sign: S on the PC, or the stick
// pulled down. It does not check how far the player got, so a journey calls it again with the new
// position.
void StepToward(Player& player, Vector3 from, Vector3 target, double seconds) {
    const Vector3 away = target - from;
    const bool alongZ = std::abs(away.z) >= std::abs(away.x);
    const float sign = alongZ ? (away.z > 0 ? 1.0f : -1.0f) : (away.x > 0 ? 1.0f : -1.0f);
    if (player.IsMobile()) {
        const Vector2 stick = OnScreen(0.2f, 0.25f);
        const Vector2 push = alongZ ? Vector2(0, sign) : Vector2(sign, 0);
        // The same length either way, as both axes take it from the height: 108 pixels on a screen
        // 720 high.
        player.Drag(stick, stick + push * (Screen::Height() * 0.15f), seconds);
    } else {
        player.Hold(alongZ ? (sign > 0 ? KeyCode::W : KeyCode::S) : (sign > 0 ? KeyCode::D : KeyCode::A), seconds);
    }
}

namespace {

// Together the drags move the list by up to 640 pixels.
constexpr int MostMenuDrags = 4;
constexpr float MenuDragLength = 160;
constexpr double MenuDragHold = 0.3;

} // namespace

void ChooseFromMenu(Player& player, std::string_view entry) {
    // On the mobile interface the list stays open behind what it has opened.
    if (!player.Find(entry)) {
        // Over a full screen the PC hides the button, and the menu key opens the list.
        if (!player.IsMobile() && !player.Find("MenuButton"))
            player.Press(KeyCode::Tab);
        else
            player.Click("MenuButton");
    }
    // The PC menu's grid is longer than its panel: scroll it up, as a player drags it, until the entry shows.
    for (int drag = 0; drag < MostMenuDrags; ++drag) {
        const Node* target = player.Find(entry);
        const Node* grid = player.Find("MenuListGroup/Grid/View");
        // An entry outside the grid cannot be scrolled to, so it is left to the click below.
        if (!target || !grid || !target->IsUnder(grid)) break;
        const Node* hit = EventCamera::Raycast(Player::CenterOf(*target));
        // A point on the entry may hit one of its parts or the control that it belongs to; either
        // will take the click.
        if (hit && (hit->IsUnder(target) || target->IsUnder(hit))) break;
        const Vector2 middle = Player::CenterOf(*grid);
        player.Drag(middle, middle + Vector2(0, MenuDragLength), MenuDragHold);
        // Lets the list come to rest before the entry's place is looked at again.
        player.Wait(MenuDragHold);
    }
    // Also the check on the drags: if the entry is still covered, this waits and then fails by its
    // name.
    player.Click(entry);
}

void CloseMenu(Player& player) {
    if (!player.Find("MenuListGroup/Outside")) return;
    player.Click("MenuListGroup/Outside");
    player.WaitUntilGone("MenuListGroup/Outside");
}

void ReturnToTitle(Player& player) {
    player.Step("returning to the title");
    ChooseFromMenu(player, "MoveToTitle");
    AwaitTitle(player);
}

void SailToHost(Player& player, double patience) {
    player.Step("sailing to the host's island");
    SailTo(player, LocalNetwork::HostAddress, patience);
}

void QuitFromMenu(Player& player) {
    player.Step("quitting");
    if (player.IsMobile()) {
        // On the phone the back key asks the question directly, without the menu.
        player.Press(KeyCode::Escape);
    } else {
        // The menu may stand open already, over its own button, when the screen just closed was opened from it.
        if (!player.Find("ExitGame")) {
            player.Click("MenuButton");
            player.Wait(0.3);
        }
        player.Look("menu");
        player.Click("ExitGame");
    }
    player.Wait(0.3);
    player.Look("quit");
    player.Click("MessageBox/Button");
    // The game has only been asked to end here; it is Player::Quit that takes it down.
    player.Expect(Application::IsQuitRequested(), "the game to end");
}

void SailTo(Player& player, std::string_view address, double patience) {
    ChooseFromMenu(player, "Connect");
    // The host shows up in the list only when it has been heard on the network, hence the caller's
    // own patience.
    player.WaitFor(Concat("GenericSelector/'", address, "'"), patience);
    player.Click(Concat("GenericSelector/'", address, "'"));
    player.Click("GenericSelector/Confirm");
    player.WaitFor(Concat("MessageBox/'", address, "'"));
    player.Click("MessageBox/" + Player::Label("확인"));
    // The own island's land is still ready at this point and would pass for the host's in
    // StepAshore.
    player.WaitUntil("to leave the own island", [] { return !GameManager::IsMainScene(); });
    StepAshore(player);
}

// One line for each row, the name and the text run together, with markup as the labels hold it.
// Empty when no chat window exists.
std::string ChatRows() {
    ChatLineList* list = nullptr;
    if (auto* window = UIManager::FindScript<ChattingGroup_PC>())
        list = window->GetNode()->GetInChildren<ChatLineList>();
    else if (auto* window = UIManager::FindScript<ChattingGroup>())
        list = window->GetNode()->GetInChildren<ChatLineList>(Inactive::Include);
    std::string rows;
    if (!list) return rows;
    for (const ChattingLineBase* line : list->ChattingLines())
        rows += line->GetNameLabel().GetText() + line->GetTextLabel().GetText() + "\n";
    return rows;
}

bool IsReachable(const Node* widget) {
    const Node* hit = widget ? EventCamera::Raycast(Player::CenterOf(*widget)) : nullptr;
    return hit && (hit->IsUnder(widget) || widget->IsUnder(hit));
}

// Both nodes are asked for again before each drag, as scrolling may replace them. It ends quietly
// after six drags, or when the widget is missing or lies outside the view, so the caller must
// still check that it can be reached.
static void ScrollIntoView(Player& player, const std::function<const Node*()>& view,
                           const std::function<const Node*()>& widget) {
    constexpr int MostDrags = 6;
    constexpr float DragLength = 160;
    for (int drag = 0; drag < MostDrags; ++drag) {
        const Node* target = widget();
        const Node* list = view();
        if (!target || !list || !target->IsUnder(list) || IsReachable(target)) break;
        const Vector2 middle = Player::CenterOf(*list);
        // Screen y grows upward. With the view's middle at 300 and the widget at 120, the drag
        // goes from 300 to 460 and carries the widget up to about 280.
        const float toward = Player::CenterOf(*target).y < middle.y ? DragLength : -DragLength;
        player.Drag(middle, middle + Vector2(0, toward), 0.3);
        player.Wait(0.3);
    }
}

void ScrollIntoView(Player& player, std::string_view view, std::string_view widget) {
    ScrollIntoView(player, [&] { return player.Find(view); }, [&] { return player.Find(widget); });
}

// Both nodes must stay alive through the drags, since they are not looked up again.
void ScrollIntoView(Player& player, const Node& view, const Node& widget) {
    ScrollIntoView(player, [&] { return &view; }, [&] { return &widget; });
}

void ClickAlongStrip(Player& player, std::string_view strip, std::string_view widget) {
    constexpr int MostDrags = 4;
    constexpr float DragLength = 200;
    // WaitFor rather than Find: a widget that has not come up yet is waited for, and one that
    // never does fails the journey.
    for (int drag = 0; drag < MostDrags && !IsReachable(&player.WaitFor(widget)); ++drag) {
        const Vector2 middle = Player::CenterOf(player.WaitFor(strip));
        // A widget left of the middle is brought in by dragging right, and the other way round.
        const float toward = Player::CenterOf(player.WaitFor(widget)).x < middle.x ? DragLength : -DragLength;
        player.Drag(middle, middle + Vector2(toward, 0), 0.3);
        player.Wait(0.3);
    }
    player.Click(widget);
}

bool ShowsPictureOfItsShape(const Node* widget) {
    const auto* texture = widget ? widget->Get<UITexture>() : nullptr;
    const std::shared_ptr<Texture> picture = texture ? texture->GetMainTexture() : nullptr;
    if (!picture || texture->Width() <= 0 || texture->Height() <= 0) return false;
    const auto aspect = [](auto width, auto height) { return static_cast<float>(width) / static_cast<float>(height); };
    // Compares the ratios of width to height with a tolerance of two percent: a picture of 200 by
    // 100 in a widget of 101 by 50 is off by about one percent and passes, while a square one in
    // that widget does not.
    return std::abs(aspect(picture->Width(), picture->Height()) / aspect(texture->Width(), texture->Height()) - 1) <
           0.02f;
}

// Does nothing if the chat is already open. The chat group of the interface in use must exist.
void OpenChat(Player& player) {
    if (player.IsMobile()) {
        if (UIManager::FindScript<ChattingGroup>()->IsOpened()) return;
        player.Click("BottomLeftMenuGroup/Chat");
        player.WaitFor("ChattingGroup/Main/Input/Field");
        player.Wait(0.3);
    } else if (UIManager::FindScript<ChattingGroup_PC>()->Visibility != ChattingGroup_PC::ChatVisibility::Full) {
        player.Press(KeyCode::Return);
        player.Wait(0.2);
    }
}

} // namespace Tarvish::Testing::Road
