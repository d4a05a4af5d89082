// The card that names the island on arrival is lifted by a click, a tap or a key, and that press is the card's alone:
// neither the ring of what lies behind it nor the screen of the key comes up. So it is with every popup that a press
// beside it closes, such as a tooltip: that press is spent, and only the next one walks or opens a ring. The emotion
// selector alone, which stays open while the player plays on, leaves that press to the world.
#include "actors/animals/ClientAnimalActor.h"
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/interaction/InteractionUtil.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmotionSelector.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <optional>
#include <utility>

namespace Tarvish::Testing {
namespace {

bool IsRingOpen() {
    return InteractionMenuListWidgetBase::IsShow ||
           (InteractionSystem::HasInstance() && InteractionSystem::Instance()->Target() != nullptr);
}

/// On the screen, away from its edges, where a click meets no widget.
bool InTheOpen(Vector2 at) {
    const Vector2 screen(Screen::Width(), Screen::Height());
    return glm::all(glm::greaterThan(at, screen * 0.1f)) && glm::all(glm::lessThan(at, screen * 0.9f)) &&
           !EventCamera::Raycast(at);
}

/// Whether one of the island's animals roams near that point of the screen, where a click would be a click on it. The
/// world is drawn as large on an upright screen as on a wide one, so near is a share of the shorter side.
bool NearAnAnimal(Vector2 at) {
    const float shorter = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    return std::ranges::any_of(Scene::FindAll<ClientAnimalActor>(), [&](const ClientAnimalActor* actor) {
        const Vector3 body = MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(actor->GetNode()));
        return glm::distance(Vector2(body), at) < 0.2f * shorter;
    });
}

/// Where the middle of a tile lies on the screen now.
Vector2 OnScreen(Point2 tile) {
    return Vector2(MainCamera::WorldToScreenPos(Terrain::Util::TilePositionToClientPosition(tile, true)));
}

/// A tile near the player of bare dry ground where a click meets it: no widget, no animal, and nothing to pick. The
/// nearest such tile from `from` tiles away out to `to`, or with `to` below `from` the farthest from `from` tiles away
/// in to `to`; or, given `toward`, the one of them nearest to that tile.
std::optional<Point2> BareTile(int from = 2, int to = 8, std::optional<Point2> toward = std::nullopt) {
    const TerrainBase& terrain = *TerrainBase::Instance();
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const auto bare = [&](Point2 tile) {
        const TileObject* object = terrain.GetTileObject(tile);
        return (!object || object->IsEmpty()) && !Terrain::Util::IsWater(terrain.TilePositionToBiome(tile));
    };
    const auto away = [&](Point2 tile) {
        const Point2 offset = tile - *toward;
        return offset.x * offset.x + offset.y * offset.y;
    };
    std::optional<Point2> best;
    const int step = to < from ? -1 : 1;
    for (int reach = from; reach != to + step; reach += step)
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const Point2 tile = here + Point2(dx, dy);
                if (std::max(std::abs(dx), std::abs(dy)) != reach || !bare(tile)) continue;
                if (best && toward && away(tile) >= away(*best)) continue;
                const Vector2 at = OnScreen(tile);
                bool passed = false;
                if (!InTheOpen(at) || NearAnAnimal(at) ||
                    InteractionUtil::PickingObject(nullptr, MainCamera::Instance()->ScreenPointToRay(at), at, passed))
                    continue;
                if (!toward) return tile;
                best = tile;
            }
    return best;
}

/// Where on the screen a click meets a tile of BareTile's.
std::optional<Vector2> BareGround(int from = 2, int to = 8) {
    const std::optional<Point2> tile = BareTile(from, to);
    return tile ? std::optional(OnScreen(*tile)) : std::nullopt;
}

Vector3 Here() {
    return PlayerBehavior::LocalPlayer()->GetNode()->Position();
}

bool HasMovedFrom(Vector3 spot) {
    return PlayerBehavior::LocalPlayer()->IsMoving.Value() || glm::distance(Here(), spot) > 0.2f;
}

/// The day's clock is clicked until its tooltip shows (offline a click draws new weather, which the tooltip names).
void OpenTheClocksTooltip(Player& player) {
    for (int click = 0; click < 4 && !player.Find("WidgetTooltipControl"); ++click) {
        player.Click("DayClockGroup/Clock");
        for (int wait = 0; wait < 10 && !player.Find("WidgetTooltipControl"); ++wait) player.Wait(0.2);
    }
    player.WaitFor("WidgetTooltipControl");
}

