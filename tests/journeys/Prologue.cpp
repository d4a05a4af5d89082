// The prologue as a new player meets it: the card, the conductor's pages, the passengers and the one chosen, the walk
// to the cafeteria, eating and drinking, the tunnel and the rain; the menu's settings and its skip, cancelled; the
// agent taken in the rear car, the emergency axe, the raptor's leap, a dodge and the blows that fell it; the T-rex,
// the white-out, the movie, and the creation screen with the chosen passenger's gender and job.
#include "actors/ObjectManager.h"
#include "actors/animation/PlayerAnimationCondition.h"
#include "actors/character/CostumeActorBehavior.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "core/scene/QUtility.h"
#include "core/shared/Player.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/Bubbles.h"
#include "journeys/Journey.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/status/StatusEffectSystem.h"
#include "logic/status/StatusEffects.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "prologue/raptor/PrologueAIRaptor.h"
#include "prologue/scenery/PrologueTrainManager.h"
#include "prologue/scenery/PrologueTunnelController.h"
#include "prologue/scenery/ScrollBackgroundController.h"
#include "prologue/scenery/TrainTrexController.h"
#include "prologue/triggers/TriggerActions.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "render/camera/MainCamera.h"
#include "render/shadows/ContactShadowModel.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/hud/JoystickGroup.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroup.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroup_PC.h"
#include "ui/screens/prologue/guide/PrologueGuideGroupBase.h"
#include "ui/screens/prologue/guide/PrologueGuideMaskGroup.h"
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"
#include "ui/screens/prologue/menu/PrologueLeftMenuListGroupBase.h"
#include "ui/screens/prologue/overlay/PrologueOverlayGroup.h"
#include "ui/screens/prologue/talk/PrologueNPCFloatingGroup.h"
#include "ui/screens/prologue/todo/PrologueToDoListGroup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <functional>
#include <optional>
#include <utility>

