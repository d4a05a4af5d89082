// The world map against the online world: the warp-hole search whose radar points the way to a hole, the map's
// action buttons, and a position shared in chat.
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/maths/Maths.h"
#include "core/text/L10N.h"
#include "data/economy/WalletExtension.h"
#include "data/shop/ShopCategories.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "journeys/ShopSteps.h"
#include "journeys/UnansweredSteps.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/map/MapSystem.h"
#include "logic/party/PartySystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/timers/PredictTimer.h"
#include "net/messages/social/Radio.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/screens/creator/SelectPersonalRegion.h"
#include "ui/screens/interaction/detector/DetectWarpHoleArrow.h"
#include "ui/screens/interaction/detector/DetectWarpHoleScanner.h"
#include "ui/screens/interaction/detector/DetectWarpHoleUI.h"
#include "ui/screens/map/ExploreReward.h"
#include "ui/screens/map/MapActionButtonSelector.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/MapPlayerIndicator.h"
#include "ui/screens/map/SharedMapContext.h"
#include "ui/screens/map/SharedMapGroup.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/map/balloons/AnnounceBalloon.h"
#include "ui/screens/map/balloons/BalloonContainer.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/social/SharePointConfirmPopup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

/// Walking a few dozen tiles, also on a loaded machine whose frames the game clock caps.
constexpr double WalkPatience = 150;

// Tile coordinates with their fraction, converted from the player's position anew at each call, so
// that a wait which calls it follows the walk. It needs a local player, and so can be called only
// once the island has been reached.
Vector2 PlayerTile() {
    return Terrain::Util::ClientPositionToTilePosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
}

/// Searches from the context bar, watches the radar sweep out the nearest hole's arrow, and walks the way it
/// points until the player stands at the hole.
void FollowTheRadar(Player& player) {
    // The radar's arrows are first checked as angles and then put to use. The bearing of the first
    // one is turned into a place to walk to, and arriving there shows that the arrow can be
    // followed.
    player.Step("searching for warp holes");
    Road::ClickContextButton(player, Shared::System::Interaction::SearchWarphole);
    // HasInstance comes first, so that Instance() is reached only when the radar's UI exists;
    // until then the wait simply goes on.
    player.WaitUntil("the radar around the player", [] {
        return DetectWarpHoleUI::HasInstance() && DetectWarpHoleUI::Instance()->Scanner().IsShow();
    });
    // The reference is used up to the end of the walk, where the scanner is asked whether it still
    // shows, so the radar's UI has to outlive its folding away.
    const DetectWarpHoleScanner& scanner = DetectWarpHoleUI::Instance()->Scanner();
    // Counted before any arrow is indexed. It also gives the later all_of its meaning, since over
    // an empty list that would be true at once.
    player.Expect(scanner.Arrows().Count() == 3, "an arrow for each result");
    player.WaitUntil("the nearest hole's arrow swept out",
                     [&] { return scanner.Arrows()[0]->GetNode()->IsActiveSelf(); });
    player.Wait(0.4);
    player.Look("detector_radar");
    // The arrows are swept out one after another, so the wait for the first says nothing of the
    // rest.
    player.WaitUntil("every arrow swept out", [&] {
        return std::all_of(scanner.Arrows().begin(), scanner.Arrows().end(),
                           [](const auto& arrow) { return arrow->GetNode()->IsActive(); });
    });
    player.Look("detector_arrows");

    player.Step("walking where the nearest arrow points");
    // The position and the bearing are both read while the player still stands: the angle belongs
    // to this place, and the way is measured from it.
    const Vector3 from = PlayerBehavior::LocalPlayer()->CurrentPosition();
    const float bearing = scanner.Arrows()[0]->CurrentAngle();
    // The strict comparison gives a tie to the second tile. From the port at about (58.5, 66.5),
    // where the selector's warp leaves the player, (84, 92) is some 36 tiles off and (96, 112)
    // some 59, so the first is taken. Both tiles have to agree with the holes that the fixture
    // holds.
    const Vector2 nearest = glm::distance(PlayerTile(), Vector2(84, 92)) < glm::distance(PlayerTile(), Vector2(96, 112))
                                ? Vector2(84, 92)
                                : Vector2(96, 112);
    const Vector3 hole = Terrain::Util::TilePositionToClientPosition(nearest);
    // The arrow turns the opposite way to the yaw between the two points, hence the minus, and the
    // result is brought to a positive angle like the one it is compared with.
    const float expected = Maths::PositiveAngDeg(-Maths::CalcYawWithTarget(hole, from));
    // The difference is normalised before its size is taken, so that angles on either side of the
    // full turn, such as 359.8 and 0.1, count as 0.3 of a degree apart and not as 359.7.
    player.Expect(std::abs(Maths::NormalizeAngDeg(bearing - expected)) < 1,
                  "the first arrow to point at the nearest hole");
    // Heading the arrow's way, as a player reads it, leads to the hole.
    const float heading = glm::radians(-bearing);
    // A heading of 0 gives (0, 0, 1) and one of 90 degrees gives (1, 0, 0), so a bearing of 270
    // leads along +x. The length is the distance to the hole, but the direction is the arrow's
    // alone: one degree of error over a distance of 30 would miss by about 0.5. The step has no
    // height, so the target keeps that of the start.
    const Vector3 step = Vector3(std::sin(heading), 0, std::cos(heading)) * glm::distance(hole, from);
    PlayerController::Instance()->MoveToPosition(from + step);
    // Walking is what puts the radar away, so whatever is read from the arrows must be read before
    // the move is ordered.
    player.WaitUntil("the scanner to fold away as the player walks", [&] { return !scanner.IsShow(); });
    // Adding 0.5 gives the middle of the hole's tile. For (84, 92) that is (84.5, 92.5), and a
    // player at (86.5, 94) is exactly 2.5 away and still counts as arrived. The walk is given its
    // own patience in place of the usual one.
    player.WaitUntil(
        "the player at the hole", [&] { return glm::distance(PlayerTile(), nearest + 0.5f) <= 2.5f; }, WalkPatience);
}