/// Clicks the ground beside what the last click opened, which closes it, and sees the player stay.
void ClickTheGroundAndStay(Player& player, const std::function<bool()>& closed, std::string_view shot) {
    const std::optional<Vector2> ground = BareGround();
    player.Expect(ground.has_value(), "bare ground on the screen near the player");
    const Vector3 before = Here();
    player.ClickAt(*ground);
    player.WaitUntil("it to close", closed);
    player.Wait(1);
    player.Look(shot);
    player.Expect(!HasMovedFrom(before), "the player to stay: the click that closed it is spent");
    player.Expect(!IsRingOpen(), "no ring opened by the click that closed it");
}

void ClickTheGroundAndWalk(Player& player) {
    player.Wait(1); // The camera comes back to the player.
    const std::optional<Vector2> ground = BareGround();
    player.Expect(ground.has_value(), "bare ground on the screen near the player");
    const Vector3 before = Here();
    player.ClickAt(*ground);
    player.WaitUntil("the player to walk", [&] { return HasMovedFrom(before); });
    player.WaitUntil("the player to arrive", [] { return !PlayerBehavior::LocalPlayer()->IsMoving.Value(); });
}

/// What a click closes is all that it does, and the next click acts: a tooltip beside the ground or beside a tree.
/// Begins with the tree's ring open.
void ClosingIsAllAClickDoes(Player& player) {
    const std::string_view click = player.IsMobile() ? "tap" : "click";
    // The ring is no popup: a walk ends it, so a click on the ground beside it walks there and closes it.
    player.Step(Concat("a ", click, " on the ground beside the open ring walks there and closes it"));
    player.Wait(1); // The camera turns to the tree.
    ClickTheGroundAndWalk(player);
    player.WaitUntil("the ring to close", [] { return !IsRingOpen(); });

    player.Step(Concat("a ", click, " on the ground while the clock's tooltip shows closes it and does no more"));
    OpenTheClocksTooltip(player);
    ClickTheGroundAndStay(player, [&] { return !player.Find("WidgetTooltipControl"); }, "tooltip_closed_by_the_ground");
    player.Step(Concat("the next ", click, " on the ground walks"));
    ClickTheGroundAndWalk(player);

    player.Step(Concat("a ", click, " on a tree while the clock's tooltip shows closes it and opens no ring"));
    OpenTheClocksTooltip(player);
    const std::optional<Point2> tile = Ring::NearestNatural(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(tile.has_value(), "a tree near the player");
    const Node* tree = TerrainBase::Instance()->GetTileObject(*tile)->NaturalObject->GetNode();
    const Vector2 over = Ring::PointOn(
        player, *tree, Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(tree))));
    player.Expect(!EventCamera::Raycast(over), "no widget over the tree");
    player.ClickAt(over);
    player.WaitUntil("the tooltip to close", [&] { return !player.Find("WidgetTooltipControl"); });
    player.Wait(1);
    player.Look("tooltip_closed_by_a_tree");
    player.Expect(!IsRingOpen(), "no ring opened by the click that closed the tooltip");
    player.Step(Concat("the next ", click, " on the tree opens its ring"));
    player.ClickAt(over);
    player.WaitUntil("the tree's ring", [] { return IsRingOpen(); });
}

bool AsksToQuit() {
    const MessageBox* box = UIManager::GetMessageBox();
    return box && box->IsShow();
}

/// Back puts away what lies on top, one thing a press: a popup, then the ring under it, and only with nothing left
/// asks whether to quit, which a further Back declines. Begins with the tree's ring open.
void BackClosesWhatLiesOnTopFirst(Player& player) {
    // The touch ring keeps open on Back; only the PC's closes.
    if (player.IsMobile()) return;
    player.Step("Back puts away the clock's tooltip, then the tree's ring, and only then asks whether to quit");
    OpenTheClocksTooltip(player);
    player.Expect(IsRingOpen(), "the tree's ring still open under the clock's tooltip");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the tooltip to close", [&] { return !player.Find("WidgetTooltipControl"); });
    player.Wait(0.5);
    player.Expect(IsRingOpen() && !AsksToQuit(),
                  "the ring kept, and nothing asked, by the Back that closed the tooltip");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the ring to close", [] { return !IsRingOpen(); });
    player.Wait(0.5);
    player.Look("ring_closed_by_back");
    player.Expect(!AsksToQuit(), "no question whether to quit from the Back that closed the ring");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the question whether to quit", AsksToQuit);
    player.Look("back_asks_to_quit");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the question declined", [] { return !AsksToQuit(); });
}

/// Presses and lets go over the tree where it is drawn in the frame that reads each of them: the camera follows a walk,
/// so the place found before the press would by the release lie beside a thin trunk, on the ground.
void ClickFollowing(Player& player, const Node& tree) {
    const auto over = [&] {
        return Ring::PointOn(player, tree,
                             Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(&tree))));
    };
    for (const bool down : {false, true, false}) player.Point(over(), down);
}