namespace Tarvish::Testing {
namespace {

using Shared::Player::Job;

constexpr const char* GuideText = "Main/Talk/Box/Text";

/// The top of the country's grass, on which the view's points are cast.
constexpr float GrassTop = -90;
/// Neighbouring blocks meet end to end; a point on their seam is covered by either, short of the rounding.
constexpr float Seam = 1;

/// Where the camera's view finds no ground at some moment of the country's streaming past: a point of the screen that
/// looks above the horizon, or down on ground that one of the blocks covers only now and then, shows the clear colour
/// past the ground's end. Empty when the ground fills the view, or outside the train.
std::string BareGroundInView() {
    const Node* country = Scene::FindNamed("Country");
    const auto* scroll = country ? country->Get<ScrollBackgroundController>() : nullptr;
    if (!scroll || country->ChildCount() == 0 || scroll->WrapBound() == 0) return "";
    const Node& blocks = *country->Child(0);
    std::vector<float> along;
    float across = std::numeric_limits<float>::infinity();
    for (const Node* block : blocks.Children()) {
        along.push_back(block->LocalPosition().z);
        const auto* land = block->Get<MeshRenderer>();
        if (!land || !land->GetMesh()) continue;
        const Bounds bounds = land->GetMesh()->LocalBounds();
        across = std::min({across, -bounds.Min.z, bounds.Max.z});
    }
    const float size = scroll->BlockSize(), bound = scroll->WrapBound();
    const Camera& camera = MainCamera::Instance()->GetCamera();
    for (int row = 0; row <= 4; ++row) {
        for (int column = 0; column <= 6; ++column) {
            const Vector2 screen(Screen::Width() * column / 6.f, Screen::Height() * row / 4.f);
            const Ray ray = camera.ScreenToRay(screen);
            // Where the view meets the ground, or, looking past the land's side or over the horizon, where it passes
            // the ridge of hills along the land's side, which closes the view there.
            Vector3 seen = blocks.ToLocal(ray.PointAt((GrassTop - ray.Origin.y) / ray.Direction.y));
            if (ray.Direction.y >= 0 || std::abs(seen.x) > across) {
                const Vector3 from = blocks.ToLocal(ray.Origin),
                              towards = blocks.ToLocal(ray.Origin + ray.Direction) - from;
                if (std::abs(towards.x) < 1e-4f)
                    return Concat("the view along the land past its end at screen point ", screen.x, ", ", screen.y);
                seen = from + towards * ((std::copysign(across, towards.x) - from.x) / towards.x);
            }
            for (float moved = 0; moved < -bound; moved += size / 40) {
                const bool covered = std::ranges::any_of(along, [&](float z) {
                    return std::abs(ScrollBackgroundController::Scrolled(z, moved, bound) - seen.z) <= size / 2 + Seam;
                });
                if (!covered)
                    return Concat("the land's end at screen point ", screen.x, ", ", screen.y, ": ground ",
                                  blocks.ToWorld(seen).x, ", ", blocks.ToWorld(seen).z,
                                  " left bare once the blocks have moved on ", moved);
            }
        }
    }
    return "";
}

void ExpectGroundFillsTheView(Player& player, std::string_view when) {
    const std::string bare = BareGroundInView();
    if (bare.empty()) return;
    player.Look("prologue_bare_ground");
    player.Expect(false, Concat("the ground to fill the view ", when, ", not ", bare));
}

/// A shot of the prologue, in which the ground must fill the view wherever the camera is.
void Shot(Player& player, std::string_view name) {
    ExpectGroundFillsTheView(player, Concat("in the shot ", name));
    player.Look(name);
}

std::string ShownText(Player& player, std::string_view widget) {
    return player.WaitFor(widget).Get<UILabel>()->GetText();
}

/// Lets the page type out, then moves on as a player would: a tap on the box, or the space key on a PC.
void NextPage(Player& player) {
    player.Wait(2.5);
    if (player.IsMobile()) {
        player.Click("Main/Touch");
    } else {
        player.Press(KeyCode::Space);
    }
    player.Wait(0.3);
}

/// From the title, past the card and the conductor's three pages, to the words on choosing a passenger.
void PastTheConductor(Player& player) {
    Road::PressStart(player);
    player.WaitFor("PrologueCurtain/Year");
    player.WaitUntilGone("PrologueCurtain");
    player.WaitFor(GuideText);
    for (int page = 0; page < 3; ++page) NextPage(player);
    player.WaitFor("Main/System");
}

std::string SelectScreen(Player&) {
    return "PrologueCharacterSelectGroup";
}

/// Who the passenger was shows whole on the card: the last line of the words about them ends inside its view.
void ExpectCardWhole(Player& player) {
    const std::string about = SelectScreen(player) + "/Card/About";
    const float cut = player.WaitFor(about).Get<UIRect>()->WorldCorners()[0].y -
                      player.WaitFor(about + "/Comment").Get<UIRect>()->WorldCorners()[0].y;
    player.Expect(cut < 1, Concat("the passenger's story cut ", cut, " px short at the card's bottom"));
}

bool MessageBoxShown(Player&) {
    const MessageBox* box = UIManager::GetMessageBox();
    return box && box->IsShow();
}

std::string JobShown(Player& player) {
    return ShownText(player, SelectScreen(player) + "/Card/Job");
}

Vector2 OnScreen(Vector3 place) {
    return Vector2(MainCamera::WorldToScreenPos(place));
}

/// The touched passenger stands in sight beside the card, on the screen from the seat to the head: an upright phone's
/// card covered the passenger it described.
void ExpectPassengerBesideCard(Player& player, std::string_view name) {
    const Node& card = player.WaitFor(SelectScreen(player) + "/Card");
    const Vector2 low = Player::PointOn(card, {0, 0}), high = Player::PointOn(card, {1, 1});
    const Box2 covered{glm::min(low, high), glm::max(low, high)};
    const Box2 screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
    for (const float height : {40.f, 80.f, 120.f}) {
        const Vector2 at = OnScreen(Scene::FindNamed(name)->Position() + Vector3(0, height, 0));
        player.Expect(screen.Contains(at) && !covered.Contains(at),
                      Concat("the passenger in sight beside the card, not at ", at.x, ", ", at.y, " of the card's ",
                             covered.Min.x, ",", covered.Min.y, " to ", covered.Max.x, ",", covered.Max.y));
    }
}

/// On a phone the rings over the seated passengers' heads stand apart, each whole: upright, neighbours overlapped.
void ExpectPassengerMarksApart(Player& player) {
    const auto* buttons = UIManager::FindScript<PrologueInteractionButtonGroup>();
    struct Mark {
        std::string Name;
        Vector2 Center;
        float Radius;
    };
    std::vector<Mark> marks;
    for (const TriggerPrologueSelectCharacter* passenger : Scene::FindAll<TriggerPrologueSelectCharacter>()) {
        Node* button = buttons ? buttons->ButtonOf(*passenger->GetNode()) : nullptr;
        const Node* ring = button ? button->Find("Ring") : nullptr;
        player.Expect(ring != nullptr, Concat("a mark over ", passenger->GetNode()->Name));
        if (!ring) continue;
        const Vector2 low = Player::PointOn(*ring, {0, 0}), high = Player::PointOn(*ring, {1, 1});
        marks.push_back({passenger->GetNode()->Name, (low + high) * 0.5f, std::abs(high.x - low.x) / 2});
    }
    for (std::size_t i = 0; i < marks.size(); ++i)
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            const float apart = glm::distance(marks[i].Center, marks[j].Center);
            player.Expect(apart >= marks[i].Radius + marks[j].Radius,
                          Concat("the marks over ", marks[i].Name, " and ", marks[j].Name, " apart, not ", apart,
                                 " px between centres for rings of ", marks[i].Radius, " and ", marks[j].Radius));
        }
}

/// Taps or clicks a seated passenger.
void TouchPassenger(Player& player, std::string_view name) {
    const Node* passenger = Scene::FindNamed(name);
    player.Expect(passenger != nullptr, Concat("a passenger named ", name));
    // On a phone the passenger's button, which floats over its head; on the PC the figure itself.
    constexpr float ButtonLift = 110;
    player.ClickAt(player.IsMobile()
                       ? OnScreen(InteractionObject::GetInteractionPosition(passenger) + Vector3(0, ButtonLift, 0))
                       : OnScreen(passenger->Position() + Vector3(0, 70, 0)));
    player.Wait(0.6);
}

/// Half the width of a car, to the outer face of its walls.
constexpr float CarHalfWidth = 170;
/// Where the first car's front wall stands, with its doorway that leads out onto the tracks.
constexpr float FrontEnd = -720;
/// The cafeteria car's back wall, before the rear car's gangway.
constexpr float CafeteriaBackWall = 2260;

/// Walks to a place on the train's floor: a right click there on the PC, the stick towards it on a phone for as long
/// as the walk takes.
/// By the left button: a click of it on the PC, a tap on the phone.
void WalkTo(Player& player, Vector3 place, KeyCode button = KeyCode::Mouse1) {
    constexpr float WalkSpeed = 500;
    const auto left = [place] {
        const Vector3 from = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        return glm::distance(Vector2(from.x, from.z), Vector2(place.x, place.z));
    };
    if (player.IsMobile() && button == KeyCode::Mouse1) {
        // The stick goes on towards the place until the player is there; a frightened one walks slower.
        for (int leg = 0; leg < 4 && left() > 60; ++leg) {
            const Vector3 from = PlayerBehavior::LocalPlayer()->GetNode()->Position();
            const Vector2 towards = OnScreen(place) - OnScreen(from);
            const Vector2 stick(Screen::Width() * 0.2f, Screen::Height() * 0.25f);
            player.Drag(stick, stick + glm::normalize(towards) * (Screen::Height() * 0.15f), left() / WalkSpeed);
            player.Wait(0.3);
        }
    } else {
        const double seconds = left() / WalkSpeed;
        // A click lands where the camera shows the floor when the game reads it: while the camera still follows the
        // last walk, the same point of the screen is farther along by then.
        Vector2 shown(-1e9f);
        player.WaitUntil("the camera at rest", [&shown, place] {
            const Vector2 now = OnScreen(place);
            return glm::distance(std::exchange(shown, now), now) < 1;
        });
        player.ClickAt(OnScreen(place), button);
        player.Wait(seconds * 1.6 + 0.3);
    }
    player.Wait(0.5);
}

/// From where the shut gangway sends the player, back down the cafeteria's aisle, clear of the stools' end, which a
/// walk straight to the counter would meet; the stick, which overshoots and steers back, only as far as it comes.
void ExpectWalkedDownTheAisle(Player& player) {
    WalkTo(player, {1900, 0, -60});
    const float at = PlayerBehavior::LocalPlayer()->GetNode()->Position().x;
    player.Expect(at < 2000, Concat("the player walked back down the aisle, not stopped at x ", at));
}

/// Holds D on the PC, or the stick to the right on a phone, for a side below zero, W or the stick up for one above:
/// one way aslant along the train. Gives the furthest that the player came along it, watched frame by frame, since
/// the shut gangway sends the player back at once. The shot is taken as the player comes into the doorway.
float WalkAslant(Player& player, float side, double seconds, std::string_view shot) {
    const auto at = [] { return PlayerBehavior::LocalPlayer()->GetNode()->Position(); };
    float furthest = at().x;
    const Vector2 up = glm::normalize(OnScreen(at() + Vector3(0, 100, 0)) - OnScreen(at()));
    const Vector2 stick(Screen::Width() * 0.2f, Screen::Height() * 0.25f);
    const Vector2 held = stick + (side < 0 ? Vector2(1, 0) : up) * (Screen::Height() * 0.15f);
    const KeyCode key = side < 0 ? KeyCode::D : KeyCode::W;
    constexpr int PushFrames = 8;
    if (player.IsMobile()) {
        player.Point(stick, false);
        for (int frame = 0; frame <= PushFrames; ++frame)
            player.Point(glm::mix(stick, held, static_cast<float>(frame) / PushFrames), true);
    } else {
        Input::Inject::Key(key, true);
    }
    for (double walked = 0; walked < seconds; walked += player.FrameSeconds) {
        if (player.IsMobile()) player.Point(held, true);
        player.Wait(player.FrameSeconds);
        constexpr float Doorway = CafeteriaBackWall - 20;
        if (at().x > Doorway && furthest <= Doorway) Shot(player, shot);
        furthest = std::max(furthest, at().x);
    }
    if (player.IsMobile())
        player.Point(held, false);
    else
        Input::Inject::Key(key, false);
    player.Wait(0.3);
    return furthest;
}

// Nothing of the menu's folded panel is left at the screen's left edge.
void ExpectMenuPanelPutAway(Player& player) {
    player.WaitUntil(
        "the menu's panel wholly off the screen",
        [&player] {
            const Node* ground = player.Find("MenuPanel/Ground");
            return !ground || Player::PointOn(*ground, {1, 0.5f}).x <= 0;
        },
        2);
}

InteractionMenuListWidgetBase& Ring() {
    return *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
}

/// The ring's entry of that id, once it shows.
Node* RingEntry(std::string_view id) {
    for (const auto& menu : Ring().Menus)
        if (menu && menu->Valid && menu->Data.Id == id && menu->GetNode()->IsActive()) return menu->GetNode();
    return nullptr;
}

/// Whether the ring is drawn over the bubbles and words that float over the talkers' heads.
bool RingOverBubbles() {
    const int ring = UIPanel::Find(UIManager::FindScript<InteractionGroup>()->GetNode())->GetDepth();
    const std::array<Node*, 2> floating{UIManager::FindScript<ChatBubbleGroup>()->GetNode(),
                                        UIManager::FindScript<PrologueNPCFloatingGroup>()->GetNode()};
    return std::ranges::all_of(floating, [ring](Node* over) { return UIPanel::Find(over)->GetDepth() < ring; });
}

/// The bubble of that diner's line while one shows.
const ChatBubble* DinerBubble(std::string_view name) {
    const Node* node = Scene::FindNamed(name);
    return node ? Bubbles::BubbleOf(node->Get<CostumeActorBehavior>()->EntityId) : nullptr;
}

/// What of the open ring, its name or one of its buttons, a diner's bubble stands under; empty when none does.
std::string BubbleUnderRing() {
    std::vector<std::pair<std::string, Box2>> parts;
    if (const Node* name = Ring().GetNode()->Find("Name"); name && name->IsActive())
        parts.emplace_back("name", name->Get<UIWidget>()->BoxIn(nullptr));
    for (const auto& menu : Ring().Menus)
        if (menu && menu->Valid && menu->GetNode()->IsActive())
            parts.emplace_back(Concat("entry ", menu->Data.Id), menu->GetNode()->Get<UIWidget>()->BoxIn(nullptr));
    for (const char* diner : {"Diner01", "Diner02"}) {
        const ChatBubble* bubble = DinerBubble(diner);
        if (!bubble || !bubble->Box() || !bubble->GetNode()->IsActive()) continue;
        const Box2 box = bubble->Box()->BoxIn(nullptr);
        for (const auto& [part, at] : parts)
            if (box.Overlaps(at))
                return Concat(diner, "'s bubble (", box.Min.x, ",", box.Min.y, " to ", box.Max.x, ",", box.Max.y,
                              ") under the ring's ", part, " (", at.Min.x, ",", at.Min.y, " to ", at.Max.x, ",",
                              at.Max.y, ")");
    }
    return {};
}

/// Touches the meal on the counter and takes an entry of its ring.
/// Touches the meal and takes that entry of its ring; what the player has had is still offered, and would only play its
/// motion again.
void UseMeal(Player& player, std::string_view id, std::string_view had = {}) {
    const Node* meal = Scene::FindNamed("Meal");
    player.ClickAt(OnScreen(meal->Position() + Vector3(60, 20, 0)));
    player.WaitUntil(Concat("the ring's entry ", id), [id] { return RingEntry(id) != nullptr; });
    player.Wait(0.5);
    // The meal's name keeps off the dishes that it names, which stand on the counter over the ring's centre.
    const Node& name = player.WaitFor("InteractionGroup/Ring/Name");
    const Vector2 corner = Player::PointOn(name, {0, 0}), across = Player::PointOn(name, {1, 1});
    const Box2 named{glm::min(corner, across), glm::max(corner, across)};
    for (const char* dish : {"Food", "Drink"}) {
        const Vector3 at = Scene::FindNamed(dish)->Position();
        for (const float up : {0.0f, 20.0f}) {
            const Vector2 seen = OnScreen(at + Vector3(0, up, 0));
            player.Expect(!named.Contains(seen),
                          Concat("the meal's name clear of its ", dish, ", not over it at ", seen.x, ",", seen.y));
        }
    }
    // The diners' lines at the next table keep off the ring's buttons, whose hexes would cut their words.
    std::string under;
    for (int look = 0; look < 20 && under.empty(); ++look, player.Wait(0.1)) under = BubbleUnderRing();
    if (!under.empty()) Shot(player, "prologue_bubble_under_meal_ring");
    player.Expect(under.empty(), under);
    if (!had.empty()) {
        player.Expect(RingEntry(had) != nullptr, Concat("the ring's entry ", had, " still offered once it was had"));
        Shot(player, "prologue_ring_after_eating");
    }
    player.ClickAt(Player::CenterOf(*RingEntry(id)));
}

/// Whether the passenger's figure is drawn in the shade that puts it in the background.
bool Dimmed(std::string_view name) {
    for (Renderer* renderer : Scene::FindNamed(name)->GetAllInChildren<Renderer>())
        for (const auto& material : renderer->OwnMaterials())
            if (material && material->HasProperty("_Color")) return material->MainColor().r < 0.5f;
    return false;
}

/// The name of the lit sphere that the figure's first lit material is drawn with, empty for none.
std::string LitSphereOf(const Node& figure) {
    for (Renderer* renderer : figure.GetAllInChildren<Renderer>())
        for (const auto& material : renderer->OwnMaterials())
            if (material && material->HasProperty("_LitSphereTex")) {
                const auto sphere = material->GetTexture("_LitSphereTex");
                return sphere ? sphere->Name : std::string();
            }
    return {};
}

/// Whether a flash of lightning lights the figure: its lit sphere is the lightning's.
bool LitByLightning(std::string_view name) {
    return Strings::Contains(LitSphereOf(*Scene::FindNamed(name)), "lightning");
}

/// Whether the figure is lit as the car's lamps light it, not as the open air does.
bool LitByTheCarsLamps(const Node& figure) {
    return LitSphereOf(figure) == "lit_sphere_insidetrain";
}

/// How strongly a flash of lightning shines in at each car's windows, the rear car's among them, in the order the scene
/// holds them; 0 for a car whose windows are not drawn.
std::vector<float> WindowsLitByLightning() {
    std::vector<float> lit;
    for (MeshRenderer* pane : Scene::FindAll<MeshRenderer>(Inactive::Include)) {
        if (pane->GetNode()->Name != "ThunderGlow") continue;
        const auto& materials = pane->OwnMaterials();
        lit.push_back(pane->IsEnabled() && !materials.empty() ? materials.front()->GetFloat("_Intensity") : 0);
    }
    return lit;
}

/// How far from the player, along the ground, the top of the view reaches; past the island's end when it looks up.
float ViewReach() {
    const Camera& camera = MainCamera::Instance()->GetCamera();
    const Vector3 player = PlayerBehavior::LocalPlayer()->GetNode()->Position();
    float reach = 0;
    for (const float y : {0.f, float(Screen::Height())}) {
        const Ray ray = camera.ScreenToRay({Screen::Width() / 2.f, y});
        if (ray.Direction.y >= 0) return std::numeric_limits<float>::infinity();
        const Vector3 ground = ray.PointAt((player.y - ray.Origin.y) / ray.Direction.y);
        reach = std::max(reach, glm::length(Vector2(ground.x - player.x, ground.z - player.z)));
    }
    return reach;
}

/// What the passenger says in their bubble now.
std::string Says(std::string_view name) {
    const Node* passenger = Scene::FindNamed(name);
    const auto* labels = UIManager::FindScript<PrologueNPCFloatingGroup>();
    return passenger && labels ? labels->ShownText(*passenger->Get<CostumeActorBehavior>()) : "";
}

/// Whether any talker's bubble shows now.
bool ABubbleShows() {
    const auto* labels = UIManager::FindScript<PrologueNPCFloatingGroup>();
    if (!labels) return false;
    for (Node* label : labels->GetNode()->Children()) {
        const Node* bubble = label->Find("ChatBubble");
        if (bubble && bubble->IsActive() && bubble->Get<UIWidget>()->CalculateFinalAlpha() > 0) return true;
    }
    return false;
}

bool StrapsSwing() {
    Node* straps = Scene::FindNamed("Straps");
    return straps && straps->Find("Rig")->Get<AnimationPlayer>()->IsPlaying();
}

bool Struck(std::string_view todo) {
    const auto found = PrologueToDoListSystem::Instance()->FindToDo(todo);
    return found && found->IsCompleted;
}

/// Where the bubble covers the player's own figure, a point of it between the feet and the head; none where it keeps
/// clear of it.
std::optional<Vector2> OverPlayer(const ChatBubble& bubble) {
    const PlayerBehavior& me = *PlayerBehavior::LocalPlayer();
    const Node* head = me.GetBodyPartTransform(Shared::Battle::BodyPart::Head, true);
    if (!head || !bubble.Box()) return std::nullopt;
    const Node& box = *bubble.Box()->GetNode();
    const Vector2 corner = Player::PointOn(box, {0, 0}), across = Player::PointOn(box, {1, 1});
    const Box2 covered{glm::min(corner, across), glm::max(corner, across)};
    const Vector3 feet = me.GetNode()->Position();
    for (float share = 0; share <= 1; share += 0.125f) {
        const Vector2 at = OnScreen(glm::mix(feet, head->Position(), share));
        if (covered.Contains(at)) return at;
    }
    return std::nullopt;
}

/// The rear door stands open.
bool DoorOpen() {
    const Node* trigger = Scene::FindNamed("Trigger_train_03_door_02");
    const auto* door = trigger ? trigger->Get<TriggerDoorController>() : nullptr;
    return door && door->IsOpen();
}

bool HoldsAxe() {
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    return me && me->CurrentWeaponFramework() == WeaponFramework::TWOHAND;
}

bool MaskShown() {
    const auto* mask = UIManager::FindScript<PrologueGuideMaskGroup>();
    return mask && mask->GetNode()->IsActive();
}

/// Whether the mask dims the screen round its hole, rather than only pointing at it.
bool MaskDims() {
    const Node* dim = MaskShown() ? UIManager::FindScript<PrologueGuideMaskGroup>()->GetNode()->Find("LT") : nullptr;
    return dim && dim->IsActive();
}

Node* ActionButton(int slot) {
    const auto* combat = UIManager::FindScript<CombatGroup>();
    Node* button = combat ? combat->FindActionButton(slot) : nullptr;
    return button && button->IsActive() ? button : nullptr;
}

/// The end walls of the cars between the camera and the player (or the one named), who stands just beyond them, are
/// drawn see-through: one hid the player taking the axe by it, and an upright phone's card on the passenger at the end
/// of the car showed the wall in their place.
void ExpectWallsSeenThrough(Player& player, std::string_view name = {}) {
    // A passenger sits a little further from the wall than the player stands when they take the axe.
    const float Beyond = name.empty() ? 250 : 320;
    const Vector3 at = (name.empty() ? PlayerBehavior::LocalPlayer()->GetNode() : Scene::FindNamed(name))->Position();
    int before = 0;
    for (MeshRenderer* wall : Scene::FindAll<MeshRenderer>()) {
        if (wall->GetNode()->Tag != "EndWall") continue;
        const float beyond = at.x - wall->GetNode()->Position().x;
        if (beyond <= 0 || beyond > Beyond || std::abs(at.z - wall->GetNode()->Position().z) > CarHalfWidth) continue;
        ++before;
        const auto& materials = wall->OwnMaterials();
        player.Expect(!materials.empty() && materials.front()->MainColor().a < 0.5f,
                      Concat("the end wall at x ", wall->GetNode()->Position().x, " seen through, the player ", beyond,
                             " beyond it"));
    }
    player.Expect(before > 0, Concat("an end wall just before the player at x ", at.x));
}

/// The heights over a figure's feet that the camera must see, seated or standing: from the hips to the head.
constexpr std::array<float, 3> BodyHeights{50, 80, 110};

/// Whether the sight line from that part of a figure to the camera, walked in steps over its last few metres, passes
/// through the box.
bool SightCrosses(const Bounds& box, Vector3 part) {
    constexpr float Reach = 400, Step = 2;
    const Vector3 camera = MainCamera::WorldToScreenRay(part).Origin;
    const float reach = std::min(Reach, glm::distance(camera, part));
    const Vector3 towardCamera = glm::normalize(camera - part);
    for (float along = Step; along < reach; along += Step)
        if (box.Contains(part + towardCamera * along)) return true;
    return false;
}

/// The box drawn in by the margin, but along the train, where a seat's back is thin, by no more than a fifth of it.
Bounds Within(const Bounds& box, float margin) {
    const Vector3 by(std::min(margin, 4.0f), margin, margin);
    return {box.Min + by, box.Max - by};
}

/// The seats' backs that stand between the camera and some part of a figure standing there; with a margin, only those
/// that the sight line passes through well inside their edges.
std::vector<const Node*> SeatBacksBefore(Vector3 at, float margin = 0) {
    std::vector<const Node*> before;
    for (MeshRenderer* seat : Scene::FindAll<MeshRenderer>()) {
        if (seat->GetNode()->Tag != "SeatBack") continue;
        const Bounds box = Within(seat->WorldBounds(), margin);
        if (std::ranges::any_of(BodyHeights,
                                [&](float height) { return SightCrosses(box, at + Vector3(0, height, 0)); }))
            before.push_back(seat->GetNode());
    }
    return before;
}

/// No seat back stands drawn solid between the camera and the passenger on the card, from the hips to the head.
void ExpectSeatBacksSeenThrough(Player& player, std::string_view name) {
    const PrologueTrainManager& train = *PrologueTrainManager::Instance();
    const auto before = SeatBacksBefore(Scene::FindNamed(name)->Position());
    for (const Node* seat : before)
        player.Expect(train.IsSeenThrough(*seat), Concat("the seat back ", seat->Name, " seen through before ", name));
    player.Expect(!before.empty(), Concat("a seat back between the camera and ", name));
}

/// Puts the player in the rear car's aisle where one of its seats' backs surely stands between their hips and the
/// camera, and expects that back seen through, and drawn so, once the frames have run. Surely: the sight line runs
/// through the back well inside its edges, from there and from a step to either side.
void ExpectSeatBackSeenThroughInTheAisle(Player& player) {
    constexpr float Margin = 12, Aside = 6;
    const Vector3 hips(0, BodyHeights.front(), 0);
    const Vector3 at = PlayerBehavior::LocalPlayer()->GetNode()->Position();
    std::optional<Vector3> spot;
    const Node* seat = nullptr;
    // Along the middle of the rear car's aisle, short of where the raptor leaps in.
    for (float x = 2400; x < 2900 && !spot; x += 2) {
        const Vector3 place(x, at.y, 0);
        for (MeshRenderer* back : Scene::FindAll<MeshRenderer>()) {
            if (back->GetNode()->Tag != "SeatBack") continue;
            const Bounds box = Within(back->WorldBounds(), Margin);
            if (std::ranges::all_of(std::array{Vector3(0), Vector3(Aside, 0, 0), Vector3(-Aside, 0, 0),
                                               Vector3(0, 0, Aside), Vector3(0, 0, -Aside)},
                                    [&](Vector3 step) { return SightCrosses(box, place + step + hips); })) {
                spot = place;
                seat = back->GetNode();
                break;
            }
        }
    }
    if (!spot) return player.Expect(false, "a place in the rear car's aisle that a seat's back hides from the camera");
    PlayerController::Instance()->Teleport(*spot, PlayerController::TeleportType::Unknown, true);
    Vector2 shown(-1e9f);
    player.WaitUntil("the camera at rest on the player", [&shown, spot] {
        const Vector2 now = OnScreen(*spot);
        return glm::distance(std::exchange(shown, now), now) < 1;
    });
    player.Wait(0.5);
    Shot(player, "prologue_behind_a_seat");
    const Vector3 now = PlayerBehavior::LocalPlayer()->GetNode()->Position();
    player.Expect(glm::distance(now, *spot) < 2 &&
                      SightCrosses(Within(seat->Get<Renderer>()->WorldBounds(), 4), now + hips),
                  Concat("the seat back ", seat->Name, " between the camera and the player at ", now.x, " ", now.z));
    const auto& materials = seat->Get<Renderer>()->OwnMaterials();
    player.Expect(PrologueTrainManager::Instance()->IsSeenThrough(*seat) && !materials.empty() &&
                      materials.front()->MainColor().a < 0.5f,
                  Concat("the seat back ", seat->Name, " seen through before the player in the aisle at ", now.x));
}

/// A touch where the guide points at the axe, as a player touches it: where its hand presses on a phone, on the place
/// marker on the PC, which shows no hand. The axe offers to be taken, and the marker has done its work. Only the
/// button over the case answered: the hand pressed on the case, under the axe's own box.
void TouchAxeWhereTheGuidePoints(Player& player) {
    auto* helper = UIManager::FindScript<ProloguePlayGuideHelperGroup>();
    Node* marker = helper->Arrow().GetNode();
    player.WaitUntil("the guide pointing at the axe", [&] {
        return marker->IsActive() && helper->Arrow().WithinScreen() && (!player.IsMobile() || helper->IsHandShown());
    });
    player.Wait(0.5);
    Shot(player, "prologue_axe_pointed_at");
    const Node* pressed = player.IsMobile() ? player.Find("ProloguePlayGuideHelperGroup/Hand") : marker->Find("Marker");
    player.ClickAt(Player::CenterOf(*pressed));
    player.WaitUntil("the axe's ring, where the guide pointed", [] { return RingEntry("0") != nullptr; }, 3);
    player.Expect(!marker->IsActive(), "the place marker put away once the axe is touched");
    player.Wait(0.5);
    Shot(player, "prologue_axe_touched");
}

/// Takes the axe from its case by its button: a tap on the phone, the key on the PC; then the ring's entry.
void TakeAxe(Player& player) {
    const Node* axe = Scene::FindNamed("Axe");
    player.Expect(axe != nullptr, "the axe in its case");
    if (player.IsMobile()) {
        player.WaitUntil("the axe's button", [axe] {
            const auto* buttons = UIManager::FindScript<PrologueInteractionButtonGroup>();
            return buttons && buttons->ButtonOf(*axe);
        });
        player.Wait(1);
        Shot(player, "prologue_axe_button");
        // A finger put down on the button and moved on is the stick's, as anywhere else on the floor.
        const Vector3 before = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        const Vector2 button =
            Player::CenterOf(*UIManager::FindScript<PrologueInteractionButtonGroup>()->ButtonOf(*axe));
        player.Drag(button, button - Vector2(0, Screen::Height() * 0.08f), 0.3);
        player.Wait(0.5);
        const float walked = glm::distance(before, PlayerBehavior::LocalPlayer()->GetNode()->Position());
        player.Expect(walked > 10, Concat("a drag from the axe's button walks the player, not ", walked, " units"));
        player.WaitUntil("the axe's button again", [axe] {
            const auto* buttons = UIManager::FindScript<PrologueInteractionButtonGroup>();
            return buttons && buttons->ButtonOf(*axe);
        });
        player.Wait(1);
        player.ClickAt(Player::CenterOf(*UIManager::FindScript<PrologueInteractionButtonGroup>()->ButtonOf(*axe)));
    } else {
        player.WaitUntil("the axe's label with its key", [axe] {
            const auto* buttons = UIManager::FindScript<PrologueInteractionButtonGroup_PC>();
            Node* label = buttons ? buttons->ButtonOf(*axe) : nullptr;
            return label && label->Find("Prop/Shortcut")->IsActive();
        });
        player.Wait(0.5);
        Shot(player, "prologue_axe_button");
        player.Press(KeyCode::E);
    }
    player.WaitUntil("the axe's ring", [] { return RingEntry("0") != nullptr; });
    player.Wait(0.5);
    // A count on the entry stands beside its name, not over its first letters.
    Node* entry = RingEntry("0");
    const Node* queue = entry->Find("Queue");
    const Node* name = entry->Find("Texts/Label");
    if (queue && queue->IsActive() && name) {
        Shot(player, "prologue_axe_ring");
        // The words as printed, which a wide box around them would not tell.
        const Box2 box = name->Get<UIWidget>()->BoxIn(nullptr);
        const float scale = (box.Max.x - box.Min.x) / std::max(float(name->Get<UIWidget>()->Width()), 1.f);
        const Box2 label = Box2::Around(box.Center(), name->Get<UILabel>()->PrintedSize() * scale);
        player.Expect(!queue->Get<UIWidget>()->BoxIn(nullptr).Overlaps(label), "the entry's count clear of its name");
    }
    player.ClickAt(Player::CenterOf(*entry));
}

bool Has(std::string_view effect) {
    return StatusEffectSystem::Instance()->GetStatusEffects().GetStatusEffect(effect) != nullptr;
}

/// The place marker, where one shows, stands clear of the task list's rows, which would otherwise hide it.
void ExpectMarkerClearOfTasks(Player& player) {
    auto* helper = UIManager::FindScript<ProloguePlayGuideHelperGroup>();
    const auto* list = UIManager::FindScript<PrologueToDoListGroup>();
    if (!helper || !list || !helper->Arrow().GetNode()->IsActive()) return;
    const Box2 marker = helper->Arrow().GetNode()->Find("Marker")->Get<UIWidget>()->BoxIn(nullptr);
    for (const auto& item : list->Items()) {
        const UISprite* back = item.Control ? item.Control->Back() : nullptr;
        if (!back || !back->GetNode()->IsActive() || back->CalculateFinalAlpha() < 0.1f) continue;
        player.Expect(!back->BoxIn(nullptr).Overlaps(marker),
                      Concat("the place marker clear of the task \"", item.Control->RealText(), "\""));
    }
}

} // namespace