/// A shown chat line that holds that player's pin of that island.
bool IsPinLine(const ChattingLineBase& line, std::string_view sender, std::string_view regionId) {
    // The order matters: First() is asked for only after the line is known to hold a chat. Lines
    // that are not active are left out, whatever they still hold.
    if (!line.GetNode()->IsActive() || line.Chats().empty() || line.First()->EntityId != sender) return false;
    // As gives null for a body of another kind, so an ordinary message from the same sender does
    // not count as a pin.
    const auto* pin = line.First()->Body.As<Messages::RadioPin>();
    return pin && pin->RegionId == regionId;
}

// Lines are counted, not different places: two pins of one sender for the same island make two,
// which is what sharing a picked place and then the player's own position has to give.
int PinLines(std::string_view sender, std::string_view regionId) {
    int count = 0;
    for (const ChattingLineBase* line : Scene::FindAll<ChattingLineBase>())
        if (IsPinLine(*line, sender, regionId)) ++count;
    return count;
}

/// The world map's marks of points that the player is sharing or has shared.
int SharedPins() {
    // With no container there are no marks, so a wait for none is met and a wait for one goes on.
    if (!BalloonContainer::HasInstance()) return 0;
    // The member named last is the projection: each balloon is compared by its type, and marks of
    // other types are not counted.
    return static_cast<int>(std::ranges::count(BalloonContainer::Instance()->Balloons(), AnnounceType::SharePinPoint,
                                               &AnnounceBalloon::BalloonType));
}

// Looked up again at each call and dereferenced unchecked, so the screen's script has to exist
// even while the map is closed. Whether it shows is a separate question, put to IsOpened.
WorldMapGroup& WorldMap() {
    return *UIManager::FindScript<WorldMapGroup>();
}