/// Begins a walk to the tile `far` and clicks the tree while it goes on; a walk that ended first is begun again, from
/// where that tile lies on the screen then.
void ClickATreeOnTheWay(Player& player, Point2 far, const Node& tree) {
    constexpr int Tries = 3;
    const auto walking = [] { return PlayerBehavior::LocalPlayer()->IsMoving.Value(); };
    for (int attempt = 0; attempt < Tries && !IsRingOpen(); ++attempt) {
        if (!walking()) {
            player.Expect(InTheOpen(OnScreen(far)), "the far ground still in the open");
            player.ClickAt(OnScreen(far));
            player.WaitUntil("the player to walk", walking);
        }
        ClickFollowing(player, tree);
        for (int frame = 0; frame < 30 && !IsRingOpen(); ++frame) player.Wait(1.0 / 30);
    }
    player.WaitUntil("the tree's ring", [] { return IsRingOpen(); });
}

/// A tree's ring opened while the player walks is closed by the next walk, as one opened standing still: on the phone
/// the walk goes on under the ring, and a tap on the ground beside it only turned the walk there. Gives the tree's
/// tile.
Point2 ARingOpenedOnTheWayClosesOnTheNextWalk(Player& player) {
    const std::string_view click = player.IsMobile() ? "tap" : "click";
    player.Step(Concat("a ", click, " on the ground beside a ring opened on the way walks there and closes it"));
    ClickTheGroundAndWalk(player);
    player.WaitUntil("the ring to close", [] { return !IsRingOpen(); });
    const std::optional<Point2> tile = Ring::NearestNatural(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(tile.has_value(), "a tree near the player");
    const Node* tree = TerrainBase::Instance()->GetTileObject(*tile)->NaturalObject->GetNode();
    // A phone held upright shows no more than three tiles to either side of the player: the farthest in the open.
    const std::optional<Point2> far = BareTile(8, 2);
    player.Expect(far.has_value(), "bare ground far off on the screen");
    ClickATreeOnTheWay(player, *far, *tree);
    // On the PC a click on a thing stops the walk; on the phone the walk goes on.
    player.Expect(!player.IsMobile() || PlayerBehavior::LocalPlayer()->IsMoving.Value(), "the walk going on");
    const std::optional<Vector2> ground = BareGround();
    player.Expect(ground.has_value(), "bare ground on the screen near the player");
    player.ClickAt(*ground);
    player.Wait(0.5);
    player.Look("ring_opened_on_the_way_then_ground");
    player.Expect(!IsRingOpen(), Concat("the ring closed by the walk that the ", click, " began"));
    player.WaitUntil("the player to arrive", [] { return !PlayerBehavior::LocalPlayer()->IsMoving.Value(); });
    return *tile;
}

bool IsSelectorShown() {
    const auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
    return selector && selector->State() == TooltipBase::VisibleState::Show;
}

void OpenTheEmotionSelector(Player& player) {
    player.Click(player.Find("BottomLeftMenuGroup_PC/Emotion") ? "BottomLeftMenuGroup_PC/Emotion"
                                                               : "BottomLeftMenuGroup/Emotion");
    player.WaitUntil("the emotion selector", IsSelectorShown);
    if (player.IsMobile()) return;
    // The pointer rests on the button, whose hint the click has put away: it would stand over the selector's foot.
    player.Wait(0.3);
    const auto* hint = UIManager::Popup()->FindTooltip<ButtonInfoTooltip>();
    player.Expect(!hint || !hint->IsVisible(), "no hint of the button over the selector that its click opened");
}

/// A tree near the player, beside it or farther, and a point on it that nothing covers, the open emotion selector
/// included.
std::optional<std::pair<const Node*, Vector2>> UncoveredTree() {
    const TerrainBase& terrain = *TerrainBase::Instance();
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    for (int reach = 1; reach <= 8; ++reach)
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const TileObject* object = terrain.GetTileObject(here + Point2(dx, dy));
                if (std::max(std::abs(dx), std::abs(dy)) != reach || !object || !object->NaturalObject) continue;
                const Node* tree = object->NaturalObject->GetNode();
                const Vector2 middle(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(tree)));
                if (const std::optional<Vector2> at = Ring::FindPointOn(*tree, middle); at && InTheOpen(*at))
                    return std::pair(tree, *at);
            }
    return std::nullopt;
}