JOURNEY(prologue) {
    Road::PressStart(player);
    player.Step("the card names the place and this year");
    const std::time_t now = std::time(nullptr);
    const std::string year = std::to_string(std::localtime(&now)->tm_year + 1900);
    player.WaitFor("PrologueCurtain/Year");
    player.Wait(1);
    player.Expect(ShownText(player, "PrologueCurtain/Year").find(year) != std::string::npos, "this year on the card");
    // The passengers begin to talk behind the card: no word of theirs shows over it, not even as it fades.
    bool behind = false;
    for (const Node* card = player.Find("PrologueCurtain"); card && card->IsActive(); player.Wait(0.05)) {
        if (!ABubbleShows()) continue;
        behind = true;
        if (card->Get<UIWidget>()->GetAlpha() > 0.8f) continue;
        player.Look("bubble_over_card");
        break;
    }
    player.Expect(!behind, "no passenger's bubble behind the card, to show through it as it fades");
    player.WaitUntilGone("PrologueCurtain");

    player.Step("the conductor speaks, a page at a time");
    player.WaitFor(GuideText);
    player.WaitUntil("passengers talking across the aisle", [] { return !Says("Passenger03").empty(); }, 5);
    player.Expect(UIPanel::Find(UIManager::FindScript<PrologueNPCFloatingGroup>()->GetNode())->GetDepth() >
                      UIPanel::Find(UIManager::FindScript<PrologueInteractionButtonGroupBase>()->GetNode())->GetDepth(),
                  "the passengers' words drawn over the buttons above their heads, which would hide them");
    player.Wait(1);
    Shot(player, "prologue_conductor");
    const std::string first = ShownText(player, GuideText);
    player.Expect(first.find(year) != std::string::npos, "the year in the first page");
    player.Step("the settings, opened as the conductor speaks, lie over the talk, which waits for them");
    const auto talkShown = [] { return UIManager::FindScript<PrologueGuideGroupBase>()->IsVisible(); };
    player.Click("MenuButton");
    player.Wait(0.4);
    player.Click("MenuPanel/Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    player.WaitUntil("the talk out of the settings' way", [&] { return !talkShown(); }, 2);
    player.Wait(2.5);
    player.Expect(!player.Find("Main/Touch") && !player.Find(GuideText),
                  "the talk's box, drawn over every screen, out of sight and of the pointer's way");
    // The space key is the open screen's.
    if (!player.IsMobile()) player.Press(KeyCode::Space);
    player.Wait(0.3);
    Shot(player, "prologue_settings_over_talk");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ConfigGroup/Tabs/default");
    player.WaitUntil("the talk back once the settings close", talkShown, 2);
    player.Expect(ShownText(player, GuideText) == first, "the conductor's page kept while the settings were open");

    NextPage(player);
    player.Expect(ShownText(player, GuideText) != first, "the next page after a tap");
    NextPage(player);
    NextPage(player);
    player.WaitFor("Main/System");
    Shot(player, "prologue_caption");
    // A player tapping on through the conductor's pages would otherwise put away the only words on what to do next.
    NextPage(player);
    player.Expect(ShownText(player, "Main/System") == LocalizeSystem::Get("#prologue_guide_choose_0"),
                  "the words on choosing a passenger kept past one more tap");
    if (player.IsMobile()) ExpectPassengerMarksApart(player);

    player.Step("touching a passenger shows who they were");
    TouchPassenger(player, "Passenger07");
    player.WaitFor(SelectScreen(player) + "/Card/Job");
    player.Wait(1);
    Shot(player, "prologue_passenger");
    ExpectPassengerBesideCard(player, "Passenger07");
    player.Expect(JobShown(player) == L10N::T::GetName(Job::Engineer), "the engineer's job");
    ExpectCardWhole(player);
    player.Expect(Dimmed("Passenger01") && !Dimmed("Passenger07"), "the other passengers dimmed");
    player.Expect(LitByTheCarsLamps(*Scene::FindNamed("Passenger01")) &&
                      LitByTheCarsLamps(*Scene::FindNamed("Passenger07")),
                  "the passengers lit by the car's lamps");
    if (player.IsMobile()) {
        const auto* buttons = UIManager::FindScript<PrologueInteractionButtonGroup>();
        player.Expect(buttons && !buttons->ButtonOf(*Scene::FindNamed("Passenger01")),
                      "no other passenger's button over the card");
    }

    player.Step("another look for the same passenger");
    const auto look = [] {
        std::string shown;
        for (const auto& [part, value] :
             Scene::FindNamed("Passenger07")->Get<CostumeActorBehavior>()->GetCostumeDictionary())
            shown += Concat(part, "=", value, ";");
        return shown;
    };
    const std::string before = look();
    player.Click(player.IsMobile() ? SelectScreen(player) + "/Buttons/Look" : SelectScreen(player) + "/Card/Look");
    player.Wait(1);
    player.Expect(look() != before, "another look");
    Shot(player, "prologue_rerolled");

    if (!player.IsMobile()) {
        player.Step("the arrows visit the passengers");
        player.Click(SelectScreen(player) + "/Next");
        player.Wait(0.8);
        const std::string next = JobShown(player);
        Shot(player, "prologue_next_passenger");
        player.Click(SelectScreen(player) + "/Previous");
        player.Wait(0.8);
        player.Expect(JobShown(player) == L10N::T::GetName(Job::Engineer), "back to the engineer");
        player.Expect(!next.empty(), "a job for the next passenger");

        player.Step("the arrows' keys visit the passengers one at a time, and Space gives another look");
        for (const auto& [arrow, command] :
             {std::pair{"/Previous", InputCommand::PrevUIGroup}, std::pair{"/Next", InputCommand::NextUIGroup}})
            player.Expect(player.Read(SelectScreen(player) + arrow + "/Key") == InputSystem::GetKeyCaption(command),
                          Concat("the key of ", arrow, " named beneath it"));
        player.Press(KeyCode::E);
        player.Wait(0.8);
        player.Expect(JobShown(player) == next, "E to the next passenger");
        player.Press(KeyCode::Q);
        player.Wait(0.8);
        player.Expect(JobShown(player) == L10N::T::GetName(Job::Engineer), "Q back to the engineer");
        const std::string byClick = look();
        player.Press(KeyCode::Space);
        player.Wait(1);
        player.Expect(look() != byClick, "another look by Space");
    }

    player.Step("Back puts the card away, and every passenger is there to choose again");
    {
        // On the PC after a visit to the next passenger and back: Back reached the touch's ring, drawn nowhere,
        // dropped the passenger, kept the card open and left everyone in the shade.
        player.Press(KeyCode::Escape);
        player.WaitUntilGone(SelectScreen(player) + "/Card/Job");
        player.Wait(0.5);
        player.Expect(!MessageBoxShown(player), "no question whether to quit the game");
        for (const char* name : {"Passenger01", "Passenger07", "Passenger10"})
            player.Expect(!Dimmed(name), Concat(name, " in their own light again"));
        player.Expect(!player.Find(GuideText), "no conductor's talk from its start again");
        player.Expect(ShownText(player, "Main/System") == LocalizeSystem::Get("#prologue_guide_choose_0"),
                      "the words on choosing a passenger");
        Shot(player, "prologue_card_put_away");
    }

    player.Step("the passengers at the car's end, on the card, seen through the end wall before them");
    {
        // Both seats by the front wall, on either side of the aisle.
        for (const char* name : {"Passenger02", "Passenger01"}) {
            TouchPassenger(player, name);
            player.WaitFor(SelectScreen(player) + "/Card/Job");
            player.Wait(1);
            Shot(player, Concat("prologue_by_the_end_wall_", name));
            ExpectWallsSeenThrough(player, name);
            ExpectSeatBacksSeenThrough(player, name);
            ExpectPassengerBesideCard(player, name);
            player.Press(KeyCode::Escape);
            player.WaitUntilGone(SelectScreen(player) + "/Card/Job");
            player.Wait(0.5);
        }
        TouchPassenger(player, "Passenger07");
        player.WaitFor(SelectScreen(player) + "/Card/Job");
        player.Wait(0.8);
    }

    player.Step("the chosen passenger becomes the player");
    // Until then nobody walks, and a finger dragged over the train brings up no stick.
    player.Expect(!UIManager::VirtualStick()->GetNode()->IsActive(), "no walking stick before a passenger is chosen");
    player.Click(SelectScreen(player) + "/Card/Select");
    player.WaitUntilGone(SelectScreen(player) + "/Card/Job");
    player.WaitUntil("the passenger to stand up as the player", [] {
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        return me && me->GetNode()->IsActive() && !me->IsMale() && !Scene::FindNamed("Passenger07");
    });
    player.Expect(UIManager::VirtualStick()->GetNode()->IsActive(), "the walking stick there for the chosen passenger");
    player.WaitFor(GuideText);
    player.Expect(LitByTheCarsLamps(*PlayerBehavior::LocalPlayer()->GetNode()),
                  "the player lit by the car's lamps as the passenger was");
    player.Wait(1.5);
    Shot(player, "prologue_chosen");
    NextPage(player);
    NextPage(player);
    player.WaitFor("Main/System", 3);
    // Among the seated passengers, a word over the chosen one's head says which is the player.
    const std::string you = Player::Label("<em>▼ 나</em>");
    player.WaitFor(Concat("PrologueNPCFloatingGroup/", you));
    Shot(player, "prologue_this_is_you");
    player.Step("a neighbour's bubble keeps off the word over the player's head");
    {
        auto* labels = UIManager::FindScript<PrologueNPCFloatingGroup>();
        const Node* mark = player.Find(Concat("PrologueNPCFloatingGroup/", you));
        // The seated passenger whose head stands on the screen just under the word, where a bubble over it would
        // cover the word.
        const Vector2 mine = Player::CenterOf(*mark);
        const Vector2 under = glm::mix(mine, OnScreen(PlayerBehavior::LocalPlayer()->GetNode()->Position()), 0.6f);
        const auto distance = [under](const Node* seated) {
            return glm::distance(OnScreen(seated->Position() + Vector3(0, 100, 0)), under);
        };
        const Node* neighbour = nullptr;
        for (int seat = 1; seat <= 12; ++seat) {
            const Node* seated = Scene::FindNamed(Concat("Passenger", seat < 10 ? "0" : "", seat));
            if (seated && (!neighbour || distance(seated) < distance(neighbour))) neighbour = seated;
        }
        auto* talker = neighbour->Get<CostumeActorBehavior>();
        labels->Add(*talker, nullptr, false);
        labels->ShowChatMsg(*talker, "Is this seat taken, or is that your bag?", nullptr);
        player.Wait(0.3);
        const Node* bubble = nullptr;
        for (Node* label : labels->GetNode()->Children())
            if (Node* back = label->Find("ChatBubble/Back"); back && back->IsActive()) bubble = back;
        player.Expect(bubble != nullptr, "the neighbour's bubble");
        Shot(player, "prologue_bubble_by_you");
        const Box2 word = mark->Get<UIWidget>()->BoxIn(nullptr);
        const Box2 over = bubble->Get<UIWidget>()->BoxIn(nullptr);
        player.Expect(!word.Overlaps(over), Concat("the bubble (", over.Min.x, ",", over.Min.y, " to ", over.Max.x, ",",
                                                   over.Max.y, ") clear of the word over the player (", word.Min.x, ",",
                                                   word.Min.y, " to ", word.Max.x, ",", word.Max.y, ")"));
        labels->ShowChatMsg(*talker, std::nullopt, nullptr);
    }
    // The chosen passenger stands on the car's floor with a soft shadow at its feet, empty-handed.
    const Node* me = PlayerBehavior::LocalPlayer()->GetNode();
    const auto shadows = Scene::FindAll<ContactShadowModel>();
    player.Expect(std::ranges::any_of(shadows, [me](const ContactShadowModel* shadow) { return shadow->Target == me; }),
                  "a contact shadow under the player");
    player.Expect(PlayerBehavior::LocalPlayer()->CurrentWeaponFramework() == WeaponFramework::BAREHAND,
                  "the player empty-handed");
    // Until the player first walks, the words that say how stay, and the walk to the cafeteria is still to do.
    player.Wait(8);
    const std::string howToWalk =
        LocalizeSystem::Get(player.IsMobile() ? "#prologue_guide_you_0" : "#prologue_guide_you_pc_0");
    player.Expect(ShownText(player, "Main/System") == howToWalk,
                  "how to walk, still shown to a player who has not walked yet");
    player.Expect(!Struck("move_character"), "the walk to the cafeteria still to do");
    if (player.IsMobile()) {
        player.Step("the first walk by a tap on the car's floor, as the words on how to walk say");
        const Vector3 from = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        const Vector3 aisle(from.x + 120, 0, 0);
        WalkTo(player, aisle, KeyCode::Mouse0);
        const Vector3 at = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        player.Expect(glm::distance(Vector2(at.x, at.z), Vector2(from.x, from.z)) > 80,
                      Concat("the player walked from ", from.x, ",", from.z, ", not only to ", at.x, ",", at.z));
    }

    player.Step("the other passengers, once the player is one of them, open no card: a touch there walks");
    {
        const Vector3 before = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        TouchPassenger(player, "Passenger01");
        player.Wait(0.6);
        Shot(player, "prologue_passenger_touched_after_the_choice");
        player.Expect(!player.Find(SelectScreen(player) + "/Card/Job"), "no passenger's card after the choice");
        player.Expect(!player.Find("InteractionGroup/Ring/Name"), "no passenger's ring after the choice");
        // The passengers are only people on the train now: the touch goes to the car's floor under them.
        const float walked = glm::distance(before, PlayerBehavior::LocalPlayer()->GetNode()->Position());
        player.Expect(walked > 30, Concat("the player to walk towards the touch, not ", walked, " units"));
    }

    player.Step("the car's walls keep the player in, whichever way they walk");
    for (const float side : {-1.f, 1.f}) {
        const Vector3 from = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        WalkTo(player, {from.x, 0, side * 420});
        const Vector3 at = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        player.Expect(std::abs(at.z) < CarHalfWidth, Concat("the player inside the car, not at ", at.z));
    }
    Shot(player, "prologue_held_in");
    player.Step("the first car's front doorway is shut to the player");
    WalkTo(player, {FrontEnd - 400, 0, 0});
    const float reached = PlayerBehavior::LocalPlayer()->GetNode()->Position().x;
    player.Expect(reached > FrontEnd, Concat("the player inside the car's front wall, not at ", reached));
    ExpectWallsSeenThrough(player);
    Shot(player, "prologue_front_door");
    WalkTo(player, {FrontEnd + 300, 0, 0});
    {
        player.Step(player.IsMobile() ? "a tap on the car's floor walks there, as on the island"
                                      : "a click on the car's floor walks there, as the words on how to walk say");
        const float before = PlayerBehavior::LocalPlayer()->GetNode()->Position().x;
        WalkTo(player, {before + 200, 0, 0}, KeyCode::Mouse0);
        const float after = PlayerBehavior::LocalPlayer()->GetNode()->Position().x;
        player.Expect(after - before > 120, Concat("the player walked on from ", before, ", not to ", after));
    }

    player.Step("walking to the cafeteria makes one hungry and thirsty");
    WalkTo(player, {500, 0, 0});
    player.Expect(StrapsSwing(), "the hand straps swinging over the walking player");
    player.WaitUntil("hunger and thirst", [] { return Has("hungry") && Has("thirst"); });
    player.Expect(!Struck("move_character"), "the walk to the cafeteria not ticked before the player is there");
    player.Step(player.IsMobile() ? "a tap on the floor just past the car's end, beside its doorway, walks there"
                                  : "a click on the floor just past the car's end, beside its doorway, walks there");
    {
        // Straight on, the walk ran into the gangway's side and stopped at the wall, drawn see-through before the
        // player, with the floor in sight.
        WalkTo(player, {690, 0, -30}, KeyCode::Mouse0);
        const Vector3 past(800, 0, -80);
        WalkTo(player, past, KeyCode::Mouse0);
        const auto left = [past] {
            const Vector3 at = PlayerBehavior::LocalPlayer()->GetNode()->Position();
            return glm::distance(Vector2(at.x, at.z), Vector2(past.x, past.z));
        };
        // So near the gangway's side, the nearest that one stands to it is beside the wall; a walk that ran into
        // the wall stops some 75 short, and one that came through may end a stride past.
        constexpr float Near = 40;
        for (double waited = 0; waited < 3 && left() > Near; waited += 0.1) player.Wait(0.1);
        const Vector3 at = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        Shot(player, "prologue_past_the_end_wall");
        player.Expect(left() <= Near,
                      Concat("the player through the gangway at ", past.x, ",", past.z, ", not at ", at.x, ",", at.z));
    }
    WalkTo(player, {1300, 0, 20});
    WalkTo(player, {1380, 0, 40});
    player.Expect(!StrapsSwing(), "the hand straps still once the player has left the car");
    // Found among the others, the player needs the mark no more: it would only stand in the diners' bubbles.
    player.WaitUntilGone(Concat("PrologueNPCFloatingGroup/", you));
    player.Expect(Struck("move_character"), "the walk to the cafeteria ticked in the cafeteria");
    Shot(player, "prologue_cafeteria");

    player.Step("the diners chat over their meal, one answering the other");
    const auto diner = [](std::string_view name) {
        const Node* node = Scene::FindNamed(name);
        return node ? Bubbles::BubbleOf(node->Get<CostumeActorBehavior>()->EntityId) : nullptr;
    };
    player.WaitUntil("her line in a bubble", [&] { return diner("Diner01") != nullptr; }, 10);
    player.Expect(diner("Diner01")->HasPortrait(), "her face beside her line");
    player.WaitUntil("his answer", [&] { return diner("Diner02") != nullptr; }, 6);
    player.Wait(0.5);
    Shot(player, "prologue_diners");
    for (const char* name : {"Diner01", "Diner02"}) {
        const auto mine = diner(name) ? OverPlayer(*diner(name)) : std::nullopt;
        player.Expect(!mine, Concat(name, "'s bubble clear of the player's figure, not over it at ",
                                    mine.value_or(Vector2()).x, ",", mine.value_or(Vector2()).y));
    }

    player.Step("before the tunnel the rear car is shut: its gangway leads back into the cafeteria");
    {
        // The stick on a phone, held on into the gangway; a click on the PC.
        WalkTo(player, {2480, 0, 0});
        player.Wait(0.5);
        const float at = PlayerBehavior::LocalPlayer()->GetNode()->Position().x;
        player.Expect(at < CafeteriaBackWall, Concat("the player back in the cafeteria car, not at ", at));
        Shot(player, "prologue_rear_car_shut");
    }
    player.Step("sent back, the player walks on as before, by the stick on a phone");
    ExpectWalkedDownTheAisle(player);

    player.Step("one key or the stick held aslant at the cafeteria's back door leads through it");
    for (const float side : {-1.f, 1.f}) {
        // Aslant towards the door, D from the aisle's near edge a few steps before the back table, up whose end and
        // along whose front it slides to the near wall's face at the door (it stopped in the corner between the table's
        // end and the near wall), W from the aisle, whose way meets the stools and the counter's front first.
        WalkTo(player, side < 0 ? Vector3(1900, 0, -40) : Vector3(1980, 0, 0));
        const float furthest =
            WalkAslant(player, side, 3, side < 0 ? "prologue_rear_door_by_d" : "prologue_rear_door_by_w");
        player.Expect(furthest > CafeteriaBackWall, Concat(side < 0 ? "D or the stick right" : "W or the stick up",
                                                           ", the player held at the door, at x ", furthest));
        ExpectWalkedDownTheAisle(player);
    }
    WalkTo(player, {1300, 0, 20});
    WalkTo(player, {1380, 0, 40});

    player.Step("the doll under the diners' table is nothing to touch before the clerk asks for it");
    {
        // Found before, it took the story on to the tunnel, past the meal and the request.
        const Node* doll = Scene::FindNamed("Doll");
        player.ClickAt(OnScreen(doll->Position() + Vector3(0, 60, 0)));
        player.Wait(1);
        player.Expect(!RingEntry("0"), "no ring of the doll's before the request");
        const auto* buttons = UIManager::FindScript<PrologueInteractionButtonGroup>();
        player.Expect(!buttons || !buttons->ButtonOf(*doll), "no button of the doll's before the request");
        player.Expect(!Struck("lost_and_found") && Scene::FindNamed("Doll"), "the doll still lost");
        WalkTo(player, {1380, 0, 40});
    }

    player.Step("eating and drinking strike the to-dos");
    UseMeal(player, "0");
    Shot(player, "prologue_ring");
    player.WaitUntil("the meal eaten", [] { return Struck("eat") && !Has("hungry"); }, 10);
    UseMeal(player, "1", "0");
    player.WaitUntil("the water drunk", [] { return Struck("drink") && !Has("thirst"); }, 10);
    player.Wait(0.5);
    Shot(player, "prologue_fed");

    player.Step("the clerk asks for the child's lost doll");
    player.WaitFor(GuideText, 15);
    player.Wait(1.5);
    Shot(player, "prologue_request");
    NextPage(player);
    // The doll lies out of sight under the diners' table: a word over it says where.
    const std::string dollMark = Concat("'▼ ", LocalizeSystem::Get("#prologue_prop_doll"), "'");
    const Node& word = player.WaitFor(Concat("PrologueNPCFloatingGroup/", dollMark), 3);
    {
        // While the clerk speaks of it, the camera shows where it lies, wherever the player heard him from: the doll
        // and its word in full view, well clear of his talk and its fade along the foot of the screen. Heard by the
        // end of the counter, the doll lay at the fade's top edge.
        player.Wait(1);
        const Vector2 low = Player::PointOn(word, {0, 0}), high = Player::PointOn(word, {1, 1});
        const Vector2 doll = OnScreen(Scene::FindNamed("Doll")->Position());
        const float talkTop = Player::PointOn(*player.Find("PrologueGuideGroup/Main"), {0.5f, 1}).y;
        Shot(player, "prologue_request_doll");
        player.Expect(low.x >= 0 && high.x <= float(Screen::Width()) && high.y <= float(Screen::Height()),
                      Concat("the doll's word on the screen while the clerk tells of it, not at ", low.x, ",", low.y));
        player.Expect(doll.y > std::max(talkTop, Screen::Height() / 3.f),
                      Concat("the doll in the upper two thirds of the view, above the clerk's talk (", talkTop,
                             "), not at ", doll.y));
    }
    NextPage(player);
    Shot(player, "prologue_doll_marked");
    player.Step("the diners' bubbles keep off the word over the doll under their table, and off the player");
    {
        // A round of their lines, each while the word shows: the longer ones stood over the word.
        std::string over, overMe;
        bool hers = false, his = false;
        constexpr double Round = 15;
        for (double watched = 0; watched < Round; watched += 0.1, player.Wait(0.1)) {
            const Box2 mark = word.Get<UIWidget>()->BoxIn(nullptr);
            for (const auto& [name, said] : {std::pair{"Diner01", &hers}, std::pair{"Diner02", &his}}) {
                const ChatBubble* bubble = diner(name);
                if (!bubble || !bubble->Box()) continue;
                if (!std::exchange(*said, true) && std::string_view(name) == "Diner02")
                    Shot(player, "prologue_diner_by_doll");
                if (const auto mine = OverPlayer(*bubble); mine && overMe.empty()) {
                    overMe = Concat(name, "'s bubble over the player's figure at ", mine->x, ",", mine->y);
                    Shot(player, "prologue_bubble_over_player");
                }
                const Box2 box = bubble->Box()->BoxIn(nullptr);
                if (!over.empty() || !box.Overlaps(mark)) continue;
                over = Concat(name, "'s bubble (", box.Min.x, ",", box.Min.y, " to ", box.Max.x, ",", box.Max.y,
                              ") over the doll's word (", mark.Min.x, ",", mark.Min.y, " to ", mark.Max.x, ",",
                              mark.Max.y, ")");
                Shot(player, "prologue_bubble_over_doll");
            }
        }
        player.Expect(hers && his, "a line of each diner while the doll's word shows");
        player.Expect(over.empty(), over);
        player.Expect(overMe.empty(), overMe);
    }
    // A player touches it where told, from where the request was heard: on the word over it, which stands over the
    // diner at the table (its point on the phone, its far end on the PC).
    player.ClickAt(Player::PointOn(word, {player.IsMobile() ? 0.05f : 0.95f, 0.5f}));
    player.WaitUntil("the doll's ring", [] { return RingEntry("0") != nullptr; });
    player.Wait(0.5);
    Shot(player, "prologue_doll");
    player.Expect(RingOverBubbles(), "the ring drawn over the diners' bubbles, which would hide its entries");
    {
        // The ring writes the doll's name: the word over the doll gives way to it, and the diners' lines keep off it
        // and off the ring's buttons, whose hexes would cut their words.
        player.Expect(!word.IsActive(), "the doll's name written once while its ring is open, not over it as well");
        const Node* name = Ring().GetNode()->Find("Name");
        player.Expect(name && name->IsActive(), "the doll's name under its ring");
        player.Expect(RingEntry("0") != nullptr, "the doll's ring open");
        std::string over;
        for (int look = 0; name && look < 40 && over.empty(); ++look, player.Wait(0.1)) over = BubbleUnderRing();
        if (!over.empty()) Shot(player, "prologue_bubble_under_ring");
        player.Expect(over.empty(), over);
    }
    player.ClickAt(Player::CenterOf(*RingEntry("0")));
    player.WaitUntil("the doll found", [] { return Struck("lost_and_found") && !Scene::FindNamed("Doll"); }, 10);
    player.WaitFor(GuideText, 5);
    player.Wait(1);
    Shot(player, "prologue_found");
    NextPage(player);

    player.Step("the child runs to thank the one who found her doll, then goes back to her seat");
    player.WaitUntil("the child's thanks", [] { return !Says("Kid").empty(); }, 15);
    {
        // Her words are read on their own: a diner's line from their meal keeps off them, as it keeps off the marks.
        const auto* labels = UIManager::FindScript<PrologueNPCFloatingGroup>();
        std::string over;
        for (int look = 0; look < 20 && over.empty(); ++look, player.Wait(0.1)) {
            for (Node* label : labels->GetNode()->Children()) {
                const Node* back = label->Find("ChatBubble/Back");
                if (!back || !back->IsActive()) continue;
                const Box2 words = back->Get<UIWidget>()->BoxIn(nullptr);
                for (const char* name : {"Diner01", "Diner02"}) {
                    const ChatBubble* bubble = diner(name);
                    if (bubble && bubble->Box() && bubble->Box()->BoxIn(nullptr).Overlaps(words)) {
                        over = Concat(name, "'s line over the child's words at ", words.Min.x, ",", words.Min.y);
                        Shot(player, "prologue_kid_under_a_line");
                    }
                }
            }
        }
        player.Expect(over.empty(), over);
    }
    const Node* kid = Scene::FindNamed("Kid");
    player.Expect(glm::distance(kid->Position(), Vector3(1170, 0, -62)) < 1, "the child beside the player");
    // She holds the doll she thanks the player for, in her hand, and takes it back to her seat.
    const auto dollInHand = [kid] {
        const Node* doll = Scene::FindNamed("GivenDoll");
        const Node* hand = QUtility::FindObjectByName(const_cast<Node*>(kid), "Bip001_R_Hand");
        return doll && hand && doll->IsActive() && glm::distance(doll->Position(), hand->Position()) < 40;
    };
    player.Expect(dollInHand(), "the doll in the child's hand as she thanks the player");
    player.Wait(0.5);
    Shot(player, "prologue_kid_thanks");
    player.WaitFor(GuideText, 15);
    player.Wait(1);
    Shot(player, "prologue_kid_conductor");
    NextPage(player);
    player.WaitUntil("the child walking back", [kid] { return kid->Position().x < 1100; }, 10);
    player.Expect(dollInHand(), "the doll still in her hand on the way back");

    player.Step("the tunnel, dark then white, and the rain");
    player.WaitFor(GuideText, 15);
    player.Wait(2);
    NextPage(player);
    const auto* overlay = UIManager::FindScript<PrologueOverlayGroup>();
    player.WaitUntil("the tunnel's overlay", [overlay] { return overlay->IsTunnelPlaying(); }, 5);
    player.Wait(3.2);
    Shot(player, "prologue_tunnel_dark");
    player.WaitUntil("a frightened passenger", [] { return !Says("Diner01").empty(); }, 8);
    Shot(player, "prologue_fright");
    // The lights going out end the diners' talk of their meal, which would go on under the fright as if nothing
    // had happened.
    for (int look = 0; look < 20; ++look, player.Wait(0.1)) {
        if (!diner("Diner01") && !diner("Diner02")) continue;
        Shot(player, "prologue_fright_over_the_soup");
        player.Expect(false, "the diners to stop their talk of the meal in the dark");
    }
    player.Wait(2);
    Shot(player, "prologue_tunnel_white");
    player.WaitUntil("the rain", [] { return PrologueTrainManager::Instance()->IsRaining(); }, 10);
    player.Step("a timed caption that waits under the settings is still there to read when they close");
    {
        // Its page would run out of time while the settings hid it, and be gone unread.
        const std::string scream = LocalizeSystem::Get("#prologue_guide_rain_1");
        player.WaitUntil("the caption of the scream", [&] { return ShownText(player, "Main/System") == scream; }, 10);
        // Once the caption has gone, the list still says where to go.
        const auto goal = PrologueToDoListSystem::Instance()->FindToDo("rear_car");
        player.Expect(goal && !goal->IsCompleted, "a goal to go to the rear car among the struck ones");
        player.Click("MenuButton");
        player.Wait(0.4);
        player.Click("MenuPanel/Config");
        player.WaitFor("ConfigGroup/Tabs/default");
        player.Wait(6);
        player.Press(KeyCode::Escape);
        player.WaitUntilGone("ConfigGroup/Tabs/default");
        ExpectMenuPanelPutAway(player);
        player.Wait(0.5);
        const Node* caption = player.Find("Main/System");
        player.Expect(caption && caption->Get<UILabel>()->GetText() == scream,
                      "the scream's caption back once the settings close");
        Shot(player, "prologue_caption_after_settings");
    }
    player.WaitUntil("lightning", [] { return PrologueTunnelController::Instance()->IsLightning(); }, 10);
    player.Wait(1);
    ExpectMarkerClearOfTasks(player);
    Shot(player, "prologue_rain");
    {
        // The rain wets what stands out in it, and nothing under the roofs.
        const auto wetness = [](std::string_view name, std::string_view part = {}) {
            Node* found = Scene::Top().FindDescendant(name);
            if (found && !part.empty()) found = found->Find(part);
            const Renderer* drawn = found ? found->Get<Renderer>() : nullptr;
            return drawn ? drawn->SharedMaterial()->GetFloat("_Wetness") : -1.0f;
        };
        player.Expect(wetness("train_cover_long", "Shell") > 0, "the train's roof wet with the rain");
        player.Expect(wetness("Trex") > 0, "the T-rex outside wet with the rain");
        player.Expect(wetness("Food") == 0, "the meal on the counter dry under the roof");
    }
    player.Expect(WindowsLitByLightning().size() == 4, "windows to light up in all four cars");
    player.WaitUntil(
        "a flash shining in at the windows of every car, the rear car's too",
        [] { return std::ranges::all_of(WindowsLitByLightning(), [](float lit) { return lit > 0.2f; }); }, 15);
    Shot(player, "prologue_lightning_windows");
    player.WaitUntil(
        "the windows dark again after the flash, and not drawn",
        [] { return std::ranges::all_of(WindowsLitByLightning(), [](float lit) { return lit == 0; }); }, 5);
    player.WaitUntil("a flash to light the passengers", [] { return LitByLightning("Diner01"); }, 10);
    Shot(player, "prologue_lightning_flash");
    player.WaitUntil("the passengers' own light after the flash", [] { return !LitByLightning("Diner01"); }, 5);

    player.Step("the menu opens the settings");
    player.Click("MenuButton");
    player.WaitFor("MenuPanel/Config");
    player.Press(KeyCode::Escape);
    player.WaitUntil("Back to close the menu's panel",
                     [] { return !UIManager::FindScript<PrologueLeftMenuListGroupBase>()->Show(); });
    ExpectMenuPanelPutAway(player);
    player.Wait(0.5);
    player.Click("MenuButton");
    player.Wait(0.4);
    if (!player.IsMobile()) {
        // On the PC each entry names itself in a hint while the pointer is over it.
        player.Point(Player::CenterOf(player.WaitFor("MenuPanel/Skip")), false);
        player.WaitUntil("the skip entry's hint", [] {
            const auto* hint = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
            if (!hint || !hint->IsVisible()) return false;
            const std::string named = TesselText::StripSymbols(L10N::T::_("프롤로그 건너뛰기"));
            return std::ranges::any_of(hint->GetNode()->GetAllInChildren<UILabel>(), [&](const UILabel* label) {
                return TesselText::StripSymbols(label->GetText()) == named;
            });
        });
        player.Wait(0.3);
    }
    Shot(player, "prologue_menu");
    player.Click("MenuPanel/Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ConfigGroup/Tabs/default");
    ExpectMenuPanelPutAway(player);

    player.Step("the skip asks first, and a cancel keeps the train going");
    player.Click("MenuButton");
    player.Click("MenuPanel/Skip");
    Shot(player, "prologue_skip");
    player.Click("MessageBox/" + Player::Label("취소"));
    player.WaitUntilGone("MessageBox/" + Player::Label("취소"));
    player.Expect(!player.Find("FullScreenMovieGroup/Screen/Film"), "no movie after a cancelled skip");
    if (UIManager::FindScript<PrologueLeftMenuListGroupBase>()->Show()) {
        player.Click("MenuButton");
        player.WaitUntil("the menu folded away",
                         [] { return !UIManager::FindScript<PrologueLeftMenuListGroupBase>()->Show(); });
    }

    player.Step("a scream from the rear car, and the agent taken behind its door");
    WalkTo(player, {1900, 0, 0});
    // A click walks there exactly; the phone's stick would overshoot into the cue that holds the player for the agent.
    if (!player.IsMobile()) {
        WalkTo(player, {2280, 0, 0});
        player.Expect(!PrologueTrainManager::Instance()->IsCovered(2),
                      Concat("the cafeteria car to stay open to the player in its gangway, whom its end would hide; x ",
                             PlayerBehavior::LocalPlayer()->GetNode()->Position().x));
    }
    WalkTo(player, {2480, 0, 0});
    // The camera looks down the rear car from outside it meanwhile, to the door at its far end.
    std::string bare;
    const auto watchingTheGround = [&bare](bool holds) {
        if (bare.empty()) bare = BareGroundInView();
        return holds;
    };
    player.WaitUntil(
        "the agent by the rear door", [&] { return watchingTheGround(Scene::FindNamed("Agent") != nullptr); }, 5);
    player.WaitUntil("the rear door to open", [&] { return watchingTheGround(DoorOpen()); }, 6);
    player.WaitUntil("the rear car reached, struck off", [&] { return watchingTheGround(Struck("rear_car")); }, 12);
    player.Expect(bare.empty(),
                  Concat("the ground to fill the view while the camera looks down the rear car, not ", bare));
    player.Wait(1.2);
    Shot(player, "prologue_agent");

    player.Step("the emergency axe, taken from its case");
    player.WaitFor(GuideText, 12);
    player.Wait(1.5);
    Shot(player, "prologue_get_axe");
    NextPage(player);
    NextPage(player);
    {
        // Past the axe and on down the car, empty-handed, the player met the raptor's cue and fought with no axe.
        WalkTo(player, {3240, 0, 0});
        const float at = PlayerBehavior::LocalPlayer()->GetNode()->Position().x;
        player.Expect(at < 2600 && !TrainTrexController::Instance()->IsRaptorJumping(),
                      Concat("the car beyond the axe closed until it is taken, not walked down to x ", at));
    }
    WalkTo(player, {2400, 0, 60});
    TouchAxeWhereTheGuidePoints(player);
    // Let go of, by a walk away on the phone and by Back on the PC, where the ring stays while the player walks by it,
    // it is still there to take by its button.
    if (player.IsMobile())
        WalkTo(player, {2300, 0, -40});
    else
        player.Press(KeyCode::Escape);
    player.WaitUntil("the axe's ring put away", [] { return !RingEntry("0"); }, 3);
    WalkTo(player, {2400, 0, 60});
    TakeAxe(player);
    player.WaitUntil("the axe in the player's hands", [] { return Struck("get_axe") && HoldsAxe(); }, 10);
    player.Wait(0.5);
    ExpectWallsSeenThrough(player);
    ExpectMarkerClearOfTasks(player);
    Shot(player, "prologue_axe_taken");

    player.Step("the raptor leaps in through the window");
    ExpectSeatBackSeenThroughInTheAisle(player);
    WalkTo(player, {2480, 0, 0});
    const float gameReach = ViewReach();
    WalkTo(player, {3240, 0, 0});
    player.WaitUntil("the raptor's leap", [] { return TrainTrexController::Instance()->IsRaptorJumping(); }, 5);
    // Into the leap and back: the camera looks at the car, never so far out that the island's end would show.
    const auto expectNearView = [&](std::string_view when, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.05, player.Wait(0.05)) {
            ExpectGroundFillsTheView(player, when);
            const float reach = ViewReach();
            if (reach <= gameReach * 1.1f) continue;
            player.Look("prologue_raptor_far_view");
            player.Expect(false, Concat("the view ", when, " to reach no farther than the game's own, ", gameReach,
                                        " from the player, not ", reach));
        }
    };
    expectNearView("into the leap", 1.6);
    Shot(player, "prologue_raptor_leap");
    expectNearView("through the leap and back", 3);
    player.WaitUntil(
        "the raptor in the car", [] { return ObjectManager::FindObject(PrologueAIRaptor::FakeEntityId); }, 8);

    player.Step("touching the raptor begins the fight");
    player.WaitUntil("the mask over the raptor", [] { return MaskShown(); }, 8);
    player.Wait(0.5);
    Shot(player, "prologue_select_raptor");
    if (player.IsMobile()) {
        // One hand, the guide's pressing one, stands at the mask's hole.
        const auto* helper = UIManager::FindScript<ProloguePlayGuideHelperGroup>();
        const Node* maskHand = player.Find("PrologueGuideMaskGroup/Hand");
        const Node* guideHand = player.Find("ProloguePlayGuideHelperGroup/Hand");
        player.Expect(helper && helper->IsHandShown() && maskHand && guideHand &&
                          glm::distance(Vector2(maskHand->Position()), Vector2(guideHand->Position())) < 1,
                      "the guide's hand pressing at the mask's hole");
        player.Expect(!player.Find("PrologueGuideMaskGroup/Hand/Picture"), "no second hand drawn by the mask");
        player.ClickAt(
            OnScreen(ObjectManager::FindObject(PrologueAIRaptor::FakeEntityId)->Position() + Vector3(0, 60, 0)));
    } else {
        // On the PC the mask shows the battle key under the raptor, and the key chooses it.
        player.WaitFor("PrologueGuideMaskGroup/Shortcut");
        player.Expect(!player.Find("PrologueGuideMaskGroup/Hand"), "the battle key's hint in place of the hand");
        player.Press(KeyCode::E);
    }
    player.WaitUntil("combat with the raptor", [] { return CombatSystem::Instance()->CombatMode(); }, 5);

    player.Step("the raptor leaps, and the player dodges");
    player.WaitUntil("the lesson of the dodge", [] { return MaskShown() && Time::Scale() == 0; }, 20);
    player.Expect(MaskDims(), "the screen dimmed round the dodge button while the game waits for it");
    Shot(player, "prologue_learn_dodge");
    if (!ActionButton(0)) {
        const auto* combat = UIManager::FindScript<CombatGroup>();
        player.Expect(false, Concat("the dodge button: screen ", combat ? "found" : "missing", ", active ",
                                    combat && combat->GetNode()->IsActive() ? "yes" : "no", ", view ",
                                    combat ? std::string(EnumName(combat->BattleView)) : "", ", slots ",
                                    std::to_string(CombatSystem::Instance()->ActionSlots().size()), ", button ",
                                    combat && combat->FindActionButton(0) ? "exists" : "none", ", combat ",
                                    CombatSystem::Instance()->CombatMode() ? "on" : "off", ", alive ",
                                    PlayerBehavior::LocalPlayer()->IsAlive() ? "yes" : "no"));
    }
    // No key is bound to a battle action on the PC: its words send the mouse to the glowing button.
    if (!player.IsMobile())
        player.Expect(player.Find("Main/" + Player::Label("지금입니다! 빛나는 피하기 단추를 클릭하세요!")),
                      Concat("the PC told to click the dodge button, not \"", player.Read("Main/System"), "\""));
    player.Click(*ActionButton(0));
    player.WaitUntil("the leap dodged", [] { return Struck("dodge"); }, 10);
    Shot(player, "prologue_dodged");

    player.Step("the axe strikes the raptor down");
    player.WaitUntil("the lesson of the strike", [] { return MaskShown() && ActionButton(1); }, 10);
    // The fight goes on meanwhile: the player and the raptor stay in plain sight, and the hand alone points.
    player.Expect(!MaskDims(), "the fight in plain sight while the player learns to strike, not dimmed under the mask");
    const auto* strikeIcon = ActionButton(1)->Find("Icon")->Get<UISprite>();
    player.Expect(strikeIcon->GetSpriteName() == "icon_action_chop" && strikeIcon->IsValid(),
                  Concat("the strike button showing the axe in hand, not ", strikeIcon->GetSpriteName()));
    if (!player.IsMobile())
        player.Expect(player.Find("Main/" + Player::Label("잘 피했습니다! 이제 빛나는 도끼 단추를 클릭해 내려치세요!")),
                      Concat("the PC told to click the axe button, not \"", player.Read("Main/System"), "\""));
    Shot(player, "prologue_strike");
    // The player fights among the rear car's seats, whose backs are seen through where they would hide them. Only a
    // back that the sight line runs through well inside its edges, through several frames, counts: one that only
    // grazes it, or that the player has just stepped behind, the game may not have cleared yet.
    std::vector<std::string> hidden;
    for (int blow = 0; blow < 12 && !Struck("active_action"); ++blow) {
        player.ClickAt(Player::CenterOf(*ActionButton(1)));
        player.Wait(1.1);
        std::vector<const Node*> before = SeatBacksBefore(PlayerBehavior::LocalPlayer()->GetNode()->Position(), 12);
        for (int frame = 0; frame < 3 && !before.empty(); ++frame) {
            player.Wait(0.1);
            const auto still = SeatBacksBefore(PlayerBehavior::LocalPlayer()->GetNode()->Position(), 12);
            std::erase_if(before, [&](const Node* seat) { return std::ranges::find(still, seat) == still.end(); });
        }
        for (const Node* seat : before) {
            if (PrologueTrainManager::Instance()->IsSeenThrough(*seat)) continue;
            if (hidden.empty()) Shot(player, "prologue_hidden_in_the_fight");
            hidden.push_back(seat->Name);
        }
    }
    player.Expect(hidden.empty(), Concat("the seats' backs seen through where they stood between the camera and the "
                                         "player, not ",
                                         Strings::Join(hidden, ", ")));
    player.Expect(Struck("active_action"), "the raptor struck down");

    player.Step("the T-rex attacks the train, and the screen turns white");
    player.WaitUntil("the T-rex", [] { return TrainTrexController::Instance()->IsTrexAttacking(); }, 6);
    for (double waited = 0; waited < 2; waited += 0.1, player.Wait(0.1))
        ExpectGroundFillsTheView(player, "as the T-rex attacks");
    Shot(player, "prologue_trex");
    const auto* whiteOut = UIManager::FindScript<PrologueOverlayGroup>();
    player.WaitUntil("the white-out", [whiteOut] { return whiteOut->IsWhiteOutPlaying(); }, 8);
    player.Wait(1.5);
    Shot(player, "prologue_white_out");

    player.Step("the movie plays, then the creation screen");
    player.WaitFor("FullScreenMovieGroup/Screen/Film", 10);
    Creator::ExpectTrainPutAway(player);
    player.Wait(2);
    Shot(player, "prologue_movie");
    player.WaitUntilGone("FullScreenMovieGroup/Screen/Film", 30);

    player.Step("the creation screen starts from the chosen passenger");
    player.WaitFor("RegionPage");
    Creator::ChooseIsland(player, 0);
    Creator::Next(player);
    player.Expect(player.WaitFor("PresetPage/Gender").Get<BinaryToggleSlider>()->Value(), "the chosen woman");
    player.Expect(ShownText(player, "PresetPage/Info/Job") == L10N::T::GetName(Job::Engineer), "the chosen job");
    Shot(player, "prologue_creation");
    Creator::Next(player);
    Creator::ExpectPortraitWearsFigure(player);
    Creator::Next(player);
    Creator::GiveName(player, "Jim");
    Road::StepAshore(player);
    Road::PassGuide(player);
}