/// The button of the slot that offers several ways out shows the first, and its arrow lists the others; the port is
/// chosen there and the player warps to it.
void LeaveByTheSelector(Player& player, const Online::OnlineWorld& world) {
    player.Step("opening the world map from the minimap");
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return WorldMap().IsOpened(); });
    // Filled by the wait below and used again much later, when its arrow is tapped. The reward and
    // the marker are dealt with in between, and the button has to stay the same node through both.
    Node* back = nullptr;
    player.WaitUntil("the way back to the island explored, with an arrow for the others", [&] {
        back = WorldMap().GetButtonTransform(WorldMapGroup::ButtonType::WarpBack);
        const auto* button = back ? back->Get<SelectableButton>() : nullptr;
        return button && button->GetStyle() == PresetButton::Style::BorderPopup && button->SubButton();
    });
    player.Expect(player.Read("WorldMapGroup/Buttons").find(L10N::T::_("모험 복귀")) != std::string::npos,
                  "the button's caption");
    // The two go together: the legend stands where a map is already open to the player, while the
    // purchase journey sees it come back only after the reveal.
    player.Expect(!player.Find("WorldMapGroup/Download") && player.Find("WorldMapGroup/Legend"),
                  "the legend, and no reveal of a map not bought");
    player.Wait(0.4);
    player.Look("world_map_buttons");

    player.Step("claiming the reward for every point explored");
    // The reward shows only once the count of the island's points has come.
    const ExploreReward* shown = UIManager::FindScript<WorldMapGroup>()->GetNode()->GetInChildren<ExploreReward>();
    player.Expect(shown != nullptr, "the reward for the points explored");
    // The state is read through this reference at each check, so the same widget is followed from
    // Available, over the unanswered claim, to Received.
    const ExploreReward& reward = *shown;
    player.Expect(reward.State() == ExploreReward::RewardState::Available, "the reward ready to claim");
    // Both of the island's points found: the bar under the count is full.
    const Node* frame = player.Find("WorldMapGroup/Buttons/Explored/Gauge/Frame");
    const Node* fill = player.Find("WorldMapGroup/Buttons/Explored/Gauge/Frame/Fill");
    // The fill may be up to four units narrower than its frame: in a frame 100 wide, 96 passes and
    // 95 does not. The text is checked as well, since a full bar alone would not tell two of two
    // from another full count.
    player.Expect(frame && fill && fill->IsActive() &&
                      fill->Get<UIWidget>()->Width() >= frame->Get<UIWidget>()->Width() - 4 &&
                      player.Read("WorldMapGroup/Buttons/Explored/Gauge").find("2/2") != std::string::npos,
                  "the points explored as a full bar of two of two");
    // The first claim the server leaves unanswered: the player is told, and the reward waits to be claimed again.
    player.Click("WorldMapGroup/Buttons/Explored/Reward/Item");
    ExpectGivenUp(player, world, "RequestFullCountPOIsReward", 1, "world_map_reward_unanswered");
    player.Expect(reward.State() == ExploreReward::RewardState::Available, "the reward still to claim");
    // The second claim is clicked only once the notice of the first has gone, so that the two
    // claims stay apart and the notice is not left over the map.
    AwaitNoticeGone(player);
    player.Click("WorldMapGroup/Buttons/Explored/Reward/Item");
    player.WaitUntil("the reward received", [&] { return reward.State() == ExploreReward::RewardState::Received; });
    player.Wait(0.3);
    player.Look("world_map_reward");

    player.Step("tapping the crater's marker for its name");
    // The marker is found by its key and its type together, so the key has to be written just as
    // the map writes it, with the blank after the comma.
    const MapIndicator* crater =
        MapIndicators::Instance()->GetIndicator("110, 96", Logic::Map::IndicatorType::POIBiocom);
    player.Expect(crater != nullptr, "the crater's marker");
    player.ClickAt(Player::CenterOf(*crater->GetNode()));
    // The name is compared as the test world says it, not through L10N as the captions are,
    // because it comes with the world's data.
    player.WaitUntil("the crater's name under its marker", [&] {
        return player.Read("WorldMapGroup/Dock/Map/Container/Markers/Tooltip").find(world.Say("잉걸불 분화구")) !=
               std::string::npos;
    });
    player.Look("world_map_marker_name");
    // The name goes away by itself, and the next tap waits for that.
    player.WaitUntilGone("WorldMapGroup/Dock/Map/Container/Markers/Tooltip");

    player.Step("choosing the port from the button's arrow");
    // The tap goes to the arrow's own node. A tap on the middle of the whole button would choose
    // the way out that it shows instead of listing the others.
    player.ClickAt(Player::CenterOf(*back->Get<SelectableButton>()->SubButton()->GetNode()));
    const MapActionButtonSelector* selector = nullptr;
    // The popup is looked up at each try, as it does not exist before the tap. The pointer is kept
    // for the check that the port's entry lies inside this list.
    player.WaitUntil("the other ways out", [&] {
        selector = UIManager::Popup()->FindTooltip<MapActionButtonSelector>();
        return selector && selector->IsVisible() && selector->Count() >= 1;
    });
    // The same lookup that gave the button on the map has to give an entry of the open list here,
    // since the port is offered nowhere else.
    Node* port = WorldMap().GetButtonTransform(WorldMapGroup::ButtonType::WarpToPort);
    player.Expect(port && port->IsUnder(selector->GetNode()), "the guide's target for the port in the list");
    player.Expect(WorldMap().GetButtonTransform(WorldMapGroup::ButtonType::ReturnToUrbanEstate) == nullptr,
                  "no estate without a licence");
    player.Wait(0.3);
    player.Look("world_map_selector");
    player.ClickAt(Player::CenterOf(*port));
    // Both are needed: the request shows that the choice reached the server, and the closed map
    // shows that the client acted on it. The arrival is waited for separately.
    player.WaitUntil("the warp to the port", [&] {
        return std::ranges::find(world.FrontendHeard(), "WarpToPort") != world.FrontendHeard().end() &&
               !WorldMap().IsOpened();
    });
    // The middle of tile (58, 66), with a tile and a half allowed around it.
    player.WaitUntil("the player at the port",
                     [] { return glm::distance(PlayerTile(), Vector2(58.5f, 66.5f)) <= 1.5f; });
}

