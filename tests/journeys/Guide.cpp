// The play guide on a new saved world: K talks, the to-do column fills and empties, the hand and the marker lead, a
// quiz is answered, and after a restart the guide goes on where it stopped.
#include "net/messages/progression/Guide.h"
#include "actors/ai/NpcAI_KBike.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/ClientAnimalActor.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/naturals/NaturalObject.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "app/settings/ConfigInstance.h"
#include "core/json/Json.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/DialogueSteps.h"
#include "journeys/Fighters.h"
#include "journeys/GuideDogSteps.h"
#include "journeys/IslandClock.h"
#include "journeys/Journey.h"
#include "journeys/SavedWorlds.h"
#include "journeys/StructureSteps.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/client/ClientInteractionQuest.h"
#include "logic/interaction/client/ClientInteractionToDo.h"
#include "logic/interaction/client/ClientRemovableProp.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/map/MapSystem.h"
#include "logic/memos/MemoSystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/notices/WebEventSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/playguide/triggers/PlayerTrigger.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Options.h"
#include "net/messages/structures/Storage.h"
#include "offline/saves/WorldContext.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/display/ScreenAreaMask.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/GuideTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/BottomMenuWidget.h"
#include "ui/screens/hud/CommunicationButtonBase.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/screens/playguide/PointTargetWidget.h"
#include "ui/screens/playguide/ToDoDetailWidget.h"
#include "ui/screens/playguide/ToDoIconNode.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/screens/timeline/TimelineLogGroup.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/environment/NightLight.h"
#include "world/terrain/GlobalLandmarks.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace Tarvish::Testing {
namespace {

using Logic::PlayGuide::PlayGuideSystem;
using Logic::PlayGuide::ToDoListSystem;

/// How near the hand's point must come to what it points at.
constexpr float HandReach = 10;
/// How far a word stands from the hand at the least, in pixels: a tip that nearly touches a letter hides its edge.
constexpr float WordClearance = 8;
/// How long a player waits for an animal to wander away from what they mean to touch.
constexpr double AnimalPatience = 8;

const Road::Castaway SavedWorld{.Name = "Robin", .Island = 1, .KeepGuide = true};

void MakeNewSavedWorld() {
    SavedWorlds::MakeNew("pe10gr_1", SavedWorld.Name);
}

std::string CurrentEvent() {
    return PlayGuideSystem::Instance()->GetCurrentEvent()->Name;
}

void WaitForEvent(Player& player, std::string_view name) {
    const auto reached = [name] { return CurrentEvent() == name; };
    constexpr double Look = 0.25;
    for (double waited = 0; waited < Player::Patience && !reached(); waited += Look) player.Wait(Look);
    player.Expect(reached(), Concat("the guide's event ", name, ", not ", CurrentEvent()));
}

/// Early morning: the journey is played out long before the evening that the second chapter waits for.
constexpr double MorningHour = 7;

/// Waits for an event of the second chapter. The island's clock moves the saved-world flow on by itself, and on a
/// slow machine evening may come first: then K's word on resting is heard out, and the event asked for, which waits
/// its turn behind what K is saying, comes after it.
void WaitForEventBesideTheDay(Player& player, std::string_view name) {
    const auto reached = [name] { return CurrentEvent() == name; };
    constexpr double Look = 0.25;
    for (double waited = 0; waited < Player::Patience && !reached(); waited += Look) {
        if (CurrentEvent() == "offline_rest" && player.Find("Talk/Box/Text")) HearOut(player);
        player.Wait(Look);
    }
    player.Expect(reached(), Concat("the guide's event ", name, ", not ", CurrentEvent()));
}

bool IsUpright() {
    return Screen::Height() > Screen::Width();
}

void ExpectHandBesideMenuButtonUpright(Player& player);

/// The hand points down at the menu button from above, and covers neither what stands beside it nor its key's name;
/// upright, where the chat and the emoticons stand over the button, it points from beside it.
void ExpectHandOverMenuButton(Player& player) {
    if (IsUpright()) return ExpectHandBesideMenuButtonUpright(player);
    const auto top = [&] { return Player::PointOn(*player.Find("MenuButton"), Vector2(0.5f, 1)); };
    player.WaitUntil("the hand to point down at the menu button", [&] {
        const Node* hand = player.Find("Pointer/Hand");
        if (!hand || !player.Find("MenuButton")) return false;
        const Vector2 at = Player::CenterOf(*hand);
        return std::abs(at.x - top().x) <= HandReach && at.y >= top().y - HandReach && at.y <= top().y + 40;
    });
    const Node* finger = player.Find("Pointer/Hand/Finger");
    player.Expect(finger, "the hand's finger");
    const Vector2 one = Player::PointOn(*finger, Vector2(0.2f)), other = Player::PointOn(*finger, Vector2(0.8f));
    const Rect hand = Rect::FromCorners(glm::min(one, other), glm::max(one, other));
    // Beside the button, in the corner, stand the emoticons and the actions: the hand stays above them all.
    player.Expect(hand.Y >= top().y - 4,
                  Concat("the hand above the menu button's row, its foot at ", hand.Y, " under the top at ", top().y));
    for (const UILabel* word : player.Find("MenuButton")->GetAllInChildren<UILabel>()) {
        const Vector2 middle = Player::CenterOf(*word->GetNode()), half = word->PrintedSize() / 2.0f;
        player.Expect(word->GetText().empty() || !hand.Overlaps(Rect::FromCorners(middle - half, middle + half)),
                      Concat("the menu button's \"", word->GetText(), "\" left uncovered by the hand"));
    }
}

/// The hand points down at the top of a button and leaves its word uncovered.
void ExpectHandOverButton(Player& player, std::string_view what, const std::function<Node*()>& find) {
    player.WaitUntil(Concat("the hand to point down at ", what), [&] {
        const Node* hand = player.Find("Pointer/Hand");
        const Node* aim = find();
        return hand && hand->IsActive() && aim &&
               glm::distance(Player::CenterOf(*hand), Player::PointOn(*aim, Vector2(0.5f, 1))) <= HandReach;
    });
    const Node* finger = player.Find("Pointer/Hand/Finger");
    const auto* word = find()->GetInChildren<UILabel>();
    player.Expect(finger && word, "the hand and the button's word");
    const Vector2 one = Player::PointOn(*finger, Vector2(0.2f)), other = Player::PointOn(*finger, Vector2(0.8f));
    const Rect hand = Rect::FromCorners(glm::min(one, other), glm::max(one, other));
    const Vector2 middle = Player::CenterOf(*word->GetNode()), half = word->PrintedSize() / 2.0f;
    player.Expect(!hand.Overlaps(Rect::FromCorners(middle - half, middle + half)),
                  Concat("the word of ", what, " to be left uncovered by the hand"));
}

/// The box that the hand covers on the screen: its picture in the sprite, from the thumb to the knuckles and from the
/// wrist to the finger's tip.
Rect HandCover(Player& player) {
    const Node* finger = player.Find("Pointer/Hand/Finger");
    player.Expect(finger, "the hand's finger");
    if (!finger) return {};
    const Vector2 one = Player::PointOn(*finger, {0.18f, 0.03f}), other = Player::PointOn(*finger, {0.93f, 0.97f});
    return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

/// With the chat opened over the corner, the hand that points at the menu button leaves the chat's field uncovered to
/// its corners, where the player types; the chat put away again, it still points at the button.
void ExpectHandClearOfChatField(Player& player) {
    player.Step("the hand leaves the field of the chat opened over it uncovered");
    Road::OpenChat(player);
    player.Wait(1);
    const auto* chat = UIManager::FindScript<ChattingGroupBase>();
    const UIInput* field = chat ? chat->GetNode()->GetInChildren<UIInput>() : nullptr;
    player.Expect(field && field->GetNode()->IsActive(), "the chat's field");
    const Node* hand = player.Find("Pointer/Hand");
    if (field && hand && hand->IsActive()) {
        const Rect cover = HandCover(player);
        const Vector2 one = Player::PointOn(*field->GetNode(), Vector2(0)),
                      other = Player::PointOn(*field->GetNode(), Vector2(1));
        const Rect box = Rect::FromCorners(glm::min(one, other) + 1.0f, glm::max(one, other) - 1.0f);
        player.Expect(!cover.Overlaps(box),
                      Concat("the chat's field from ", box.X, ", ", box.Y, " left uncovered by the hand from ", cover.X,
                             ", ", cover.Y, " to ", cover.X + cover.Width, ", ", cover.Y + cover.Height));
    }
    player.Look("hand_beside_chat");
    player.Press(KeyCode::Escape);
    player.Wait(0.5);
    ExpectHandOverMenuButton(player);
}

/// The hand points at a control, at it or at its edge, and leaves every word of the control's screen to be read:
/// its own and those of its neighbours, and the controls beside it.
void ExpectHandClearOfWords(Player& player, std::string_view what, const std::function<Node*()>& find) {
    const auto box = [&](const Node& node) {
        const Vector2 one = Player::PointOn(node, Vector2(0)), other = Player::PointOn(node, Vector2(1));
        return Rect::FromCorners(glm::min(one, other) - HandReach, glm::max(one, other) + HandReach);
    };
    player.WaitUntil(Concat("the hand to point at ", what), [&] {
        const Node* hand = player.Find("Pointer/Hand");
        const Node* aim = find();
        return hand && hand->IsActive() && aim && box(*aim).Contains(Player::CenterOf(*hand));
    });
    // The finger beats, growing to its full size and shrinking again: it is judged at its largest, where it covers
    // most.
    player.WaitUntil(Concat("the hand at its largest at ", what), [&] {
        const Node* finger = player.Find("Pointer/Hand/Finger");
        return finger && finger->LocalScale().x >= 0.99f;
    });
    // A pixel is given for rounding between the interface's units and the screen's pixels.
    const Rect cover = HandCover(player);
    const Rect hand{cover.X + 1, cover.Y + 1, cover.Width - 2, cover.Height - 2};
    const auto* panel = find()->GetInParents<UIPanel>();
    player.Expect(panel, Concat("the screen of ", what));
    if (!panel) return;
    for (const UILabel* word : panel->GetNode()->GetAllInChildren<UILabel>()) {
        if (word->GetText().empty() || word->CalculateFinalAlpha() <= 0) continue;
        // A label's box may be wider than its words, which stand at its left, middle or right.
        const float along = word->GetAlignment() == UILabel::Alignment::Left     ? 0
                            : word->GetAlignment() == UILabel::Alignment::Center ? 0.5f
                            : word->GetAlignment() == UILabel::Alignment::Right  ? 1
                                                                                 : word->PivotOffset().x;
        const Vector2 half = word->PrintedSize() / 2.0f;
        const float left = Player::PointOn(*word->GetNode(), Vector2(0)).x,
                    right = Player::PointOn(*word->GetNode(), Vector2(1)).x;
        const Vector2 middle(glm::mix(left + half.x, right - half.x, along), Player::CenterOf(*word->GetNode()).y);
        const Vector2 clear = half + Vector2(WordClearance, 0);
        player.Expect(!hand.Overlaps(Rect::FromCorners(middle - clear, middle + clear)),
                      Concat("\"", word->GetText(), "\" left uncovered by the hand at ", what));
    }
    // Nor does it lie over a control beside it, but for its rim: an icon is read as a word is.
    Node* aim = find();
    for (const Selectable* control : panel->GetNode()->GetAllInChildren<Selectable>()) {
        Node* other = control->GetNode();
        if (other->IsUnder(aim) || aim->IsUnder(other) || !other->Get<UIWidget>()) continue;
        // One that holds it, as a folding header does its rows, is not beside it.
        const Vector2 low = Player::PointOn(*other, Vector2(0)), high = Player::PointOn(*other, Vector2(1));
        if (Rect::FromCorners(glm::min(low, high), glm::max(low, high)).Contains(Player::CenterOf(*aim))) continue;
        const Vector2 one = Player::PointOn(*other, Vector2(0.1f)), two = Player::PointOn(*other, Vector2(0.9f));
        player.Expect(!hand.Overlaps(Rect::FromCorners(glm::min(one, two), glm::max(one, two))),
                      Concat(other->Path(), " beside ", what, " left uncovered by the hand"));
    }
}

/// The hand points at a menu entry, up at its lower edge where the entry under it leaves room, and leaves its word and
/// the entries beside it, their icons too, uncovered.
void ExpectHandUnderEntry(Player& player, std::string_view entry) {
    ExpectHandClearOfWords(player, entry, [&player, entry] { return player.Find(entry); });
}

int ShownMetres(Player& player) {
    const std::string text = player.Read("Distance/Text");
    return Strings::TryInt(Strings::Trim(Strings::RemoveFromEnd(text, " m"))).value_or(-1);
}

/// One leg towards the guide's marker, as a player would steer by it.
void WalkToward(Player& player, Vector2 onScreen, double seconds) {
    const Vector2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    const Vector2 way = onScreen - centre;
    if (player.IsMobile()) {
        const Vector2 stick{Screen::Width() * 0.2f, Screen::Height() * 0.32f};
        player.Drag(stick, stick + glm::normalize(way) * 80.0f, seconds);
    } else if (std::abs(way.x) > std::abs(way.y)) {
        player.Hold(way.x > 0 ? KeyCode::D : KeyCode::A, seconds);
    } else {
        player.Hold(way.y > 0 ? KeyCode::W : KeyCode::S, seconds);
    }
}

void WalkToMarker(Player& player, double seconds) {
    if (const Node* marker = player.Find("Portrait/Rim")) WalkToward(player, Player::CenterOf(*marker), seconds);
}

void Walk(Player& player, KeyCode key, double seconds) {
    if (player.IsMobile()) {
        const Vector2 stick{Screen::Width() * 0.2f, Screen::Height() * 0.32f};
        const Vector2 push = key == KeyCode::S ? Vector2(0, -80) : Vector2(0, 80);
        player.Drag(stick, stick + push, seconds);
    } else {
        player.Hold(key, seconds);
    }
}

/// As a player at the keyboard lands: any key lifts the curtain. On the phone a tap does, as everywhere.
void StepAshoreByKey(Player& player) {
    if (player.IsMobile()) return Road::StepAshore(player);
    player.Step("arriving on the island, stepping ashore by a key");
    player.WaitUntil("the land", [] { return TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady(); }, 90);
    player.Wait(3);
    player.WaitFor("LoadingCurtainGroup");
    player.Press(KeyCode::Space);
    player.WaitUntilGone("LoadingCurtainGroup");
    player.Wait(0.5);
}

void FirstSteps(Player& player) {
    player.Step("hearing K on the shore");
    player.WaitFor(Player::Label("1장. 파도가 남긴 것"));
    player.Look("chapter_card");
    player.WaitFor("Talk/Box/Text");
    // A press while the line is typing hurries it, and does not move on.
    player.Wait(0.3);
    const std::string first = player.Read("Talk/Box/Text");
    const std::string welcome = L10N::T::_("정신이 드나? 파도에 떠밀려 이 섬에 닿은 모양이군.");
    // The line is read with its speaker's name before it, and may still be typing.
    const std::size_t named = first.find(": ");
    const std::string words = named == std::string::npos ? first : first.substr(named + 2);
    player.Expect(!words.empty() && welcome.starts_with(words),
                  Concat("K's first line, not skipped by the key that lifted the curtain: ", first));
    PressOnDialogue(player);
    player.Wait(0.2);
    player.Expect(player.Find("Talk/Box/Text") && player.Read("Talk/Box/Text").size() >= first.size(),
                  "a press while the line types to keep the line");
    player.Look("dialogue");
    // On the phone the talk's band lies over the HUD's bottom buttons and the strip along the bottom edge: they make
    // way for its words and portrait. The strip's clock showed faintly through the band's fade.
    const std::array<std::string_view, 4> underTheTalk = {"MenuListGroup/MenuButton", "BottomLeftMenuGroup/Chat",
                                                          "PlayerHudGroup/Status/Time/Label",
                                                          "PlayerHudGroup/Exp/Label"};
    if (player.IsMobile())
        for (const std::string_view control : underTheTalk)
            player.Expect(!player.Find(control), Concat(control, " out of the talk's way"));
    const Vector3 listening = PlayerBehavior::LocalPlayer()->CurrentPosition();
    if (!player.IsMobile()) {
        // A click on the talk's panel moves it on as Space does, and walks nowhere behind it.
        player.ClickAt(Player::CenterOf(player.WaitFor("DialogueGroup/Main/Bottom")));
        player.Wait(1);
        player.Expect(glm::distance(listening, PlayerBehavior::LocalPlayer()->CurrentPosition()) < 0.1f,
                      "a click on the talk's panel walking nowhere");
    } else {
        // A tap on the world above the band is a tap on the talk: it moves the line on, and walks nowhere.
        player.Wait(TypedOut);
        const std::string typed = player.Read("Talk/Box/Text");
        const Vector2 world{Screen::Width() * 0.5f, Screen::Height() * 0.62f};
        player.Expect(!EventCamera::Raycast(world), "no widget over the world above the talk");
        player.ClickAt(world);
        player.Wait(1);
        player.Look("talk_tapped_through_the_world");
        player.Expect(!player.Find("Talk/Box/Text") || player.Read("Talk/Box/Text") != typed,
                      "a tap on the world to move the talk on");
        player.Expect(glm::distance(listening, PlayerBehavior::LocalPlayer()->CurrentPosition()) < 0.1f,
                      "a tap on the world above the talk walking nowhere");
    }
    HearOut(player);
    // The taps that move the talk on and end it are spent on it: none walks the player off where K spoke.
    player.Wait(1);
    player.Expect(glm::distance(listening, PlayerBehavior::LocalPlayer()->CurrentPosition()) < 0.1f,
                  "the player still where K spoke after the taps on the talk");
    if (player.IsMobile()) player.Expect(EventCamera::IsPressTaken(0), "the tap that ended the talk spent on it");
    if (player.IsMobile())
        for (const std::string_view control : underTheTalk) player.WaitFor(control);

    player.Step("walking, as the first card asks");
    player.WaitFor(Player::Label("몸을 움직여 보자"));
    player.Look("first_card");
    player.Step("folding the column away and back");
    // On the phone the column stands at the screen's right edge, and the minimap beside it moves out of its way.
    const auto minimapLeft = [&] { return Player::PointOn(player.WaitFor("MinimapGroup/Frame"), Vector2(0)).x; };
    const Node& strip = player.WaitFor("ToDoListGroup/Column");
    const float stripLeft = Player::PointOn(strip, Vector2(0)).x, stripRight = Player::PointOn(strip, Vector2(1)).x;
    const float besideColumn = minimapLeft();
    if (player.IsMobile()) {
        player.Expect(std::abs(stripRight - static_cast<float>(Screen::Width())) < 1,
                      Concat("the column flush with the screen's right edge, not ending at ", stripRight));
        player.Expect(Player::PointOn(player.WaitFor("MinimapGroup/Frame"), Vector2(1)).x <= stripLeft,
                      "the minimap clear of the column");
    }
    player.Click("ToDoListGroup/Column/Fold");
    player.WaitUntilGone(Player::Label("몸을 움직여 보자"));
    player.Wait(0.5);
    if (player.IsMobile()) {
        player.Expect(std::abs(minimapLeft() - besideColumn - (stripRight - stripLeft)) < 1,
                      Concat("the minimap back in the corner by the column's width, not moved by ",
                             minimapLeft() - besideColumn));
        player.Expect(Player::PointOn(player.WaitFor("ToDoListGroup/Tab"), Vector2(1)).x >
                          static_cast<float>(Screen::Width()) - 1,
                      "the tab that brings the column back at the right edge");
    }
    player.Look("column_folded");
    player.Click("ToDoListGroup/Tab");
    player.WaitFor(Player::Label("몸을 움직여 보자"));
    player.WaitUntilGone("ToDoListGroup/Tab");
    player.Wait(0.5);
    player.Expect(std::abs(minimapLeft() - besideColumn) < 1, "the minimap beside the column again");
    if (!player.IsMobile()) {
        player.Step("the game menu over the column");
        // The menu's panel stands where the column's card does: the card steps aside while it is open.
        player.Press(KeyCode::Tab);
        player.WaitFor("MenuListGroup/Landscape/Heading");
        player.WaitUntilGone(Player::Label("몸을 움직여 보자"));
        player.Look("menu_over_column");
        player.Press(KeyCode::Tab);
        player.WaitUntilGone("MenuListGroup/Landscape/Heading");
        player.WaitFor(Player::Label("몸을 움직여 보자"));
    }
    // A click on the card's margin, under its to-do, lands on the card: it walks no one.
    const Vector3 before = PlayerBehavior::LocalPlayer()->CurrentPosition();
    player.ClickAt(Player::PointOn(player.WaitFor("ToDoListGroup/Column/Detail"), Vector2(0.5f, 0.04f)));
    player.Wait(1);
    player.Expect(glm::distance(before, PlayerBehavior::LocalPlayer()->CurrentPosition()) < 0.1f,
                  "a click on the card's margin walking nowhere");
    Walk(player, KeyCode::W, 4);
    WaitForEvent(player, "offline_bag");
    player.WaitUntilGone(Player::Label("몸을 움직여 보자"));
}

void OpenTheBag(Player& player) {
    player.Step("opening the bag where the hand points");
    HearOut(player);
    ExpectHandOverMenuButton(player);
    player.Look("hand_on_menu");
    player.Click("MenuButton");
    ExpectHandUnderEntry(player, "Inventory");
    player.Look("hand_on_bag");
    player.Click("Inventory");
    WaitForEvent(player, "offline_shore");
    player.Press(KeyCode::Escape);
    player.Wait(1);
}

/// An off-screen marker stands on the border of what the HUD leaves free: never on the minimap, the status block, the
/// to-dos and their card or the buttons in the corners, whichever way its target lies.
void ExpectMarkersClearOfTheHud(Player& player) {
    const Node* root = UIManager::GetUIRoot()->GetNode();
    std::vector<Box2> panels;
    for (const ScreenAreaMask* mask : Scene::FindAll<ScreenAreaMask>()) {
        // The panels that come and go with what the player does leave the border be.
        if (mask->ShapesBorder() && mask->Widget() && mask->Widget()->IsVisible())
            panels.push_back(mask->Widget()->BoxIn(root));
    }
    player.Expect(panels.size() >= 4, Concat("the minimap, the status block and the corner buttons to mark what they "
                                             "cover, not ",
                                             panels.size(), " panels"));
    // The round marker, not only its middle.
    const Node* distance = player.Find("Distance");
    const Node* portrait = distance && distance->Parent() ? distance->Parent()->Find("Portrait") : nullptr;
    const auto* round = portrait ? portrait->Get<UIWidget>() : nullptr;
    const float radius = round ? round->Width() / 2.0f - 2 : 0;
    player.Expect(radius > 0, "the markers' template");
    for (int angle = 0; angle < 360; angle += 2) {
        const std::optional<Vector2> edge = PointTargetWidget::EdgePoint(static_cast<float>(angle));
        const auto under = [&](const Box2& panel) {
            return glm::distance(glm::clamp(*edge, panel.Min, panel.Max), *edge) < radius;
        };
        const auto panel = edge ? std::ranges::find_if(panels, under) : panels.end();
        const bool onAPanel = !edge || panel != panels.end();
        player.Expect(!onAPanel,
                      Concat("a marker towards ", angle, " degrees to stand clear of the HUD",
                             edge && panel != panels.end()
                                 ? Concat(", not at ", edge->x, ",", edge->y, " on the panel from ", panel->Min.x, ",",
                                          panel->Min.y, " to ", panel->Max.x, ",", panel->Max.y)
                                 : ""));
        if (onAPanel) return;
    }
}

void WalkToTheShore(Player& player) {
    player.Step("following the marker to the shore");
    HearOut(player);
    MeetTheGuideDog(player);
    player.WaitFor("Distance/Text");
    const int before = ShownMetres(player);
    player.Look("marker");
    ExpectMarkersClearOfTheHud(player);
    WalkToMarker(player, 1);
    const int after = ShownMetres(player);
    player.Expect(before > 0 && after >= 0 && after < before,
                  Concat("the metres to fall as the player walks to the shore, not ", before, " then ", after));
    for (int leg = 0; leg < 12 && CurrentEvent() == "offline_shore"; ++leg) {
        WalkToMarker(player, 0.5);
        player.Wait(0.3);
    }
    WaitForEvent(player, "offline_night_quiz");
}

/// Most of what lies under the middle of a label of centred words is dark, so that light words read on it wherever
/// the player stands.
void ExpectOnDark(Player& player, const Image& shot, const Node& widget) {
    const auto corners = widget.Get<UIWidget>()->WorldCorners();
    const Camera& camera = *Camera::ForLayer(widget.Layer);
    glm::ivec2 low = glm::max(glm::ivec2(camera.WorldToScreen(corners[0])), {0, 0});
    glm::ivec2 high = glm::min(glm::ivec2(camera.WorldToScreen(corners[2])), {shot.Width(), shot.Height()});
    const int fifth = (high.x - low.x) / 5;
    low.x += 2 * fifth;
    high.x -= 2 * fifth;
    std::vector<float> lightness;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Color pixel = shot.Pixel(x, y);
            lightness.push_back(0.2126f * pixel.r + 0.7152f * pixel.g + 0.0722f * pixel.b);
        }
    }
    player.Expect(!lightness.empty(), Concat(widget.Name, " on the screen"));
    if (lightness.empty()) return;
    // The median: the letters themselves are the fewer pixels.
    std::ranges::nth_element(lightness, lightness.begin() + std::ssize(lightness) / 2);
    const float under = lightness[lightness.size() / 2];
    player.Expect(under < 0.35f, Concat(widget.Name, "'s words on a lightness of ", under, ", not on the dark"));
}