/// Skipped while a passenger's card is open (on a phone the menu stays within reach of the card), the prologue takes
/// the card with it: the creation screen stands alone.
/// Walks "up" the screen for a while, W held on the PC and the stick pushed up on a phone, in short pushes, and calls
/// `seen` with the player's place after each.
void WalkUpTheScreen(Player& player, double seconds, const std::function<void(Vector3)>& seen) {
    constexpr double Push = 0.25;
    const auto at = [] { return PlayerBehavior::LocalPlayer()->GetNode()->Position(); };
    for (double walked = 0; walked < seconds; walked += Push) {
        if (player.IsMobile()) {
            const Vector2 up = glm::normalize(OnScreen(at() + Vector3(0, 100, 0)) - OnScreen(at()));
            const Vector2 stick(Screen::Width() * 0.2f, Screen::Height() * 0.25f);
            player.Drag(stick, stick + up * (Screen::Height() * 0.15f), Push);
        } else {
            player.Hold(KeyCode::W, Push);
        }
        seen(at());
    }
}

// Up the screen is across the car and on towards its end: from a window seat the player steps out, keeps to the
// aisle and goes through the doorway into the cafeteria, where the counter and its stools stay in front of them.
JOURNEY(prologue_walk_up_the_screen) {
    PastTheConductor(player);
    // The last seat on the near side before the cafeteria's door.
    TouchPassenger(player, "Passenger10");
    player.WaitFor(SelectScreen(player) + "/Card/Job");
    player.Click(SelectScreen(player) + "/Card/Select");
    player.WaitUntil("the passenger to stand up as the player", [] {
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        return me && me->GetNode()->IsActive() && !Scene::FindNamed("Passenger10");
    });
    player.WaitFor(GuideText);
    NextPage(player);
    NextPage(player);
    player.WaitFor("Main/System", 3);

    player.Step("up the screen from the last seat leads into the cafeteria car");
    // The cafeteria's counter and the stools before it, whose far side lies against the car's wall.
    struct Block {
        float From, To, Front;
    };
    constexpr Block Counter{1190, 2090, 72}, Stools{1230, 2020, 30};
    constexpr float Radius = 20, Slack = 2;
    // Whether the player's round foot reaches into the block, which runs back to the car's wall.
    const auto inside = [](Vector3 at, Block block) {
        const Vector2 nearest(std::clamp(at.x, block.From, block.To), std::max(at.z, block.Front));
        return glm::distance(nearest, Vector2(at.x, at.z)) < Radius - Slack;
    };
    std::string behind;
    const auto watch = [&](Vector3 at) {
        if (behind.empty() && (inside(at, Counter) || inside(at, Stools)))
            behind = Concat("the player at ", at.x, ", ", at.z, ", among the stools or behind the counter");
    };
    float furthest = 0;
    WalkUpTheScreen(player, 6, [&](Vector3 at) {
        watch(at);
        furthest = std::max(furthest, at.x);
    });
    Shot(player, "prologue_walked_up");
    // Past the gangway between the cars.
    constexpr float CafeteriaFrom = 800;
    player.Expect(furthest > CafeteriaFrom, Concat("the player in the cafeteria car, not stopped at x ", furthest));
    player.Expect(behind.empty(), behind);

    player.Step("on along the counter and the stools, the player stays in front of them");
    WalkTo(player, {1300, 0, 0});
    for (const float side : {1.f, -1.f}) {
        WalkUpTheScreen(player, 3, watch);
        WalkTo(player, {side > 0 ? 1700.f : 1300.f, 0, 0});
    }

    player.Step("the small tables on the near side stop the player");
    // Each table with its seats either end, from the aisle's edge back to the car's near wall.
    constexpr std::array<float, 2> Tables{1000, 2080};
    constexpr float TableHalfLength = 92, TableFront = -56;
    const auto atTable = [&](Vector3 at) {
        for (const float middle : Tables) {
            const Vector2 nearest(std::clamp(at.x, middle - TableHalfLength, middle + TableHalfLength),
                                  std::min(at.z, TableFront));
            if (glm::distance(nearest, Vector2(at.x, at.z)) < Radius - Slack) return true;
        }
        return false;
    };
    std::string onTable;
    for (const float middle : Tables) {
        WalkTo(player, {middle, 0, 0});
        WalkTo(player, {middle, 0, -100});
        const Vector3 at = PlayerBehavior::LocalPlayer()->GetNode()->Position();
        if (onTable.empty() && atTable(at)) onTable = Concat("the player at ", at.x, ", ", at.z, ", on a table");
        Shot(player, Concat("prologue_at_table_", middle));
    }
    player.Expect(onTable.empty(), onTable);

    // Played with clicks, which walk straight to a spot: the stick's legs, steered from wherever along the counter the
    // walk stopped, do not reach a corner so exactly. The corner is the same on both.
    if (!player.IsMobile()) {
        player.Step("the corner between the cafeteria's door and the counter's end keeps the player out");
        // Stood there, the player looked to be behind the counter, its top over their legs.
        const auto where = [] { return PlayerBehavior::LocalPlayer()->GetNode()->Position(); };
        WalkTo(player, {860, 0, 0});
        WalkTo(player, {1150, 0, 130});
        Shot(player, "prologue_counter_corner");
        constexpr float CornerFront = Counter.Front - Radius + Slack;
        player.Expect(where().z < CornerFront,
                      Concat("the player at ", where().x, ", ", where().z, ", in the corner behind the counter's end"));
        player.Step("up the screen from the doorway's edge the player slides on along the counter");
        WalkTo(player, {820, 0, 25});
        const float start = where().x;
        WalkUpTheScreen(player, 2, watch);
        Shot(player, "prologue_along_the_counter");
        player.Expect(where().x > start + 300,
                      Concat("the player held at the doorway, at ", where().x, ", ", where().z));
    }

    // Clicks again, which reach the gangway exactly.
    if (!player.IsMobile()) {
        player.Step("in the cafeteria's doorway, both ways, the end wall before the player is seen through");
        // The first car's back wall and the cafeteria's front wall stand either side of the gangway.
        for (const float x : {760.f, 830.f, 760.f}) {
            WalkTo(player, {x, 0, 0});
            player.Wait(0.4);
            ExpectWallsSeenThrough(player);
        }
        Shot(player, "prologue_in_the_doorway");
    }
    player.Step("to the counter, in front of it");
    WalkTo(player, {1640, 0, 400});
    watch(PlayerBehavior::LocalPlayer()->GetNode()->Position());
    Shot(player, "prologue_at_the_counter");
    player.Expect(behind.empty(), behind);

    player.Step("from past the stools' end, the meal chosen on the ring is walked to and eaten");
    // Walked straight at, the meal lies behind the stools' end, and the way along that end runs into the counter's.
    // From a little further up the screen the walk meets the counter first and slides along it into the corner
    // between the two, where it stopped; clicks reach that place, and the stick ends its walk on either side of it.
    WalkTo(player, {2200, 0, 25});
    if (!player.IsMobile()) WalkTo(player, {2100, 0, 50});
    UseMeal(player, "0");
    player.WaitUntil("the meal eaten", [] { return Struck("eat"); }, 10);

    player.Step("from the corner between the stools' end and the counter, the water is walked to and drunk");
    // Against the counter there, a walk to the meal met the counter's front first, slid along it into the stools' end
    // and was given up. Taps or clicks lead there along the counter's front, from below the slanted face past the
    // counter's end.
    const KeyCode tap = player.IsMobile() ? KeyCode::Mouse0 : KeyCode::Mouse1;
    const Vector2 nook(2063, 52);
    for (const Vector2& way : {Vector2(2150, 35), nook}) WalkTo(player, {way.x, 0, way.y}, tap);
    const Vector3 corner = PlayerBehavior::LocalPlayer()->GetNode()->Position();
    player.Expect(glm::distance(Vector2(corner.x, corner.z), nook) < 20 && corner.z > 47,
                  Concat("the player in the corner, against the counter, not at ", corner.x, ", ", corner.z));
    UseMeal(player, "1");
    player.WaitUntil("the water drunk", [] { return Struck("drink"); }, 10);
    Shot(player, "prologue_drunk_from_the_corner");
}