/// The phone's chat actions open over the button that lists them, pointing down at it.
void ExpectActionsOverTheirButton(Player& player) {
    // The nodes below are dereferenced as they are found, so the list has to be there first. The
    // short wait lets it come to rest before its edges are measured.
    player.WaitFor("StringSelector");
    player.Wait(0.3);
    const Node& button = *player.Find("ChattingGroup/Main/Input/Tag");
    const Node& list = *UIManager::Popup()->FindTooltip<StringSelector>()->Widget().GetNode();
    // PointOn takes fractions of the node's box: 0.5 across is its middle, 1 is the top edge and 0
    // the bottom one.
    const Vector2 buttonTop = Player::PointOn(button, {0.5f, 1}), buttonBottom = Player::PointOn(button, {0.5f, 0});
    const Vector2 listBottom = Player::PointOn(list, {0.5f, 0});
    // The sign makes the rise hold whichever way the screen's y grows. With the button's top at
    // 80, its bottom at 40 and the list's bottom at 90, up is 1 and the rise 10. With the top at
    // 40, the bottom at 80 and the list at 30, up is -1 and the rise is again 10.
    const float up = buttonTop.y > buttonBottom.y ? 1 : -1;
    const float rise = (listBottom.y - buttonTop.y) * up;
    // Centred on the button, or, where that would cross the edge of a narrow screen, held inside it and still over the
    // button.
    const float left = Player::PointOn(list, {0, 0}).x, right = Player::PointOn(list, {1, 0}).x;
    const bool centred = std::abs(listBottom.x - buttonTop.x) < 4;
    // Only the left edge of the screen is considered. A list from 8 to 300 over a button whose
    // middle is at 60 lies 94 off centre, yet passes, since it starts within 24 of the edge and
    // still spans the button's middle.
    const bool heldInside = left >= 0 && left < 24 && buttonTop.x > left && buttonTop.x < right;
    player.Expect(
        (centred || heldInside) && rise >= 0 && rise < 60,
        Concat("the actions just over their button, not ", listBottom.x - buttonTop.x, " across and ", rise, " up"));
}