/// Walks by clicks on the ground back beside a tree that opened its ring, as a player who has strayed onto the open
/// beach turns back among the trees: a tuft of grass there is a plant too, but nothing to click, and a tree a few tiles
/// off may stand off the screen or under the selector.
void WalkBackBeside(Player& player, Point2 tree) {
    constexpr int Near = 1;
    constexpr int Walks = 4;
    for (int walk = 0; walk < Walks; ++walk) {
        const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
        if (std::max(std::abs(tree.x - here.x), std::abs(tree.y - here.y)) <= Near) return;
        const std::optional<Point2> ground = BareTile(2, 8, tree);
        player.Expect(ground.has_value(), "bare ground on the screen towards the trees");
        player.ClickAt(OnScreen(*ground));
        player.WaitUntil("the player to arrive", [] { return !PlayerBehavior::LocalPlayer()->IsMoving.Value(); });
    }
}

/// The emotion selector stays open while the player plays on, so a click beside it does what it would do without it
/// as well as putting it away: it opens a tree's ring and walks on the ground.
void TheEmotionSelectorLeavesTheClickToTheWorld(Player& player, Point2 treeOnTheWay) {
    const std::string_view click = player.IsMobile() ? "tap" : "click";
    WalkBackBeside(player, treeOnTheWay);
    const auto closed = [] { return !UIManager::Popup()->FindTooltip<EmotionSelector>()->IsVisible(); };
    player.Step(Concat("a ", click, " on a tree beside the emotion selector puts it away and opens the ring"));
    OpenTheEmotionSelector(player);
    const auto tree = UncoveredTree();
    player.Expect(tree.has_value(), "a tree beside the selector");
    player.ClickAt(tree->second);
    player.WaitUntil("the tree's ring", [] { return IsRingOpen(); });
    player.Look("selector_put_away_by_a_tree");
    player.Expect(closed(), "the selector put away by the click on the tree");
    ClickTheGroundAndWalk(player);
    player.WaitUntil("the ring to close", [] { return !IsRingOpen(); });

    player.Step(Concat("a ", click, " on the ground beside the emotion selector puts it away and walks there"));
    OpenTheEmotionSelector(player);
    ClickTheGroundAndWalk(player);
    player.Expect(closed(), "the selector put away by the walk's click");
}

/// From the title to the card, waiting until it says that a touch lifts it.
void ArriveToTheCard(Player& player) {
    player.Restart();
    Road::PressStart(player);
    player.WaitUntil("the land", [] { return TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady(); }, 90);
    player.WaitFor("DefaultCurtain/Continue");
}

void ExpectOnlyTheCardLifted(Player& player, std::string_view shot) {
    player.WaitUntilGone("LoadingCurtainGroup");
    player.Wait(1);
    player.Look(shot);
    player.Expect(!IsRingOpen(), "no ring opened by what lifted the card");
    player.Expect(!player.Find("InventoryGroup/Content/Bag/Grid"), "no bag opened by what lifted the card");
}

/// Pressed on the card where a tree stands behind it, held until the card has faded away, and let go over the tree.
void LiftOverATree(Player& player) {
    player.Step(player.IsMobile() ? "lifting the card by a tap over a tree"
                                  : "lifting the card by a click over a tree");
    ArriveToTheCard(player);
    // The island comes in over the card a moment after it.
    player.Wait(3);
    player.Look("arrival_card");
    const std::optional<Point2> tile = Ring::NearestNatural(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(tile.has_value(), "a tree near the landing place");
    const Node* tree = TerrainBase::Instance()->GetTileObject(*tile)->NaturalObject->GetNode();
    const Vector2 middle(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(tree)));
    player.Point(middle, false);
    player.Point(middle, true);
    player.WaitUntilGone("LoadingCurtainGroup");
    player.Point(middle, false);
    ExpectOnlyTheCardLifted(player, "lifted_over_a_tree");

    player.Step("the tree's ring, now that nothing covers it");
    // Where it is drawn: a click where nothing of it is drawn passes through it.
    const Vector2 over = Ring::PointOn(player, *tree, middle);
    player.ClickAt(over);
    player.WaitUntil("the tree's ring", [] { return IsRingOpen(); });
}

} // namespace

JOURNEY(arrival_card) {
    Road::ReachIsland(player);
    if (!player.IsMobile()) {
        player.Step("lifting the card by the bag's key");
        ArriveToTheCard(player);
        player.Press(KeyCode::I);
        ExpectOnlyTheCardLifted(player, "lifted_by_a_key");
    }
    LiftOverATree(player);
    ClosingIsAllAClickDoes(player);
    BackClosesWhatLiesOnTopFirst(player);
    const Point2 tree = ARingOpenedOnTheWayClosesOnTheNextWalk(player);
    TheEmotionSelectorLeavesTheClickToTheWorld(player, tree);
    Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