JOURNEY(prologue_skipped_from_a_card) {
    PastTheConductor(player);

    player.Step("skipping the prologue with a passenger's card open");
    TouchPassenger(player, "Passenger07");
    player.WaitFor(SelectScreen(player) + "/Card/Job");
    Creator::SkipPrologue(player);
    player.WaitFor("RegionPage");
    player.Wait(0.5);
    player.Look("skipped_from_a_card");
    player.Expect(!player.Find(SelectScreen(player) + "/Card/Job"), "no passenger's card over the creation screen");

    player.Step("nobody chosen: a random look, whose portrait wears its hair and beard");
    Creator::ChooseIsland(player, 0);
    Creator::Next(player);
    Creator::Next(player);
    Creator::ExpectPortraitWearsFigure(player);
}

/// A passenger chosen, and the rest skipped from the menu: the creation screen starts from the passenger's hair and
/// beard, and its portrait wears them too. The waiter wears a mop and a full beard, which no face wore, and the
/// portrait began with a face of another beard, or none.
JOURNEY(prologue_passenger_skipped) {
    PastTheConductor(player);

    player.Step("the waiter, in a mop and a full beard, chosen");
    auto& waiter = *Scene::FindNamed("Passenger08")->Get<CostumeActorBehavior>();
    waiter.ChangeCostume(CostumeType::Hair, "Models/PC/Male/Hair/m_hair_mop");
    waiter.ChangeCostume(CostumeType::Beard, "Models/PC/Male/Beard/m_beard_full.fbx");
    TouchPassenger(player, "Passenger08");
    player.WaitFor(SelectScreen(player) + "/Card/Job");
    player.Expect(JobShown(player) == L10N::T::GetName(Job::Waiter), "the waiter's job");
    player.Click(SelectScreen(player) + "/Card/Select");
    player.WaitUntilGone(SelectScreen(player) + "/Card/Job");
    player.WaitUntil("the waiter to stand up as the player", [] {
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        return me && me->GetNode()->IsActive() && me->IsMale() && !Scene::FindNamed("Passenger08");
    });

    player.Step("the rest skipped: the looks page's portrait wears the waiter's hair and beard");
    Creator::SkipPrologue(player);
    player.WaitFor("RegionPage");
    Creator::ExpectTrainPutAway(player);
    Creator::ChooseIsland(player, 0);
    Creator::Next(player);
    Creator::Next(player);
    player.WaitUntil("the figure in the waiter's hair and beard", [] {
        const PlayerBehavior* figure = Creator::Figure();
        return figure && figure->Display.Hair == "Models/PC/Male/Hair/m_hair_mop" &&
               figure->Display.Beard == "Models/PC/Male/Beard/m_beard_full.fbx";
    });
    player.Wait(0.5);
    player.Look("passenger_skipped_looks");
    Creator::ExpectPortraitWearsFigure(player);
}

} // namespace Tarvish::Testing