/// From the chat, the player picks a place on the world map and shares it into the channel.
void SharePickedPosition(Player& player, const Online::OnlineWorld& world) {
    player.Step("choosing to share a position from the chat");
    // Phone and PC reach the same choice by different ways: a list over a button on the phone, the
    // sharer's row of buttons in the chat window on the PC. From the open map on, both share the
    // same steps.
    if (player.IsMobile()) {
        player.Click("BottomLeftMenuGroup/Chat");
        player.Click("ChattingGroup/Main/Input/Tag");
        ExpectActionsOverTheirButton(player);
        player.Look("chat_actions");
        player.Click(Concat("StringSelector/", Player::Label("공유할 위치 선택")));
    } else {
        player.Press(KeyCode::Return);
        player.Click("ChattingGroup/Window/Input/Sharer");
        player.WaitFor("ChattingGroup/Window/Input/Sharer/Buttons/Pick");
        player.Wait(0.3);
        player.Look("position_sharer");
        player.Click("ChattingGroup/Window/Input/Sharer/Buttons/Pick");
    }
    // An open map is not enough: the mode tells a map that waits for a place to share from the one
    // that the minimap opens.
    player.WaitUntil("the world map asking for a position", [] {
        return WorldMap().IsOpened() && WorldMap().OpenMode() == WorldMapGroup::WorldOpenMode::SharePos;
    });
    player.Expect(player.Read("WorldMapGroup/Info").find(L10N::T::_("공유할 위치를 선택하세요.")) != std::string::npos,
                  "the line that asks for a position");
    player.Wait(0.4);

    player.Step("touching the map, and taking the point back");
    // One point serves both touches, the one taken back and the one shared. It is set off from the
    // middle of the map's screen and has to fall on the map itself.
    const Vector2 touch = Player::CenterOf(*UIManager::FindScript<WorldMapGroup>()->GetNode()) + Vector2(-120, 80);
    player.ClickAt(touch);
    player.WaitFor("SharePointConfirmPopup/Content/Buttons/Cancel");
    // The count goes from none to one, back to none and to one again, which holds only if no mark
    // of this kind was there before.
    player.WaitUntil("the point marked with the player's portrait", [] { return SharedPins() == 1; });
    player.Click("SharePointConfirmPopup/Content/Buttons/Cancel");
    player.WaitUntil("the mark taken away with the point", [] { return SharedPins() == 0; });
    player.Expect(WorldMap().IsOpened() && WorldMap().OpenMode() == WorldMapGroup::WorldOpenMode::SharePos,
                  "the map still asking for a position");

    player.Step("touching the map and sharing the point");
    // Counted before the touch, so that messages already heard cannot pass for the new one.
    const int heard = static_cast<int>(std::ranges::count(world.ChatHeard(), "SayInExclusiveChannel"));
    player.ClickAt(touch);
    player.WaitFor("SharePointConfirmPopup/Content/Buttons/Share");
    player.WaitUntil("the point marked again", [] { return SharedPins() == 1; });
    // Worked out while the map is still open and lies as it did when touched; sharing closes it,
    // and the popup with it.
    const Vector2 expected = MapContext::Instance()->ScreenPosToTilePos(touch);
    const Vector2 picked = UIManager::Popup()->FindTooltip<SharePointConfirmPopup>()->TilePos();
    // std::nearbyint follows the rounding mode, which by default takes halves to the even number:
    // 84.5 becomes 84 and 85.5 becomes 86. The popup's tile has to match exactly, so both sides
    // must round alike.
    player.Expect(picked == Vector2(std::nearbyint(expected.x), std::nearbyint(expected.y)),
                  "the touched tile, rounded");
    player.Wait(0.3);
    player.Look("share_point");
    player.Click("SharePointConfirmPopup/Content/Buttons/Share");
    player.WaitUntil("the pin sent to the chat", [&] {
        return std::ranges::count(world.ChatHeard(), "SayInExclusiveChannel") > heard && !WorldMap().IsOpened();
    });
    // Here the popup's two answers part: cancelling took the mark away, sharing leaves it.
    player.Expect(SharedPins() == 1, "the shared point keeps its mark");

    player.Step("sharing where the player stands");
    const auto shared = [&] { return std::ranges::count(world.ChatHeard(), "SayInExclusiveChannel"); };
    // Taken after the first pin has been heard, so the wait below is met only by a second message.
    const auto before = shared();
    if (player.IsMobile()) {
        // The phone's chat screen, under the map, is back.
        player.Click("ChattingGroup/Main/Input/Tag");
        player.Click(Concat("StringSelector/", Player::Label("현재 내 위치 공유")));
    } else {
        // The chat window folded away while the map was open.
        player.Press(KeyCode::Return);
        player.Click("ChattingGroup/Window/Input/Sharer");
        player.Click("ChattingGroup/Window/Input/Sharer/Buttons/Here");
    }
    player.WaitUntil("the player's own position sent to the chat", [&] { return shared() > before; });
    player.Expect(!WorldMap().IsOpened(), "no map opened for it");
    // One line is the picked place and the other the player's own position. They appear once the
    // server has passed them on, so they are waited for and not expected at once.
    player.WaitUntil("both of the player's pins of this island among the lines",
                     [] { return PinLines("online-robin", "1") == 2; });
    // The server names the island in the pin it passes on, as the map names it.
    for (const ChattingLineBase* line : Scene::FindAll<ChattingLineBase>())
        if (IsPinLine(*line, "online-robin", "1"))
            player.Expect(line->First()->FindText() ==
                              L10N::T::_("{0} 섬의 위치를 공유합니다.", GameManager::Region->ShownName()),
                          Concat("the island named in the pin, not '", line->First()->FindText(), "'"));
    player.Wait(0.3);
    player.Look("own_pins");
    // On the phone the chat is a screen of its own and is closed here, so that the next step can
    // open it from the menu. On the PC the window is left as it is, and the next step looks
    // whether it still needs to be opened.
    if (player.IsMobile()) player.Click("ChattingGroup/Main/Header/Close");
}

/// A pin that another player shared from another island opens that island's map, fetched for it.
void OpenAnotherIslandsPin(Player& player) {
    // On the PC, Return is pressed only when the chat's input is not in sight, since the earlier
    // sharing may have left the window open.
    player.Step("opening a pin of another island from the chat");
    if (player.IsMobile())
        player.Click("BottomLeftMenuGroup/Chat");
    else if (!player.Find("ChattingGroup/Window/Input/Sharer"))
        player.Press(KeyCode::Return);
    const ChattingLineBase* pinLine = nullptr;
    // Each try goes through all the lines in the scene, and the last that matches is kept. The
    // pointer is used right after the wait, before the lines can change much.
    player.WaitUntil("Mira's pin among the lines", [&] {
        for (const ChattingLineBase* line : Scene::FindAll<ChattingLineBase>())
            if (IsPinLine(*line, "online-mira", "7")) pinLine = line;
        return pinLine != nullptr;
    });
    const Node* action = pinLine->GetNode()->Find("Action");
    player.Expect(action && action->IsActive(), "the pin's button on its line");
    player.ClickAt(Player::CenterOf(*action));
    const auto& shared = *UIManager::FindScript<SharedMapGroup>();
    // The screen can open before its picture has been fetched, so both are waited for before
    // anything on the map is checked.
    player.WaitUntil("the other island's map", [&] { return shared.IsOpened() && shared.Map().HasPicture(); });
    player.Expect(shared.Map().RegionId() == "7" && shared.Map().MapSize == 256, "the pinned island's map");
    player.WaitFor("SharedMapGroup/Map/Container/Pin/Face/Portrait");
    player.Expect(player.Read("SharedMapGroup/Map/Container/Pin").find("Mira") != std::string::npos,
                  "the sharer's name");
    player.Expect(player.Read("SharedMapGroup/Island").find("Coral Shelf") != std::string::npos, "the island's name");
    player.Wait(0.3);
    player.Look("shared_map");
    player.Click("SharedMapGroup/Close");
    // The chat from which the pin was opened is not closed here.
    player.WaitUntil("the shared map closed", [&] { return !shared.IsOpened(); });
}

} // namespace