void AnswerTheQuiz(Player& player) {
    player.Step("answering the quiz wrongly, then rightly");
    const std::string wrong = Player::Label("바다로 헤엄쳐 나간다");
    for (int line = 0; line < 4 && !player.Find(Concat("Choices/", wrong)); ++line) {
        player.Wait(TypedOut);
        if (!player.Find(Concat("Choices/", wrong))) PressOnDialogue(player);
    }
    player.WaitFor(Concat("Choices/", wrong));
    const Image quiz = player.Look("quiz");
    ExpectOnDark(player, quiz, player.WaitFor("DialogueGroup/Main/System"));
    if (!player.IsMobile()) {
        // The question stands in the talk's panel over the answers, on the panel's dark rather than on the shore.
        const Node& question = player.WaitFor("DialogueGroup/Main/System");
        const Node& panel = player.WaitFor("DialogueGroup/Main");
        const float above = Player::PointOn(question, {0, 1}).y - Player::PointOn(panel, {0, 1}).y;
        player.Expect(above <= 0 && Player::PointOn(question, {0, 0}).y >= Player::PointOn(panel, {0, 0}).y,
                      Concat("the quiz's question inside the talk's panel, not ", above, " above it"));
    }
    player.Click(Concat("Choices/", wrong));
    // The reply asks again, as a quiz: the box takes no press now.
    player.Wait(TypedOut);
    player.WaitFor(Concat("Choices/", Player::Label("쉴 곳을 찾아 쉰다")));
    const Node* tried = player.Find(Concat("Choices/", wrong));
    const auto* button = tried ? tried->GetInParents<Selectable>() : nullptr;
    if (!button && tried) button = tried->Get<Selectable>();
    player.Expect(button && button->IsDisabled(), "the wrong choice to be disabled when the quiz asks again");
    player.Look("quiz_again");
    const std::string chosen = L10N::T::_("바다로 헤엄쳐 나간다");
    const auto& chats = SocialSystem::Instance()->ChattingList();
    player.Expect(
        std::ranges::any_of(chats, [&](const auto& chat) { return Strings::Contains(chat->FindText(), chosen); }),
        "the choice to go into the chat");
    player.Click(Concat("Choices/", Player::Label("쉴 곳을 찾아 쉰다")));
    HearOut(player);
}