// The parts build on one another. The warp leaves the player at the port, from where the radar's
// nearest hole is reckoned. The player's own pins come before the other island's, and the search
// is last because it walks the player away.
JOURNEY(online_world_map) {
    Online::OnlineWorld world(Online::Fixture::Named("online_world_map"));
    // Serving has to begin before the road to the island, whose waits depend on answers given
    // while frames run.
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    LeaveByTheSelector(player, world);
    SharePickedPosition(player, world);
    OpenAnotherIslandsPin(player);
    FollowTheRadar(player);
}

/// Without a personal island, the estate screen's personal tab offers the choice of its terrain; the one chosen is
/// asked of the server, which makes the island, and the player heads there.
JOURNEY(online_personal_island) {
    Online::OnlineWorld world(Online::Fixture::Named("personal_island"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("choosing the personal island's terrain on the estate screen");
    Road::ChooseFromMenu(player, "Estate");
    player.Click(Concat("EstateGroup/", Player::Label("개인섬")));
    player.WaitFor("EmptyPersonal/Choose/Picker/Next");
    player.Wait(0.4);
    player.Look("personal_island_picker");
    // Dereferenced unchecked, which the wait for the picker's button above allows. The reference
    // then shows the choice changing after the click.
    const auto& picker = *UIManager::FindScript<EstateGroup>()->GetNode()->GetInChildren<SelectPersonalRegion>();
    player.Expect(!picker.SelectedRegionid.empty(), "a terrain chosen at first");
    // The first is chosen by hand, as the server is asked for the island of that terrain.
    player.Click(Concat("EmptyPersonal/Choose/Picker/Islands/", Player::Label("온화한 초원")));
    // Waited for before going on, as the request is made for whichever terrain is selected at that
    // moment.
    player.WaitUntil("the green isle chosen", [&] { return picker.SelectedRegionid == "pe10gr_1"; });
    player.Click("EmptyPersonal/Choose/Picker/Next");
    player.WaitFor("MessageBox/Box");
    player.Expect(player.Read("MessageBox").find(L10N::T::_("선택한 개인섬으로 이동합니다.")) != std::string::npos,
                  "the question before the choice is made for good");
    player.Look("personal_island_question");
    player.Click("MessageBox/Box/Content/Button");
    // The timer is tested before it is asked whether it has stopped, as there is none until the
    // warp begins.
    player.WaitUntil("the estate screen closed and the warp's bar running", [&] {
        const auto& timer = MapSystem::Instance()->WarpTimer;
        return !UIManager::FindScript<EstateGroup>()->IsOpened() && timer && !timer->GetTimer()->IsStop;
    });
    // Exactly one of each: a request sent twice would fail here just as a missing one would.
    player.Expect(world.TimesGranted("RecommendPersonalRegion") == 1 && world.TimesGranted("ReturnToEstate") == 1,
                  "the island asked for and the way there taken");
}

/// With no map voucher, the world map's offer of a risky island's map leads to the shop's character goods, where the
/// player buys a voucher.
void BuyAVoucherInTheShop(Player& player, Online::OnlineWorld& world) {
    player.Step("sent from the world map to the shop for a map voucher");
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return WorldMap().IsOpened(); });
    Node* purchase = nullptr;
    // The same button type also stands for the purchase of the map itself, so the caption is what
    // tells that the player is being sent for a voucher.
    player.WaitUntil("the offer to buy a map voucher", [&] {
        purchase = WorldMap().GetButtonTransform(WorldMapGroup::ButtonType::PurchaseMap);
        return purchase && purchase->Get<SelectableButton>()->GetText() == L10N::T::_("지도 열기 이용권 구입");
    });
    player.Wait(0.4);
    player.Look("map_voucher_offer");
    player.ClickAt(Player::CenterOf(*purchase));
    const auto& shop = *UIManager::FindScript<ShopGroup>();
    // The shop can be open before a category is set, so the category is tested before its key is
    // read.
    player.WaitUntil("the shop on its character goods", [&] {
        return shop.IsOpened() && shop.GetCurrentCategory() && shop.GetCurrentCategory()->Key == "character";
    });
    constexpr std::string_view Cards = "ShopGroup/Content/Main/Page/Commodities/list/List/View/";
    std::string voucher;
    player.WaitUntil("the map voucher among them", [&] {
        // The voucher may be on any of the first four cards; the search ends at the first match
        // and keeps that card's path for the click.
        for (int index = 0; index < 4 && voucher.empty(); ++index) {
            const std::string card = Concat(Cards, "Card_", std::to_string(index));
            // The title has to begin with the name: find gives 0 only for a match at the very
            // start, and npos for none.
            if (player.Find(card) && player.Read(Concat(card, "/Title")).find(L10N::T::_("지도 이용권")) == 0)
                voucher = card;
        }
        return !voucher.empty();
    });
    player.Expect(player.Read("ShopGroup/Content/Main/Page/Commodities").find(L10N::T::_("캐릭터 슬롯")) !=
                      std::string::npos,
                  "the character slot beside it");
    player.Wait(0.5);
    player.Look("map_voucher_in_shop");

    player.Step("buying the map voucher and taking it from the storage");
    player.Click(voucher);
    ShopSteps::ConfirmPurchase(player);
    player.WaitFor("ShopBoughtPopup/Footer/Confirm");
    player.Expect(world.TimesGranted("PurchaseCommodity") == 1, "the voucher bought");
    player.Wait(0.4);
    player.Look("map_voucher_bought");
    player.Click("ShopBoughtPopup/Footer/Confirm");
    constexpr std::string_view Storage = "ShopGroup/Content/Main/Page/Purchases/Rows";
    // The storage rows are looked for before they are read, as they show only after the bought
    // popup has been confirmed.
    player.WaitUntil("the voucher in the storage", [&] {
        return player.Find(Storage) && player.Read(Storage).find(L10N::T::_("지도 이용권")) != std::string::npos;
    });
    // Buying alone leaves the wallet as it was: the voucher goes into the storage and counts only
    // once it is taken from there. The check has to come before the button is tapped.
    player.Expect(WalletExtension::GetVoucherCount(InventorySystem::Wallet(), "open_map") == 0,
                  "no voucher held before it is taken");
    player.Look("map_voucher_stored");
    const auto buttons = player.Find(Storage)->GetAllInChildren<SelectableButton>();
    player.Expect(!buttons.empty(), "a button to take the voucher");
    player.ClickAt(Player::CenterOf(*buttons.front()->GetNode()));
    player.WaitUntil("the voucher held",
                     [] { return WalletExtension::GetVoucherCount(InventorySystem::Wallet(), "open_map") == 1; });
    // The storage says that it is empty, so the voucher was moved and not copied, and nothing else
    // was waiting there.
    player.WaitFor("ShopGroup/Content/Main/Page/Purchases/NoData");
    // One Escape closes the shop and leaves the world map open under it. The purchase journey goes
    // on from that map without opening it again.
    player.Press(KeyCode::Escape);
    player.WaitUntil("the shop closed, and the world map under it",
                     [&] { return !shop.IsOpened() && WorldMap().IsOpened(); });
}