/// Natural objects of as many kinds as there are near the tile, the nearest of each kind, nearest first.
Vector2 OnScreen(const Node* thing) {
    return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(thing)));
}

/// Whether one of the island's wandering animals stands by that spot of the screen: a tap there is a tap on the
/// animal, and the game says that only an online server tames or hunts it, not what grows behind.
bool AnimalBy(Vector2 at) {
    const float clearance = 2 * InteractionGroup::WildAnimalReach * UIRoot::PixelDensity();
    for (const ClientAnimalActor* actor : Scene::FindAll<ClientAnimalActor>())
        if (glm::distance(OnScreen(actor->GetNode()), at) < clearance) return true;
    return false;
}

/// Whether a player could touch the thing now: on the screen, with nothing of the interface or an animal before it.
bool Touchable(const Node* thing) {
    const Vector2 at = OnScreen(thing);
    const Vector2 screen(Screen::Width(), Screen::Height());
    return glm::all(glm::greaterThan(at, Vector2(0))) && glm::all(glm::lessThan(at, screen)) &&
           !EventCamera::Raycast(at) && !AnimalBy(at);
}

/// Natural objects of distinct kinds about a tile, nearest first; of each kind one that can be touched now if there is
/// one, and the kinds that have none go last.
std::vector<Node*> NaturalsOfDistinctKinds(Point2 around, int reach = 6) {
    std::vector<Node*> nodes, untouchable;
    std::set<int> kinds;
    for (const bool touchable : {true, false}) {
        for (int ring = 1; ring <= reach; ++ring) {
            for (int dy = -ring; dy <= ring; ++dy) {
                for (int dx = -ring; dx <= ring; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                    const TileObject* tile = TerrainBase::Instance()->GetTileObject(around + Point2(dx, dy));
                    const NaturalObject* natural = tile ? tile->NaturalObject.Get() : nullptr;
                    if (!natural || !natural->GetNode()->IsActive() || Touchable(natural->GetNode()) != touchable ||
                        !kinds.insert(natural->EntityType).second)
                        continue;
                    nodes.push_back(natural->GetNode());
                }
            }
        }
    }
    return nodes;
}

/// A tap on the thing where it shows, as a player would touch it.
void Touch(Player& player, Node* thing) {
    Road::CloseMenu(player);
    // A player waits for an animal passing before it to move on.
    for (double waited = 0; waited < AnimalPatience && AnimalBy(OnScreen(thing)); waited += 0.25) player.Wait(0.25);
    // Where it is drawn, near its middle: a click where nothing of it is drawn passes through it.
    const Vector2 onScreen = Ring::PointOn(player, *thing, OnScreen(thing));
    const Node* over = EventCamera::Raycast(onScreen);
    player.Expect(over == nullptr,
                  Concat("nothing of the interface over what is touched, not ", over ? over->Path() : ""));
    if (!player.IsMobile()) {
        player.Point(onScreen, false);
        player.Wait(0.2);
        // Nor when the press comes: the interface may have moved in the meantime.
        over = EventCamera::Raycast(onScreen);
        player.Expect(over == nullptr,
                      Concat("nothing of the interface come over what is pointed at, not ", over ? over->Path() : ""));
    }
    player.ClickAt(onScreen);
    player.Wait(2.5);
}

/// The entry of the interaction ring for that action, while the ring shows it.
const Node* RingEntry(InteractionData::Interaction code) {
    for (const auto& menu : UIManager::FindScript<InteractionGroup>()->InteractionMenu()->Menus)
        if (menu && menu->Valid && menu->GetNode()->IsActive() && menu->Data.Action == code) return menu->GetNode();
    return nullptr;
}

/// The column's card stands beside the icon of what it shows, its top level with the icon's, whichever icon that is:
/// here K's day waits for the evening in the column's first place, and the touching card has the second.
void ExpectCardBesideItsIcon(Player& player) {
    const auto cards = Scene::FindAll<ToDoDetailWidget>();
    player.Expect(cards.size() == 1, "one to-do card");
    const ToDoDetailWidget* card = cards.front();
    const auto icons = Scene::FindAll<ToDoIconNode>();
    const auto own = std::ranges::find_if(icons, [&](const ToDoIconNode* icon) {
        return icon->GetNode()->IsActive() && icon->Collection() == card->Collection();
    });
    player.Expect(card->Collection() && own != icons.end(), "the card's own icon in the column");
    player.Expect(std::ranges::count_if(icons, [](const ToDoIconNode* icon) { return icon->GetNode()->IsActive(); }) ==
                      ToDoListSystem::Instance()->CollectionCount(),
                  "an icon for each card the column holds, none left behind");
    const float cardTop = Player::PointOn(*card->GetNode(), Vector2(0.5f, 1)).y;
    const float iconTop = Player::PointOn(*(*own)->GetNode(), Vector2(0.5f, 1)).y;
    player.Expect(std::abs(cardTop - iconTop) < 1,
                  Concat("the card level with its icon, not ", cardTop - iconTop, " off"));
}

/// K speaks of the clock, and then the guide points at it: for a moment nothing puts the guide away, and then a tap
/// does, or on the PC the key that it names.
void SeeTheClock(Player& player) {
    player.Step("the clock that K speaks of, pointed out");
    HearOut(player);
    const auto guide = []() -> GuideTooltip* {
        PopupGroup* popups = UIManager::Popup();
        auto* found = popups ? popups->FindTooltip<GuideTooltip>() : nullptr;
        return found && found->IsVisible() ? found : nullptr;
    };
    player.WaitUntil("the guide at the clock", [&] { return guide() != nullptr; }, 10);
    player.Expect(CurrentEvent() == "offline_clock", Concat("the clock's event, not ", CurrentEvent()));
    const Node& title = player.WaitFor(Player::Label("시계"));
    player.Expect(title.IsUnder(guide()->GetNode()), "the guide's title to name the clock");
    const Node& clock = player.WaitFor("DayClockGroup/Clock");
    const Node& arrow = *guide()->GetNode()->Find("Arrow");
    // The arrow stands under the clock, between it and the middle of the screen, and at most its length beside it.
    const Vector2 middle(Screen::Width() / 2.f, Screen::Height() / 2.f);
    const Vector2 tip = Player::CenterOf(arrow), dial = Player::CenterOf(clock);
    const float reach = Player::PointOn(arrow, Vector2(1)).x - Player::PointOn(arrow, Vector2(0)).x;
    player.Expect(std::abs(tip.y - middle.y) < std::abs(dial.y - middle.y) &&
                      tip.x < Player::PointOn(clock, Vector2(1)).x &&
                      tip.x > Player::PointOn(clock, Vector2(0)).x - reach,
                  "the guide's arrow just under the clock");
    player.Look("clock_guide");

    // A tap at once, or the PC's key, is spent on nothing.
    const auto dismiss = [&] {
        if (player.IsMobile())
            player.ClickAt(middle);
        else
            player.Press(KeyCode::Space);
    };
    dismiss();
    player.Wait(0.3);
    player.Expect(guide() != nullptr, "the guide to stay while it is new");
    player.Wait(GuideTooltip::SpotlightGuideUnskippableTime);
    if (!player.IsMobile()) player.WaitFor(Player::Label("다음"));
    dismiss();
    player.WaitUntil("the guide to go", [&] { return guide() == nullptr; }, 3);
    player.WaitUntil("the day's event again", [] { return CurrentEvent() == "offline_day"; }, 5);
    player.Expect(std::ranges::count(PlayGuideSystem::Instance()->CompletedEvents(), "offline_clock") == 1,
                  "the clock's event to be done once");
}

void LookAround(Player& player) {
    player.Step("touching what grows on the island, as K asks");
    const auto things = NaturalsOfDistinctKinds(PlayerBehavior::LocalPlayer()->CurrentTile());
    player.Expect(things.size() >= 3, Concat("three kinds of natural object near the shore, not ", things.size()));
    Touch(player, things[0]);
    WaitForEventBesideTheDay(player, "offline_touch");
    HearOut(player);
    // The PC's card asks for clicks, the phone's for taps.
    const std::string card = Player::Label(player.IsMobile() ? "서로 다른 것 두 가지를 눌러 보세요"
                                                             : "서로 다른 것 두 가지를 클릭해 보세요");
    player.WaitFor(card);
    // The hand points at the nearest thing to touch, in the world.
    player.WaitFor("Pointer/Hand");
    player.Look("touch_card");
    ExpectCardBesideItsIcon(player);
    const auto touched = [] {
        const auto* item = ToDoListSystem::Instance()->FindToDo("offline_touch.touch_two");
        return item ? item->CurrentProgress + (item->IsCompleted ? 1 : 0) : 2;
    };
    // A tap while the ring of the last touch is up folds the ring away first.
    for (int attempt = 0; attempt < 6 && touched() < 2; ++attempt) {
        auto near = NaturalsOfDistinctKinds(PlayerBehavior::LocalPlayer()->CurrentTile());
        std::erase_if(near, [](const Node* thing) { return !Touchable(thing); });
        if (near.empty()) break;
        Touch(player, near[(touched() + attempt) % near.size()]);
    }
    player.WaitUntil("the touching card to be done", [] { return CurrentEvent() != "offline_touch"; }, 20);
    player.WaitUntilGone(card, 10);
}