/// On a risky island whose map is closed, the world map offers to buy it with a map voucher; the bought map reveals
/// itself and the offer goes.
JOURNEY(online_map_purchase) {
    Online::OnlineWorld world(Online::Fixture::Named("map_purchase"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // The island's map costs a voucher and the player starts with none, so this has to come first.
    BuyAVoucherInTheShop(player, world);

    player.Step("offered the island's map on the world map");
    Node* purchase = nullptr;
    // The button is looked up again, since taking the voucher changes the offer. Its solid style
    // marks the state in which the map itself can be bought.
    player.WaitUntil("the map's purchase with its voucher", [&] {
        purchase = WorldMap().GetButtonTransform(WorldMapGroup::ButtonType::PurchaseMap);
        return purchase && purchase->Get<SelectableButton>()->GetStyle() == PresetButton::Style::Solid;
    });
    // The voucher it takes is drawn by its own picture.
    player.Expect(purchase->Get<SelectableButton>()->GetText().find("[icon=icon_voucher_open_map]") !=
                      std::string::npos,
                  "the map voucher's picture on the button");
    // Unbought, the map still counts the points that the player found on this island out of all that it holds.
    player.WaitUntil("the points explored so far, two of four", [&] {
        return player.Read("WorldMapGroup/Buttons/Explored/Gauge").find("2/4") != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("map_purchase_offer");

    player.Step("buying the map");
    player.ClickAt(Player::CenterOf(*purchase));
    player.WaitFor("MessageBox/Box");
    player.Expect(player.Read("MessageBox").find("Ashfall") != std::string::npos, "the island's name in the question");
    player.Look("map_purchase_question");
    player.Click("MessageBox/Box/Content/Button");
    // The map opens with the explored points that the server answers the purchase with.
    player.WaitUntil("the map opened and the offer gone", [&] {
        // The first condition is the map system's own answer and the second what the screen
        // offers; the wait ends only when both agree.
        return !MapSystem::Instance()->CanPurchaseMap() &&
               WorldMap().GetButtonTransform(WorldMapGroup::ButtonType::PurchaseMap) == nullptr;
    });
    // Shown means an alpha above zero; a missing text counts as hidden. The same test is made
    // during the reveal and after it, with opposite answers expected.
    const auto coordinatesShown = [] {
        const Node* coordinates = MapContext::Instance()->GetNode()->Find("Container/Position/Text");
        return coordinates && coordinates->Get<UIWidget>()->GetAlpha() > 0;
    };
    // Checked as soon as the offer has gone, because this mode lasts only while the reveal plays.
    player.Expect(WorldMap().OpenMode() == WorldMapGroup::WorldOpenMode::MapDownloading && !coordinatesShown(),
                  "the reveal, over no coordinates under the player");
    player.Wait(0.5);
    player.Look("map_purchased");
    player.WaitUntil("the reveal played out, and the legend back",
                     [] { return WorldMap().OpenMode() == WorldMapGroup::WorldOpenMode::None; });
    player.WaitFor("WorldMapGroup/Legend");
    player.Expect(coordinatesShown(), "the coordinates under the player again");
}

/// A party member is marked on the map with its place in the party, wherever on the island it is.
JOURNEY(online_party_map) {
    Online::OnlineWorld world(Online::Fixture::Named("party_map"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("finding the party's member on the map");
    player.WaitUntil("the party", [] { return PartySystem::Instance()->MemberCount() == 3; });
    const MapPlayerIndicator* mira = nullptr;
    player.WaitUntil("Mira's marker, numbered", [&] {
        // The cast gives null both for a marker that is not there yet and for one of another
        // class, so either keeps the wait going.
        mira = dynamic_cast<const MapPlayerIndicator*>(
            MapIndicators::Instance()->GetIndicator("online-mira", Logic::Map::IndicatorType::Player));
        return mira && mira->PartyMember() && mira->GetNode()->Find("Number")->IsActiveSelf();
    });
    player.Expect(mira->StickToBoundary && !mira->CheckReveal, "a member shown at any distance, at the map's edge");
    const auto* dot = mira->GetNode()->Find("Sprite")->Get<UISprite>();
    player.Expect(dot->GetSpriteName() == "circle_32" && dot->GetColor() == PresetColor::UIBlack,
                  Concat("a member's dot a black disc under the number, not ", dot->GetSpriteName()));
    // Asked only after Mira's marker has appeared, so that the absence is not just that of markers
    // still to be made.
    player.Expect(MapIndicators::Instance()->GetIndicator("online-oskar", Logic::Map::IndicatorType::Player) == nullptr,
                  "no marker for a member who has not accepted");
    // The ring and the face take turns: the minimap shows the first and the world map the second,
    // and each side is checked for the one that must be hidden too.
    player.Expect(mira->GetNode()->Find("Border")->IsActiveSelf() && !mira->GetNode()->Find("Portrait")->IsActiveSelf(),
                  "on the minimap a member's dot is ringed, without a face");
    player.Look("party_minimap");
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return WorldMap().IsOpened(); });
    // The marker is asked for again rather than kept, so the check holds even if the world map
    // puts another in its place.
    player.WaitUntil("Mira's face on the world map", [&] {
        mira = dynamic_cast<const MapPlayerIndicator*>(
            MapIndicators::Instance()->GetIndicator("online-mira", Logic::Map::IndicatorType::Player));
        return mira && mira->GetNode()->Find("Portrait")->IsActiveSelf();
    });
    player.Expect(!mira->GetNode()->Find("Border")->IsActiveSelf(), "no ring round a face");
    player.Wait(0.4);
    player.Look("party_world_map");
    player.Click("WorldMapGroup/Close");
    player.WaitUntil("the world map closed", [] { return !WorldMap().IsOpened(); });
    // Read from the marker found on the world map, which therefore has to live on after the map
    // has closed.
    player.Expect(!mira->GetNode()->Find("Portrait")->IsActiveSelf(),
                  "back on the minimap, the face gives way to the dot");
}

} // namespace Tarvish::Testing