void ReadTheMemo(Player& player) {
    player.Step("opening the encyclopedia, where K leaves a memo");
    Road::ChooseFromMenu(player, "Encyclopedia");
    WaitForEventBesideTheDay(player, "offline_memo");
    HearOut(player);
    player.Expect(MemoSystem::Instance()->IsCollected(Yaml::MemoType::Survival, 3), "K's memo to be found");
    player.Wait(0.5);
    // The encyclopedia opened on the story's notes; it turns to the survival notes, where K's went in.
    player.Expect(
        player.Read("EncyclopediaGroup/Content/Memos/Grid").find("#3") != std::string::npos &&
            player.Read("EncyclopediaGroup/Content/Memos/Grid").find(L10N::T::GetName(Yaml::MemoType::Survival)) !=
                std::string::npos,
        "K's memo in the list shown");
    player.Look("memo");
    player.Press(KeyCode::Escape);
    player.Wait(1);
}

void GreetWithAnEmoticon(Player& player) {
    player.Step("greeting with an emoticon where the hand points");
    Road::CloseMenu(player);
    // The chat's card, after the first night, begins the greeting: the journey does not wait for the night.
    PlayGuideSystem::Instance()->BeginFlow("greet_flow", true);
    WaitForEventBesideTheDay(player, "offline_greet");
    HearOut(player);
    const auto row = [] { return &UIManager::FindScript<BottomLeftMenuGroupBase>()->BottomMenuWidget(); };
    const auto button = [&]() -> Node* {
        const auto* found = row()->CommunicationButton();
        return found ? found->GetNode() : nullptr;
    };
    ExpectHandClearOfWords(player, "the emoticon button", button);
    player.Look("hand_on_emoticons");
    // The PC's words name the key that opens the emoticons, the phone's the button.
    if (player.IsMobile()) {
        player.ClickAt(Player::CenterOf(*button()));
    } else {
        player.Expect(
            std::ranges::any_of(SocialSystem::Instance()->ChattingList(),
                                [](const auto& chat) {
                                    return Strings::Contains(
                                        chat->FindText(),
                                        L10N::T::_("말로 하기 쑥스러우면 이모티콘으로 인사해도 좋다네. T 키를 눌러 "
                                                   "보게."));
                                }),
            "K to name the T key on the PC");
        player.Press(KeyCode::T);
    }
    const auto smile = [&] { return row()->IsEmotionSelectorVisible() ? row()->FindEmoticonWidget("smile") : nullptr; };
    // The smile stands among the other emoticons, by the edge of the screen: a smaller hand finds a gap between them.
    ExpectHandClearOfWords(player, "the smile", smile);
    player.Look("hand_on_smile");
    player.ClickAt(Player::CenterOf(*smile()));
    player.WaitUntil("the greeting to be done", [] { return CurrentEvent() != "offline_greet"; }, 20);
}

/// Upright, the chat and the emoticons stand in a column over the menu button: the hand points at the button from
/// beside it, over neither.
void ExpectHandBesideMenuButtonUpright(Player& player) {
    ExpectHandClearOfWords(player, "the upright menu button", [&] { return player.Find("MenuButton"); });
    player.Look("hand_on_upright_menu");
    const Rect hand = HandCover(player);
    for (const std::string_view beside : {"BottomLeftMenuGroup/Chat", "BottomLeftMenuGroup/Emotion"}) {
        const Node& control = player.WaitFor(beside);
        const Vector2 one = Player::PointOn(control, Vector2(0.1f)), two = Player::PointOn(control, Vector2(0.9f));
        player.Expect(!hand.Overlaps(Rect::FromCorners(glm::min(one, two), glm::max(one, two))),
                      Concat(beside, " left uncovered by the hand at the upright menu button"));
    }
}

/// Turned upright and back as the player held it, the hand finds its place by the menu button each way.
void ExpectHandBesideTheUprightMenuButton(Player& player) {
    const auto turn = [&](const char* orientation, auto isDone) {
        ConfigInstance::ChangeValue("orientation", orientation);
        player.WaitUntil(Concat("the screen turned ", orientation), isDone);
        player.Wait(1);
    };
    const bool heldUpright = IsUpright();
    turn("Portrait", [] { return IsUpright(); });
    ExpectHandBesideMenuButtonUpright(player);
    if (heldUpright) return;
    turn("Landscape", [] { return !IsUpright(); });
    ExpectHandOverMenuButton(player);
}

/// A house picked while K still talks: the panel's buttons at the foot of the screen, where the hand leads, stay
/// clear of the talk, which stands at the top meanwhile and goes back once the hand leaves them.
void ExpectTalkClearOfTheBuildButtons(Player& player) {
    const auto box = [&](std::string_view path) {
        const Node& node = player.WaitFor(path);
        const Vector2 one = Player::PointOn(node, Vector2(0)), other = Player::PointOn(node, Vector2(1));
        return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
    };
    const Rect foot = box("DialogueGroup/Main");
    player.Click(Player::Label("주거"));
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("조립식 집")));
    constexpr std::string_view buttons = "RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons";
    player.WaitFor(Concat(buttons, "/Next"));
    player.Wait(0.5);
    player.Expect(player.Find("DialogueGroup/Main") != nullptr, "K still talking as the house is picked");
    player.Look("talk_over_build");
    for (const std::string_view button : {"Next", "Statue"})
        player.Expect(!box("DialogueGroup/Main").Overlaps(box(Concat(buttons, "/", button))),
                      Concat("the talk clear of the panel's ", button, " button"));
    // Placed while K still talks: the placing's buttons, by the spot where the player stands, and their keys stay
    // clear of the talk. Cancelled, the panel comes back.
    player.Click(Concat(buttons, "/Next"));
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    player.Expect(player.Find("DialogueGroup/Main") != nullptr, "K still talking as the house is placed");
    player.Look("talk_over_placing");
    for (const UIWidget* part : player.WaitFor("BuildGridGroup/Buttons").GetAllInChildren<UIWidget>()) {
        const Vector2 one = Player::PointOn(*part->GetNode(), Vector2(0)),
                      other = Player::PointOn(*part->GetNode(), Vector2(1));
        player.Expect(
            !box("DialogueGroup/Main").Overlaps(Rect::FromCorners(glm::min(one, other), glm::max(one, other))),
            Concat("the talk clear of the placing's ", part->GetNode()->Path()));
    }
    player.Click("BuildGridGroup/Buttons/Cancel");
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    player.WaitFor(Concat(buttons, "/Next"));
    // On the phone the band at the top lies over the first categories, and takes their taps: one below it.
    player.Click(Player::Label("농사"));
    player.WaitUntilGone(Concat(buttons, "/Next"));
    player.Wait(0.5);
    if (player.Find("DialogueGroup/Main"))
        player.Expect(std::abs(box("DialogueGroup/Main").Y - foot.Y) < 1, "the talk back where it was");
}

} // namespace

JOURNEY(guide_offline) {
    // The second chapter turns to resting as soon as evening comes: the island lands in the morning, so that the
    // chapter's first cards are met by day whatever the hour of the machine's clock.
    SetIslandHour(MorningHour);
    MakeNewSavedWorld();
    Road::PressStart(player);
    if (GameManager::PlayerId.empty()) Road::CreateCharacter(player, SavedWorld);
    StepAshoreByKey(player);
    player.Expect(GameManager::ClusterMode == ClusterMode::Offline, "to be on a saved world");
    FirstSteps(player);
    player.Expect(player.Read("PlayerFloatingGroup").find(SavedWorld.Name) != std::string::npos,
                  "the player's name over their head");
    OpenTheBag(player);

    player.Step("quitting and coming back");
    player.Restart();
    Road::ReachIsland(player, SavedWorld);
    WaitForEvent(player, "offline_shore");
    player.Expect(!player.Find(Player::Label("1장. 파도가 남긴 것")), "the first chapter not to start over");

    WalkToTheShore(player);
    AnswerTheQuiz(player);

    player.Step("ending the first chapter");
    player.WaitFor(Player::Label("2장. 섬의 하루"), 60);
    player.Expect(!player.Find(Player::Label("바닷가로")) && !player.Find(Player::Label("가진 것 살피기")),
                  "the first chapter's cards to have left the column");
    player.Look("next_chapter");

    SeeTheClock(player);
    LookAround(player);
    ReadTheMemo(player);
    GreetWithAnEmoticon(player);
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {

/// The creative island's guide begins with crafting: the hand leads through the menu, and the next step asks for a
/// structure.
JOURNEY(guide_creative) {
    Road::ReachIsland(player, {.Name = "Robin", .KeepGuide = true});
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");
    player.Step("opening crafting where the hand points");
    player.WaitFor(Player::Label("창작의 섬"));
    HearOut(player);
    ExpectHandOverMenuButton(player);
    ExpectHandClearOfChatField(player);
    if (player.IsMobile()) {
        ExpectHandBesideTheUprightMenuButton(player);
        player.Click("MenuButton");
        ExpectHandUnderEntry(player, "Craft");
        player.Look("hand_on_craft");
        player.Click("Craft");
    } else {
        // Its key opens crafting as well as the menu's entry does.
        player.Press(KeyCode::C);
    }
    WaitForEvent(player, "editable_build");
    if (const Node* shade = player.Find("DialogueGroup/Main/Shade"); player.IsMobile())
        player.Expect(shade && shade->IsActive(), "the guide's words shaded over the crafting list");
    player.Look("crafting");
    ExpectTalkClearOfTheBuildButtons(player);
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Title/Close");
    // On the mobile interface the menu stays open behind the screen that it opened.
    if (player.Find("MoveToTitle")) player.Click("MenuButton");
    player.Wait(1);
    HearOut(player);
    player.WaitFor(Player::Label("첫 건축"));
    player.Look("build_card");

    player.Step("the guide goes on where it was after the game starts again");
    player.Restart();
    Road::ReachIsland(player, {.Name = "Robin", .KeepGuide = true});
    WaitForEvent(player, "editable_build");
    player.WaitFor(Player::Label("첫 건축"));
    player.Expect(!player.Find(Player::Label("창작의 섬")), "the welcome not to be said again");
    HearOut(player);
    player.Look("build_card_again");

    player.Step("building a house where the hand leads, as the card asks");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    ExpectHandOverMenuButton(player);
    player.Click("MenuButton");
    ExpectHandUnderEntry(player, "Craft");
    player.Look("hand_on_menu_entry");
    player.Click("Craft");
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    const auto selector = [] { return UIManager::FindScript<RecipeSelectorGroup>(); };
    ExpectHandClearOfWords(player, "the housing category",
                           [&] { return selector()->FindCategoryTransform("housing"); });
    player.Look("hand_on_category");
    player.Click(Player::Label("주거"));
    ExpectHandClearOfWords(player, "the modular house",
                           [&] { return selector()->FindRecipeTransform("house_modular"); });
    player.Look("hand_on_recipe");
    // Any structure is a first build: for another that the player picks, the hand goes to its button.
    StructureSteps::ClickRecipe(player, "천막");
    ExpectHandOverButton(player, "the button, for the tent picked instead",
                         [&] { return selector()->GetCraftButtonTransform(); });
    StructureSteps::ClickRecipe(player, "조립식 집");
    ExpectHandOverButton(player, "the selector's button", [&] { return selector()->GetCraftButtonTransform(); });
    player.Look("hand_on_build_button");
    player.WaitFor("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.Click("RecipeSelectorGroup/Content/Detail/BuildCheat/Buttons/Next");
    player.WaitFor("BuildGridGroup/Buttons/Confirm");
    player.Wait(0.5);
    StructureSteps::PlaceAt(player, StructureSteps::FreeSite(player, here + Point2(2, 2)));
    player.Look("placing");
    const std::size_t before = ArtifactManager::Instance()->GetArtifacts().size();
    if (player.IsMobile())
        player.Click("BuildGridGroup/Buttons/Confirm");
    else
        player.Press(KeyCode::E);
    player.WaitUntil("the house to stand", [&] { return ArtifactManager::Instance()->GetArtifacts().size() > before; });
    WaitForEvent(player, "editable_tree");
    player.WaitUntilGone("BuildGridGroup/Buttons/Confirm");
    if (player.Find("MoveToTitle")) player.Click("MenuButton");

    player.Step("taking a tree away");
    HearOut(player);
    player.WaitFor(Player::Label("자리 만들기"));
    // Shells and starfish are too small to tap from afar: the first that offers its removal is taken away.
    for (Node* thing : NaturalsOfDistinctKinds(PlayerBehavior::LocalPlayer()->CurrentTile())) {
        if (CurrentEvent() != "editable_tree") break;
        if (!Touchable(thing)) continue;
        Touch(player, thing);
        const Node* entry = RingEntry(InteractionData::Interaction::RemoveNatural);
        if (!entry) continue;
        player.Look("tree_ring");
        player.ClickAt(Player::CenterOf(*entry));
        player.Wait(2);
    }
    WaitForEvent(player, "editable_market");

    player.Step("opening the market where the hand points");
    // The card names the entry as the menu does.
    player.WaitFor(Player::Label("워프 유적을 열어 보세요"));
    player.Look("market_card");
    HearOut(player);
    ExpectHandOverMenuButton(player);
    if (player.IsMobile()) {
        // Crafting, opened last, has left its quick button beside the menu button: upright the hand finds room still.
        player.WaitFor("MenuListGroup/QuickArea/Quick/Repeat");
        ExpectHandBesideTheUprightMenuButton(player);
    }
    player.Click("MenuButton");
    ExpectHandUnderEntry(player, "WarpShop");
    player.Look("hand_on_market");
    // Another entry's popup shades the menu: the hand at the entry behind the shade goes until it closes.
    player.Click("Connect");
    player.WaitFor("GenericSelector/Footer/Confirm");
    player.WaitUntil("the hand gone from behind the island list's shade", [&] {
        const Node* hand = player.Find("Pointer/Hand");
        return !hand || !hand->IsActive();
    });
    player.Look("hand_behind_shade");
    if (player.IsMobile())
        player.ClickAt({Screen::Width() * 0.5f, Screen::Height() * 0.04f});
    else
        player.Press(KeyCode::Escape);
    player.WaitUntilGone("GenericSelector/Footer/Confirm");
    if (!player.Find("WarpShop")) player.Click("MenuButton");
    ExpectHandUnderEntry(player, "WarpShop");
    player.Click("WarpShop");
    player.WaitUntil("the guide to reach its end", [] { return CurrentEvent() != "editable_market"; }, 20);
    player.Wait(1);
    player.Look("market");
    player.Click("MarketGroup/Title/Close");
    player.WaitUntilGone("MarketGroup/Title/Close");
    Road::CloseMenu(player);
    HearOut(player);
    player.WaitUntil("the guide to end", [] { return PlayGuideSystem::Instance()->AllCompleted(); }, 20);
    player.WaitUntilGone(Player::Label("섬의 시장"), 10);
    player.Look("guide_done");
}

/// The creative island's guide, left at its first step and come back to, takes that step up again with its to-do
/// alone: it does not play its opening lines a second time.
JOURNEY(guide_creative_again) {
    const Road::Castaway robin{.Name = "Robin", .KeepGuide = true};
    Road::ReachIsland(player, robin);
    player.WaitFor(Player::Label("창작의 섬"));
    HearOut(player);
    const std::string todo = Player::Label("제작을 열어 보세요");
    player.WaitFor(todo);
    player.Step("coming back to the island");
    Road::ReturnToTitle(player);
    Road::ReachIsland(player, robin);
    WaitForEvent(player, "editable_welcome");
    player.WaitFor(todo);
    player.Wait(3);
    player.Expect(!player.Find("Talk/Box/Text"), "no opening lines again");
    player.Expect(CurrentEvent() == "editable_welcome", Concat("the first step still, not ", CurrentEvent()));
    player.Look("guide_taken_up_again");
}

/// A minute without input dozes the character off; the next press wakes it where it stands.
JOURNEY(dozing) {
    Road::ReachIsland(player);
    player.Step("waiting for a minute");
    const Vector3 before = PlayerBehavior::LocalPlayer()->CurrentPosition();
    player.Wait(62);
    player.Expect(PlayerController::MotionUpdater().IsSleep(), "the character to doze after a minute");
    player.Look("dozing");
    player.Step("waking up");
    player.ClickAt({Screen::Width() * 0.7f, Screen::Height() * 0.6f});
    player.Wait(1.5);
    player.Expect(!PlayerController::MotionUpdater().IsSleep(), "a press to wake the character");
    player.Expect(glm::distance(before, PlayerBehavior::LocalPlayer()->CurrentPosition()) < 1,
                  "the press that wakes the character not to move it");
    player.Look("awake");
}

/// The credits roll from the settings, and close on a second tap.
JOURNEY(credits) {
    Road::ReachIsland(player);
    player.Step("opening the credits");
    player.Click("MenuButton");
    player.Click("Config");
    player.Click("credit");
    player.WaitFor("CreditGroup/Roll/Text");
    player.Expect(Strings::Contains(player.Read("CreditGroup/Roll/Text"), "FluidSynth"),
                  "the credits to name the libraries");
    player.Wait(3);
    player.Look("credits");
    player.Step("closing them");
    // Beside the rolling text, which drags.
    const Vector2 margin{Screen::Width() * 0.03f, Screen::Height() * 0.5f};
    player.ClickAt(margin);
    player.WaitFor("CreditGroup/Close");
    player.ClickAt(margin);
    player.WaitUntilGone("CreditGroup/Roll/Text");
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {

/// The memo that a loading curtain shows counts as found, and is still found after a restart.
JOURNEY(memos) {
    Road::ReachIsland(player);
    // A new character comes ashore from character creation; a returning one through the curtain with a memo.
    player.Restart();
    Road::ReachIsland(player);
    player.Step("reading the curtain's memo");
    using Yaml::MemoType;
    const auto found = [] {
        std::vector<int> indexes;
        for (const MemoType type : {MemoType::Fiction, MemoType::Tooltip}) {
            const auto& flags = MemoSystem::Instance()->GetActiveMemoFlags(type);
            for (int index = 0; index < static_cast<int>(flags.size()); ++index)
                if (flags[index]) indexes.push_back(static_cast<int>(type) * 100 + index);
        }
        return indexes;
    };
    const std::vector<int> before = found();
    player.Expect(!before.empty(), "the curtain's memo to count as found");
    player.Wait(1);
    player.Step("coming back");
    player.Restart();
    Road::ReachIsland(player);
    const std::vector<int> after = found();
    player.Expect(std::ranges::includes(after, before), "the memos found before the restart to be kept");
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {
namespace {

/// As Road::ReachOnlineIsland does, but the guide that greets the player is kept.
void LandKeepingGuide(Player& player, Online::OnlineWorld& world) {
    player.AddCluster(Online::OnlineWorld::ClusterName, world.Url());
    Road::AwaitTitle(player);
    Road::ChooseCluster(player, Online::OnlineWorld::ClusterName);
    Road::PressStart(player);
    Road::StepAshore(player);
}

/// Keeps the returner guide's actions as they leave.
class ReturnerActionWatch final : public Network::IConnectionHook {
public:
    ReturnerActionWatch() { Connections::Frontend().AddHook(this); }
    ~ReturnerActionWatch() { Connections::Frontend().RemoveHook(this); }

    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* action = msg.As<Messages::RequestReturnerGuideAction>()) Sent.push_back(action->Action);
        return false;
    }

    std::vector<Shared::Guide::ReturnerGuideAction> Sent;
};

} // namespace

/// A player who comes back after a long absence is greeted by K, whose quiz asks the server to start the advisor over.
JOURNEY(guide_returner) {
    Online::OnlineWorld world(Online::Fixture::Named("guide_returner"));
    world.ServeDuringFrames();
    LandKeepingGuide(player, world);
    ReturnerActionWatch watch;

    player.Step("greeted back by K, with a new notice in the column");
    // A notice that came while the island loaded waits in the folded column on the PC, behind its tab.
    constexpr std::string_view notice = "ToDoListGroup/Column/Icons/Notice";
    player.WaitUntil("the notice or the tab that holds it",
                     [&] { return player.Find(notice) || player.Find("ToDoListGroup/Tab"); });
    if (!player.Find(notice)) player.Click("ToDoListGroup/Tab");
    player.WaitFor(notice);
    WaitForEvent(player, "returner_greeting");
    player.Look("returner_greeting");
    // On the phone the battle toggle stands at the right end of the talk's band lying, and half under its top edge
    // upright, past pressing through it: it makes way for the talk and comes back once the talk is over.
    constexpr std::string_view toggle = "CombatGroup/Actions/Toggles";
    player.Expect(player.IsMobile() != (player.Find(toggle) != nullptr), "the battle toggle out of the talk's way");
    HearOut(player);

    player.Step("asking for the advisor's guidance again");
    const std::string again = Concat("Choices/", Player::Label("처음부터 다시 받겠네"));
    for (int line = 0; line < 4 && !player.Find(again); ++line) {
        player.Wait(TypedOut);
        if (!player.Find(again)) PressOnDialogue(player);
    }
    player.WaitFor(again);
    player.Look("returner_quiz");
    player.Click(again);
    player.WaitUntil("the advisor reset to be asked", [&] { return !watch.Sent.empty(); });
    player.Expect(watch.Sent.front() == Shared::Guide::ReturnerGuideAction::AdvisorReset,
                  "the second choice to ask for the advisor's reset");
    Road::ExpectNotRefused(player, world, "RequestReturnerGuideAction");
    HearOut(player);
    player.WaitUntil("the returner guide to end", [] { return CurrentEvent() == "blank"; }, 30);
    player.WaitFor(toggle);

    player.Step("reading the notice, after which the column has nothing to show");
    player.Click(notice);
    player.WaitUntilGone(notice);
    player.WaitUntilGone("ToDoListGroup/Column/Icons");
    player.WaitUntilGone("ToDoListGroup/Tab");
    player.Look("column_gone");
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {

namespace {

/// Moves on through the event's lines, and no further.
void HearEventOut(Player& player, std::string_view name) {
    for (int line = 0; line < 8 && CurrentEvent() == name; ++line) {
        player.Wait(TypedOut);
        if (CurrentEvent() != name) break;
        if (player.Find("Talk/Box/Text")) PressOnDialogue(player);
        player.Wait(0.3);
    }
    player.Expect(CurrentEvent() != name, Concat("the dialogue to have moved on from ", name));
}

Logic::PlayGuide::CustomCommand& GuideCommand() {
    return *PlayGuideSystem::Instance()->Command;
}

/// The HUD that the opening hides; the to-do column stands for all of it.
bool HudShows() {
    const auto* column = UIManager::FindScript<ToDoListGroupBase>();
    return column && column->GetVisibleController().IsVisible();
}

/// What K's body plays, or nothing while he is not about.
std::string KMotion() {
    const NpcAI_KBike* k = GuideCommand().K();
    const AnimalBehavior* body = k ? k->Body() : nullptr;
    return body ? body->LastMotionName() : "";
}

/// How far K's clip has got, in seconds.
float KMotionTime() {
    const NpcAI_KBike* k = GuideCommand().K();
    AnimalBehavior* body = k ? k->Body() : nullptr;
    const AnimationState* state = body ? body->GetCurAnimState() : nullptr;
    return state ? state->Time : 0;
}

/// K and his bike are drawn.
bool KShown() {
    const NpcAI_KBike* k = GuideCommand().K();
    if (!k) return false;
    const auto renderers = k->GetNode()->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
    return !renderers.empty() &&
           std::ranges::all_of(renderers, [](const SkinnedMeshRenderer* renderer) { return renderer->IsEnabled(); });
}

bool PlayerPlays(std::string_view motion) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local && local->CurrentAnimKeyName() == motion;
}

/// The staged opening of the tutorial island: the player lies by a crashed bike, K rides up and brings them round,
/// and his dog leads them to its first place. Its lines ask the server for the castaway's first health, to be brought
/// round and to be fed: the last with the HUD back, so that a refusal would be told. Gives back the lines read as K
/// rides off, which the flows that began meanwhile follow.
std::vector<std::string> TutorialOpening(Player& player, const Online::OnlineWorld& world) {
    player.Step("lying by the crashed bike as the curtain lifts");
    // The opening's line passes by itself while the island comes up.
    player.WaitUntil("the opening",
                     [] { return CurrentEvent() == "tutorial_opening" || CurrentEvent() == "tutorial_k_arrives"; });
    player.Expect(!HudShows(), "the HUD to be hidden for the opening");
    player.Expect(InputSystem::Instance()->MoveLock(), "the player to lie still");
    player.WaitUntil("the guide dog by the bike", [] { return GuideCommand().Dog() != nullptr; }, 20);
    player.Wait(1);
    player.Look("opening");

    player.Step("K riding up on his bike");
    player.WaitUntil("K on his bike beside the player", [] { return GuideCommand().K() != nullptr; }, 20);
    player.WaitUntil("K to ride up", [] { return KMotion() == "K_Bike_Begin" && KShown(); }, 10);
    player.Expect(PlayerPlays(NpcAI_KBike::PlayerArrivalMotion), "the player to stir as K rides up");
    // Shot as soon as he shows: he is in the saddle for the first 2 s of his 4 s arrival, unless frames run long.
    player.Look("k_riding_up");
    player.WaitUntil(
        "the camera to frame K and the player",
        [] {
            const NpcAI_KBike* k = GuideCommand().K();
            const Node* framed = k ? QUtility::FindObjectByName(k->GetNode(), "CameraTarget") : nullptr;
            return framed && glm::distance(CameraController::Instance()->LastTargetPosition(), framed->Position()) < 5;
        },
        10);
    WaitForEvent(player, "tutorial_k_arrives");
    player.WaitUntil("K off his bike", [] { return KMotionTime() > 2.5f || KMotion() != "K_Bike_Begin"; }, 10);
    player.Look("k_arrives");
    HearEventOut(player, "tutorial_k_arrives");

    player.Step("K bringing the player round, who gets up");
    WaitForEvent(player, "tutorial_cpr");
    player.WaitUntil("K to bring the player round", [] { return KMotion() == "K_Bike_CPR"; }, 10);
    player.Expect(PlayerPlays(NpcAI_KBike::PlayerCPRMotion), "the player to lie under K's hands");
    player.Wait(1);
    player.Look("k_cpr");
    player.WaitUntil("the HUD back once the player is up", HudShows, 20);
    HearEventOut(player, "tutorial_cpr");

    player.Step("meeting K's dog");
    Road::ExpectNotRefused(player, world, "TutorialEvent", 3);
    WaitForEvent(player, "tutorial_dog");
    player.Expect(InputSystem::Instance()->MoveLock(), "the player to stand by while K talks");
    player.WaitUntil("K to stand by his bike", [] { return KMotion() == "K_Bike_During"; }, 10);
    player.Wait(1);
    player.Look("meeting_the_dog");
    HearEventOut(player, "tutorial_dog");

    player.Step("following the dog to its first place");
    WaitForEvent(player, "tutorial_follow_dog");
    player.WaitUntil("K to mount and ride off", [] { return KMotion() == "K_Bike_End"; }, 10);
    player.WaitUntil("K back in the saddle", [] { return KMotionTime() > 1.8f; }, 10);
    player.Look("k_rides_off");
    const std::vector<std::string> read = HearOutReading(player, "k_leaves_line");
    // Out of sight once his clip has run, and gone 3 s later.
    player.WaitUntil("K to have ridden away", [] { return GuideCommand().K() == nullptr; }, 20);
    player.Expect(!InputSystem::Instance()->MoveLock(), "the player to walk again once the opening ends");
    player.WaitFor(Player::Label("개를 따라가세요"));
    player.WaitFor("Distance/Text");
    player.Look("following_the_dog");
    const int before = ShownMetres(player);
    const Point2 start = PlayerBehavior::LocalPlayer()->CurrentTile();
    for (int leg = 0; leg < 40 && CurrentEvent() == "tutorial_follow_dog"; ++leg) {
        WalkToMarker(player, 0.5);
        player.Wait(0.3);
    }
    const Point2 tile = PlayerBehavior::LocalPlayer()->CurrentTile();
    player.Expect(CurrentEvent() != "tutorial_follow_dog",
                  Concat("to reach the dog's place ", before, " m from ", start.x, ",", start.y, ", not to stop at ",
                         tile.x, ",", tile.y));
    return read;
}

} // namespace

namespace {

/// Keeps the menu badges as the game stores them.
class StoredBadges final : public Network::IConnectionHook {
public:
    StoredBadges() { Connections::Frontend().AddHook(this); }
    ~StoredBadges() { Connections::Frontend().RemoveHook(this); }

    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* item = msg.As<Messages::SetStorageItem>(); item && item->Key == "RecentlyUnlockedMenuList")
            Last = std::string(item->Value.begin(), item->Value.end());
        return false;
    }

    std::string Last;
};

} // namespace

namespace {

/// The entries that the open menu shows.
std::set<MenuType> ShownMenus() {
    std::set<MenuType> shown;
    if (const auto* menu = UIManager::FindScript<MenuListGroupBase>())
        for (const MenuWidget* entry : menu->GetNode()->GetAllInChildren<MenuWidget>())
            if (entry->GetNode()->IsActive()) shown.insert(entry->Menu());
    return shown;
}

/// Opens the menu, holds it against what the island's mode offers, and leaves it open.
void ExpectModesMenu(Player& player, std::string_view shot, std::initializer_list<MenuType> present,
                     std::initializer_list<MenuType> absent) {
    Road::CloseMenu(player);
    player.Click("MenuButton");
    player.WaitUntil("the menu's entries", [] { return !ShownMenus().empty(); });
    player.Wait(0.5);
    for (const MenuType type : ShownMenus())
        player.Expect(!MenuSystem::IsHiddenMenu(type), Concat("no entry that the mode hides, not ", EnumName(type)));
    for (const MenuType type : present)
        player.Expect(ShownMenus().contains(type), Concat("the mode's entry ", EnumName(type)));
    for (const MenuType type : absent)
        player.Expect(!ShownMenus().contains(type), Concat("no entry ", EnumName(type), " in this mode"));
    player.Look(shot);
}

} // namespace

/// A saved world's menu shows exactly what a saved world offers.
JOURNEY(menu_saved_world) {
    MakeNewSavedWorld();
    Road::ReachIsland(player, {.Name = "Robin", .Island = 1});
    player.Expect(GameManager::ClusterMode == ClusterMode::Offline, "to be on a saved world");
    player.Step("the saved world's menu");
    ExpectModesMenu(player, "menu_offline", {MenuType::Inventory, MenuType::Encyclopedia, MenuType::Config},
                    {MenuType::Craft, MenuType::Market, MenuType::Clan, MenuType::Shop});

    player.Step("staying longer than a request waits, with nothing said of a silent server");
    const std::string silent = L10N::T::_("서버가 제때 응답하지 않았습니다.");
    for (int second = 0; second < static_cast<int>(Network::Connection::ReplySeconds) + 3; ++second) {
        player.PlayInRealTime(1);
        player.Expect(player.Read().find(silent) == std::string::npos,
                      "no notice that the island's server went silent");
    }
}

/// The creative island's menu adds building and its market to a saved world's.
JOURNEY(menu_creative) {
    Road::ReachIsland(player);
    player.Expect(GameManager::ClusterMode == ClusterMode::Editable, "to be on the creative island");
    player.Step("the creative island's menu");
    ExpectModesMenu(player, "menu_editable", {MenuType::Inventory, MenuType::Craft, MenuType::WarpShop},
                    {MenuType::Market, MenuType::Clan, MenuType::Shop});

    player.Step("the warp ruins open under their own name, and no maintenance closes them");
    // An online server's switch for its market, which a local island's goods never heed.
    const auto marketSwitch = [](bool on) {
        OptionSystem::Instance()->SetValue(
            Messages::BoolOption{.Key = std::string(OptionSystem::MarketUIEnableKey), .Value = on});
    };
    marketSwitch(false);
    player.Click("WarpShop");
    player.WaitFor("MarketGroup/Title/Close");
    player.Expect(Strings::Contains(player.Read("MarketGroup/Title"), L10N::T::_("워프 유적")),
                  Concat("the market titled as its entry, not ", player.Read("MarketGroup/Title")));
    player.Wait(0.5);
    const std::string maintenance = L10N::T::_("현재 섬 장터를 점검하고 있습니다. 이용에 불편을 드려 죄송합니다.");
    player.Expect(player.Read().find(maintenance) == std::string::npos, "no word of a market under maintenance");
    marketSwitch(true);
    player.Look("warp_ruins");
    player.Click("MarketGroup/Title/Close");
    player.WaitUntilGone("MarketGroup/Title/Close");
    Road::CloseMenu(player);

    player.Step("the keys of screens that only an online server opens say so");
    for (const auto& [key, menu] : {std::pair{KeyCode::K, MenuType::Skill}, std::pair{KeyCode::J, MenuType::Quest}}) {
        player.Press(key);
        const std::string said =
            L10N::T::_("{0} 메뉴는 온라인 서버에 접속했을 때만 열 수 있습니다.", L10N::T::GetName(menu));
        player.WaitUntil(Concat("the reason that ", EnumName(key), " opens nothing"),
                         [&] { return Strings::Contains(player.Read(), said); });
        player.Look(Concat("key_", EnumName(key)));
    }
    player.Step("the keys that have nothing to act on say so");
    for (const auto& [key, said] : {std::pair{KeyCode::Z, L10N::T::_("최근 가방에 들어온 물건이 없습니다.")},
                                    std::pair{KeyCode::G, L10N::T::_("가까이에 탈 것이 없습니다.")}}) {
        player.Press(key);
        player.WaitUntil(Concat("the reason that ", EnumName(key), " does nothing"),
                         [&] { return Strings::Contains(player.Read(), said); });
    }
    if (!player.IsMobile()) {
        player.Step("E in the island's far corner, with nothing near enough to use, says so");
        // The corner itself is open sea, where the map's warp takes nobody: the first tile in from it where a
        // character can stand with nothing growing near.
        std::optional<Point2> corner;
        for (int step = 2; step < 80 && !corner; step += 2) {
            Connections::Frontend().Send(Messages::Cheat{Concat("m ", step, " ", step)});
            player.Wait(0.6);
            const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
            if (here == Point2(step, step) && !Ring::NearestNatural(here)) corner = here;
        }
        player.Expect(corner.has_value(), "a tile in the island's corner to stand on, with nothing near");
        player.Wait(1.5);
        player.Press(KeyCode::E);
        const std::string said = L10N::T::_("가까이에 쓸 수 있는 것이 없습니다.");
        player.WaitUntil("the reason that E does nothing", [&] { return Strings::Contains(player.Read(), said); });
        player.Look("key_E_nothing_near");
    }

    player.Step("the character's greyed history says why it opens nothing");
    Road::ChooseFromMenu(player, "CharacterOnMenu");
    player.WaitFor("CharacterInfoGroup/History");
    if (player.IsMobile()) {
        // A phone's screens tapped with a mouse, as a window on a desktop is: the tap leaves nothing lit behind it.
        player.Wait(0.5);
        const Vector2 history = Player::CenterOf(*player.Find("CharacterInfoGroup/History"));
        for (const bool down : {false, true, false}) {
            Input::Inject::Mouse(history);
            Input::Inject::Key(KeyCode::Mouse0, down);
            player.Wait(0.1);
        }
        player.Expect(EventCamera::HoveredObject() == nullptr,
                      "the mouse's tap on a phone's screens to leave nothing lit, as a finger's does");
    } else {
        player.Click("CharacterInfoGroup/History");
    }
    const std::string why =
        L10N::T::_("{0} 메뉴는 온라인 서버에 접속했을 때만 열 수 있습니다.", L10N::T::GetName(MenuType::Timeline));
    player.WaitUntil("the reason that the history opens nothing",
                     [&] { return Strings::Contains(player.Read(), why); });
    player.Expect(!UIManager::FindScript<TimelineLogGroup>()->IsOpened(), "no empty history screen");
    player.Look("history_offline");
    player.Click("CharacterInfoGroup/Title/Close");
    player.WaitUntilGone("CharacterInfoGroup/History");

    player.Step("the world map names the creative island");
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return UIManager::FindScript<WorldMapGroup>()->IsOpened(); });
    player.Wait(0.5);
    player.Expect(Strings::Contains(player.Read("WorldMapGroup"), L10N::T::_("창작의 섬")),
                  "the creative island's own name over its map");
    player.Look("world_map");
    player.Click("WorldMapGroup/Close");
    player.WaitUntilGone("WorldMapGroup/Close");
}

/// A newly opened menu carries a badge until the player has opened it once; then the cleared badge is kept on the
/// server, so that it does not come back.
JOURNEY(menu_badge) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    StoredBadges stored;

    player.Step("the market's new badge in the menu");
    ExpectModesMenu(player, "menu_online", {MenuType::Inventory, MenuType::Market, MenuType::Clan},
                    {MenuType::WarpShop, MenuType::Connect});
    player.WaitFor("Market/Dot");
    player.Look("menu_badge");
    player.Click("Market");
    player.WaitUntil("the cleared badge stored", [&] { return Strings::Contains(stored.Last, "\"Market\":false"); });
    player.WaitFor("MarketGroup/Title/Close");
    player.Click("MarketGroup/Title/Close");
    player.WaitUntilGone("MarketGroup/Title/Close");

    player.Step("the menu again, without the market's badge");
    if (!player.Find("Market")) player.Click("MenuButton");
    player.WaitFor("Market");
    player.WaitUntilGone("Market/Dot");
    player.Look("menu_badge_cleared");
}

/// The island's web event waits in the to-do column as a button of its own, and opens its page.
JOURNEY(web_event) {
    Online::OnlineWorld world(Online::Fixture::Named("web_event"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the web event's button in the column");
    constexpr std::string_view button = "ToDoListGroup/Column/Icons/WebEvent";
    player.WaitUntil("the web event or the tab that holds it",
                     [&] { return player.Find(button) || player.Find("ToDoListGroup/Tab"); });
    if (!player.Find(button)) player.Click("ToDoListGroup/Tab");
    player.WaitFor(button);
    player.Expect(Strings::Contains(WebEventSystem::Instance()->EventAddress(), "https://events.example/harvest?"),
                  "the event's page, with the player's query");
    player.Look("web_event");
    player.Click(button);
    // Drawn off any screen, or on one without a browser, the game has nothing to hand the page to: it says so rather
    // than nothing.
    if (!Application::CanOpenPages()) {
        player.WaitFor(Concat("'", L10N::T::_("웹 페이지를 열지 못했습니다."), "'"));
        player.Look("web_event_not_opened");
    }
    player.Wait(0.5);
    player.Expect(player.Find(button) != nullptr, "the button to stay while the event runs");

    player.Step("the service turns the event page off, then on again");
    const auto allow = [&](bool on) {
        world.Push(Messages::BoolOption{.Key = std::string(OptionSystem::WebEventEnabeldKey), .Value = on});
    };
    allow(false);
    player.WaitUntilGone(button);
    player.Look("web_event_off");
    allow(true);
    player.WaitFor(button);
}

namespace {

/// Near enough to touch him where he shows on screen.
constexpr float StoryCharacterReach = 350;

using Shared::Quest::EpicNPCType;

ClientInteractionQuest* StoryCharacter(EpicNPCType character) {
    for (auto* quest : Scene::FindAll<ClientInteractionQuest>())
        if (quest->Character() == character) return quest;
    return nullptr;
}

ClientInteractionQuest* StoryK() {
    return StoryCharacter(EpicNPCType::K);
}

/// Touches a story character and takes the ring's entry of his action.
void ActWithStoryCharacter(Player& player, EpicNPCType character, std::string_view look) {
    const auto found = [character] { return StoryCharacter(character); };
    player.WaitUntil("the story's character standing on the island", [&] { return found() != nullptr; });
    // His marker leads to where the story has him wait.
    const auto away = [&] {
        return glm::distance(PlayerBehavior::LocalPlayer()->CurrentPosition(), found()->GetNode()->Position());
    };
    for (int leg = 0; leg < 30 && away() > StoryCharacterReach; ++leg)
        WalkToward(player, Vector2(MainCamera::WorldToScreenPos(found()->GetNode()->Position())), 0.3);
    player.Wait(1);
    Touch(player, found()->GetNode());
    player.WaitUntil("the character's action in the ring",
                     [] { return RingEntry(InteractionData::Interaction::ClientSidePropAction) != nullptr; });
    player.Look(look);
    player.ClickAt(Player::CenterOf(*RingEntry(InteractionData::Interaction::ClientSidePropAction)));
}

void ActWithStoryK(Player& player) {
    ActWithStoryCharacter(player, EpicNPCType::K, StoryK() && StoryK()->Need ? "story_k_need" : "story_k_talk");
}

/// Where the fixture has the island show its lighthouse from anywhere; its chunk lists it too.
constexpr Point2 IslandLighthouseTile{60, 71};

/// The lighthouses that stand on that tile.
std::vector<NightLight*> LighthousesOnItsTile() {
    const Vector3 spot = Terrain::Util::TilePositionToClientPosition(IslandLighthouseTile, true);
    std::vector<NightLight*> found;
    for (NightLight* light : Scene::FindAll<NightLight>()) {
        const Vector3 offset = light->GetNode()->Position() - spot;
        if (std::hypot(offset.x, offset.z) < 1) found.push_back(light);
    }
    return found;
}

/// The island's landmark that is seen from everywhere stands once, placed for the whole island and not by its chunk.
void SeeTheIslandsOwnLandmark(Player& player) {
    player.Step("seeing the lighthouse that the island shows from everywhere, once");
    player.WaitUntil("the island's lighthouse standing", [] { return !LighthousesOnItsTile().empty(); });
    const Point2 chunk = Terrain::Util::TilePositionToChunkCoords(IslandLighthouseTile);
    player.WaitUntil("the lighthouse's chunk loaded", [&] {
        const TerrainChunkBase* loaded = TerrainBase::Instance()->GetLoadedChunk(chunk);
        return loaded && loaded->LoadingStatus() == TerrainChunkLoadingStatus::Loaded;
    });
    // Long enough for a copy of the chunk's own to have come from the pool or the assets.
    player.Wait(1);
    const std::vector<NightLight*> lighthouses = LighthousesOnItsTile();
    const Node* island = Scene::Find<GlobalLandmarks>()->GetNode();
    player.Expect(lighthouses.size() == 1 && lighthouses.front()->GetNode()->IsUnder(island),
                  Concat(lighthouses.size(), " lighthouses on the tile, not the one of the whole island"));
    player.Look("island_lighthouse");
}

} // namespace

/// The story's K waits on the island as the server places him: the player talks to him, and hands him what he asks for.
JOURNEY(story_character) {
    Online::OnlineWorld world(Online::Fixture::Named("story_character"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    SeeTheIslandsOwnLandmark(player);

    player.Step("talking to the story's K");
    world.Push(Messages::AppearEpicNPC{.Npcs = {{.Npc = EpicNPCType::K, .Interaction = true}}});
    ActWithStoryK(player);
    player.WaitUntil("the talk told to the server", [&] { return world.TimesGranted("InteractWithEpicNPC") == 1; });

    player.Step("handing K the reed he asks for");
    world.Push(Messages::AppearEpicNPC{
        .Npcs = {{.Npc = EpicNPCType::K, .Interaction = true, .Need = std::pair<std::string, int>{"reed", 1}}}});
    player.WaitUntil("K asking for a reed", [] { return StoryK() && StoryK()->Need; });
    Road::CloseMenu(player);
    ActWithStoryK(player);
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Grid/View/Item");
    player.WaitFor(Concat("PopupItemSelector/'", L10N::T::_("건네주기 {0}/{1}", 1, 1), "'"));
    player.Look("story_k_hand_over");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntil("the reed handed over", [&] { return world.TimesGranted("InteractWithEpicNPC") == 2; });
    player.WaitUntil("the reed gone from the bag, and K asking for nothing more", [] {
        const auto& items = InventorySystem::Instance()->PlayerItemList();
        return std::ranges::none_of(items, [](const auto& item) { return item->Id == "reed-1"; }) && StoryK() &&
               !StoryK()->Need;
    });

    player.Step("talking to the story's agent, who waits beside K");
    Road::CloseMenu(player);
    world.Push(Messages::AppearEpicNPC{
        .Npcs = {{.Npc = EpicNPCType::K, .Interaction = true}, {.Npc = EpicNPCType::T, .Interaction = true}}});
    ActWithStoryCharacter(player, EpicNPCType::T, "story_agent_talk");
    player.WaitUntil("the talk with the agent told to the server",
                     [&] { return world.TimesGranted("InteractWithEpicNPC") == 3; });

    player.Step("the story's characters leave, and their markers with them, when the server names none");
    const auto markers = [] {
        const NavigateGroup* navigation = UIManager::FindScript<NavigateGroup>();
        return navigation
                   ? int(navigation->Point().Has("landmark.story_k")) + int(navigation->Point().Has("landmark.story_t"))
                   : 0;
    };
    player.Expect(markers() == 2, "a marker leading to each story character");
    world.Push(Messages::AppearEpicNPC{});
    player.WaitUntil("both story characters gone, and their markers", [&] {
        return !StoryCharacter(EpicNPCType::K) && !StoryCharacter(EpicNPCType::T) && markers() == 0;
    });
}

/// Where the fixture has the island show a shipwreck and a lighthouse, near where the player lands.
constexpr Point2 WreckTile{66, 77};
constexpr Point2 LighthouseTile{58, 70};
/// The tile on which a player coming from the wreck first stands within the lighthouse's reach, as the fixture has it.
constexpr Point2 LighthouseReached{60, 70};

/// The one of them nearest the player.
template <class T>
T* NearestToPlayer(const std::vector<T*>& all) {
    const Vector3 here = PlayerBehavior::LocalPlayer()->GetNode()->Position();
    const auto away = [&](const T* one) { return glm::distance(one->GetNode()->Position(), here); };
    const auto nearest = std::ranges::min_element(all, {}, away);
    return nearest == all.end() ? nullptr : *nearest;
}

/// Touches a prop that only the client knows of and takes the one action that its ring offers.
void TakeTheRingsOnlyAction(Player& player, Node* prop) {
    Touch(player, prop);
    player.WaitUntil("the prop's action in the ring",
                     [] { return RingEntry(InteractionData::Interaction::ClientSidePropAction) != nullptr; });
    player.Look(Concat("ring_", prop->Name));
    player.ClickAt(Player::CenterOf(*RingEntry(InteractionData::Interaction::ClientSidePropAction)));
}

/// How far the player stands from the wreck's hull, on the ground.
float FromTheHull(const Node& wreck) {
    const auto* hull = wreck.Get<BoxCollider>();
    const Vector3 at = wreck.ToLocal(PlayerBehavior::LocalPlayer()->GetNode()->Position()) - hull->Center;
    const Vector2 outside = glm::max(glm::abs(Vector2(at.x, at.z)) - Vector2(hull->Size.x, hull->Size.z) / 2.0f, 0.0f);
    return glm::length(outside);
}

/// From a step away from the wreck, out of K's sight of it: walking up to it by `approach`, the player hears K once
/// near its hull, with the whole wreck in sight; they clear the planks heaped by its stern, go close by `alongside`,
/// and look into the chest that lay under the planks.
void PlayTheWreck(Player& player, const Node& wreck, Point2 approach, Point2 alongside) {
    player.Step("K speaks up as the player comes near the shipwreck");
    player.Expect(CurrentEvent() != "wreck_look", "nothing said of the wreck from afar");
    for (int step = 0; step < 60 && CurrentEvent() != "wreck_look"; ++step)
        WalkToward(player, StructureSteps::ScreenOf(approach), 0.12);
    WaitForEvent(player, "wreck_look");
    // The volume lies a tile and a half about the hull; the player's body and the step in which K spoke come beside.
    const float heardFrom = FromTheHull(wreck);
    player.Expect(heardFrom <= 2.0f * Terrain::Util::SingleTileSize,
                  Concat("K to speak of the wreck near its hull, not ", heardFrom, " units off"));
    player.Look("wreck_look");
    HearOut(player);

    player.Step("clearing away the planks heaped by its stern");
    player.Look("wreck_planks");
    ClientRemovableProp* planks = NearestToPlayer(ClientRemovableProp::All());
    player.Expect(planks && planks->EntityId == "wreck_planks", "the wreck's planks near the player");
    const Ref<Node> heap = planks->GetNode();
    // From the land side of a saved island's wreck, its stern may lie off the screen.
    StructureSteps::BringIntoView(player, heap->Position());
    TakeTheRingsOnlyAction(player, heap.Get());
    player.WaitUntil("the planks cleared away", [&] { return !heap; }, 10);
    player.WaitUntil("the planks struck off K's list", [] {
        const auto* cleared = ToDoListSystem::Instance()->FindToDo("wreck_look.destruct_prop_wreck_planks");
        return CurrentEvent() == "wreck_chest" || (cleared && cleared->IsCompleted);
    });
    // On a saved island the first touch of all may have K tell of touching things as well: the player hears him out.
    if (CurrentEvent() != "wreck_look" && CurrentEvent() != "wreck_chest" && player.Find("Talk/Box/Text"))
        HearOut(player);

    player.Step("going up to the wreck's side");
    // Step by step, and no further once K speaks: a step on the phone's stick would press on through his lines.
    for (int step = 0; step < 60 && CurrentEvent() != "wreck_chest"; ++step)
        WalkToward(player, StructureSteps::ScreenOf(alongside), 0.12);
    WaitForEvent(player, "wreck_chest");
    HearOut(player);
    player.Look("wreck_chest");

    player.Step("looking into the sailor's chest that lay under them");
    Node* chest = NearestToPlayer(Scene::FindAll<ClientInteractionToDo>())->GetNode();
    StructureSteps::BringIntoView(player, chest->Position());
    TakeTheRingsOnlyAction(player, chest);
    player.WaitUntil(
        "the wreck's flow told to its end",
        [] { return CurrentEvent() == "blank" && PlayGuideSystem::Instance()->IsFlowProgressed("wreck_flow"); }, 10);
    player.Look("wreck_done");
}

/// The shipwreck nearest the player among those that the island has laid around them.
Node* NearestWreck() {
    std::vector<Node*> wrecks;
    for (const auto* approach : Scene::FindAll<Logic::PlayGuide::PlayerTriggerGuide>())
        if (Node* landmark = approach->GetNode()->Parent(); landmark && landmark->Name == "shipwreck")
            wrecks.push_back(landmark);
    const Vector3 here = PlayerBehavior::LocalPlayer()->GetNode()->Position();
    const auto nearest =
        std::ranges::min_element(wrecks, {}, [&](const Node* wreck) { return glm::distance(wreck->Position(), here); });
    return nearest == wrecks.end() ? nullptr : *nearest;
}

/// A shipwreck that the island shows, as the wreck's journey plays it; the lighthouse beyond keeps the player's point
/// of return.
JOURNEY(shipwreck) {
    Online::OnlineWorld world(Online::Fixture::Named("shipwreck"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    StructureSteps::WalkTo(player, WreckTile + Point2(-1, -6));
    const Node* wreck = NearestWreck();
    player.Expect(wreck != nullptr, "the fixture's shipwreck");
    PlayTheWreck(player, *wreck, WreckTile + Point2(-1, -2), WreckTile + Point2(-1, -1));

    player.Step("the lighthouse keeps the player's point of return");
    // Along the lighthouse's row from the east, so that the tile where the player reaches it is the same every time.
    StructureSteps::WalkTo(player, LighthouseReached + Point2(3, 0));
    player.Expect(world.TimesHeard("SetReturningPoint") == 0, "no point of return kept before the lighthouse");
    StructureSteps::WalkTo(player, LighthouseTile + Point2(1, 0));
    player.WaitUntil("the point of return kept", [&] { return world.TimesGranted("SetReturningPoint") == 1; });
    player.WaitUntil("the map told of it",
                     [] { return MapSystem::Instance()->Points.ReturningPoint.Tile == LighthouseReached; });
    // Its lamp has caught, and burns from then on.
    const Node* lamp =
        NearestToPlayer(Scene::FindAll<NightLight>())->GetNode()->Parent()->FindDescendant("LighthouseLamp");
    player.WaitUntil("the lighthouse's lamp lit", [&] { return lamp && lamp->LocalScale().x > 0.99f; });
    player.Look("lighthouse_return_point");
}

/// On a saved island the shore's shipwreck tells the same short story as online: K speaks up by it, the planks are
/// cleared and the chest looked into. The player comes to it from the side of the landing place, inland.
JOURNEY(shipwreck_saved) {
    SavedWorlds::MakeNew();
    Road::ReachIsland(player, {.Name = "Robin", .Island = 1});
    player.Expect(GameManager::ClusterMode == ClusterMode::Offline, "to be on a saved world");
    const Node* found = NearestWreck();
    player.Expect(found != nullptr, "a shipwreck on the shore about the landing place");
    const Point2 wreck(Terrain::Util::ClientPositionToTilePosition(found->Position()));
    const Point2 towards = PlayerBehavior::LocalPlayer()->CurrentTile() - wreck;
    const Point2 inland = std::abs(towards.x) > std::abs(towards.y) ? Point2(towards.x > 0 ? 1 : -1, 0)
                                                                    : Point2(0, towards.y > 0 ? 1 : -1);
    player.Step("going to the shore's wreck");
    const Point2 start = wreck + Point2(inland.x * 7, inland.y * 7);
    Connections::Frontend().Send(Messages::Cheat{Concat("m ", start.x, " ", start.y)});
    player.WaitUntil("the player a step away from the wreck",
                     [&] { return PlayerBehavior::LocalPlayer()->CurrentTile().Distance(start) <= 1.5; });
    player.WaitUntilGone("LoadingCurtainGroup", 60);
    player.Wait(1);
    // The island is laid out again about the player once moved there.
    const Node* near = NearestWreck();
    player.Expect(near != nullptr, "the shipwreck about the player");
    PlayTheWreck(player, *near, wreck + Point2(inland.x * 2, inland.y * 2), wreck + inland);
}

/// A player who keeps moving from island to island is met by K, who tells them what a home is for.
JOURNEY(guide_nomad) {
    Online::OnlineWorld world(Online::Fixture::Named("guide_nomad"));
    world.ServeDuringFrames();
    LandKeepingGuide(player, world);

    player.Step("greeted by K as a wanderer");
    WaitForEvent(player, "nomad_greeting");
    player.WaitFor(Player::Label("또 짐을 싸 들고 왔군. 한곳에 머물지 않는 떠돌이의 삶도 나쁘지 않지."));
    player.Wait(TypedOut);
    player.Look("nomad_greeting");
    HearOut(player);
    player.WaitUntil("the nomad guide to end", [] { return CurrentEvent() == "blank"; }, 30);
    player.Expect(PlayGuideSystem::Instance()->IsFlowProgressed("nomad_guide"), "the nomad guide to be kept as told");
}

/// On the player's own island K waits for the factions to learn who has come: one who has met the Lama out on the
/// islands is welcomed home rather than shown round.
JOURNEY(guide_own_island) {
    Online::OnlineWorld world(Online::Fixture::Named("guide_own_island"));
    world.ServeDuringFrames();
    LandKeepingGuide(player, world);
    player.Expect(PlayGuideSystem::Instance()->CurrentRole() == Logic::PlayGuide::GuideRole::Personal,
                  "the own island's guide");

    player.Step("welcomed home by K");
    WaitForEvent(player, "personal_homecoming");
    player.WaitFor(
        Player::Label("돌아왔군. 자네 섬이 주인을 기다리고 있었네. 바깥 섬들에서 배운 것을 여기서 마음껏 써 보게."));
    player.Wait(TypedOut);
    player.Look("own_island_homecoming");
    // At the shore the bar offers an action at the right end of the band, where the words' line runs: lying, it makes
    // way for them, as it cannot be pressed through the band anyway.
    const bool barUnderTalk = player.IsMobile() && !UIManager::IsPortraitScreen();
    if (barUnderTalk)
        player.Expect(!player.Find("ContextActionGroup/Row/Button"), "the action bar out of the talk's way");
    HearOut(player);
    if (barUnderTalk) player.WaitFor("ContextActionGroup/Row/Button");
    player.WaitUntil("the homecoming to end", [] { return CurrentEvent() == "blank"; }, 30);
    player.Expect(!PlayGuideSystem::Instance()->IsFlowProgressed("normal_new_user"), "no tour for one who knows");
}

/// On the online tutorial island the guide's flows begin by themselves: one as the guide begins on the island, one
/// for a quest whose reward was taken, and one when the player reaches a level.
JOURNEY(guide_tutorial) {
    Online::OnlineWorld world(Online::Fixture::Named("guide_tutorial"));
    world.ServeDuringFrames();
    LandKeepingGuide(player, world);
    player.Expect(PlayGuideSystem::Instance()->CurrentRole() == Logic::PlayGuide::GuideRole::Tutorial,
                  "the tutorial island's guide");

    // Another castaway on the island stays out of sight until K's dog leads the player off.
    world.Push(Fighters::Stranger(world, "online-ula", "Ula", 3, 600));
    const auto ulaShown = [] {
        const PlayerBehavior* ula = PlayerManager::Instance()->GetPlayer("online-ula");
        return ula && ula->GetVisible();
    };
    player.WaitUntil("the other castaway to arrive", [] { return PlayerManager::Instance()->GetPlayer("online-ula"); });
    player.Expect(!ulaShown(), "the other castaway to be hidden while the opening plays");

    const std::vector<std::string> read = TutorialOpening(player, world);
    player.Expect(ulaShown(), "the other castaway to be seen once K leaves the player with his dog");
    // The opening hides the HUD and the server's messages with it, so its first two events are checked at the world.
    player.Expect(std::ranges::none_of(world.FrontendRefused(),
                                       [](const std::string& refused) { return refused.starts_with("TutorialEvent"); }),
                  "none of the opening's events refused");

    player.Step("walking, as K asks on the tutorial island");
    WaitForEvent(player, "tutorial_welcome");
    HearOut(player);
    player.WaitFor(Player::Label("주변을 걸어 보세요"));
    // The marker leads to the nearest warphole, where the server says it is.
    player.WaitUntil("the marker to the nearest warphole", [] {
        const auto* navigation = UIManager::FindScript<NavigateGroup>();
        return navigation && navigation->Point().Has("tutorial_welcome");
    });
    player.WaitFor("Distance/Text");
    player.Look("nearest_warphole");
    Walk(player, KeyCode::W, 3);

    player.Step("having heard the flows that the island and the quest began");
    // Their lines followed K's parting word in the same box, as each flow's event came in turn: the island's as the
    // guide began, the quest's once the server said its reward was taken.
    player.Expect(ReadLine(read, "나는 먼저 마을로 가 있겠네. 저 녀석을 따라가 보게."), "K's parting word read");
    player.Expect(ReadLine(read, "이 섬에서 배운 것은 다음 섬에서도 쓸모가 있을 걸세."),
                  "the island's flow's line read in the talk box");
    player.Expect(ReadLine(read, "첫 임무를 마쳤군. 보상은 잘 받았겠지?"),
                  "K's word on the first task, which the quest's flow tells, read in the talk box");
    const auto told = [](std::string_view event) {
        const auto& done = PlayGuideSystem::Instance()->CompletedEvents();
        return std::ranges::find(done, event) != done.end();
    };
    player.Expect(told("tutorial_island") && told("tutorial_quest"), "the island's and the quest's flows kept as told");

    player.Step("reaching a level, which begins its flow");
    world.Push(Messages::Statistics{.Level = 13, .Exp = 30000});
    WaitForEvent(player, "tutorial_level");
    player.WaitFor(Player::Label("한 걸음 더"));
    player.Look("level_chapter");
    HearOut(player);
    ExpectHandOverMenuButton(player);
    player.Click("MenuButton");
    ExpectHandUnderEntry(player, "Skill");
    player.Look("hand_on_skills");
    player.Click("Skill");
    player.WaitUntil("the level's flow to end", [] { return CurrentEvent() != "tutorial_level"; }, 20);
}

} // namespace Tarvish::Testing
