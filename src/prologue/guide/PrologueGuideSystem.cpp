/*
 * Runs the prologue's guide as named events read from a file. SetNextGuide finds an event and
 * carries out its message, to-dos, commands, arrow, mask and follow-up in that order. The commands
 * are text, looked up in two tables that RegisterCommands fills, and some lead through other
 * systems back into SetNextGuide. Init has to come first, as it fills both the tables and the
 * events. The mask for choosing an enemy and the lesson in walking each hang a handler on another
 * system's event and use a flag to keep it from acting twice.
 */
#include "prologue/guide/PrologueGuideSystem.h"

#include "prologue/PrologueManager.h"

#include "actors/ObjectManager.h"
#include "actors/SelectableObject.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/logging/Debug.h"
#include "core/scene/QUtility.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/input/InputTouch.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/playguide/CustomCommand.h"
#include "logic/playguide/ToDoBase.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "prologue/raptor/PrologueAIRaptor.h"
#include "prologue/scenery/TrainTrexController.h"
#include "prologue/talk/DialogsManager.h"
#include "prologue/talk/PlayerMark.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "ui/screens/prologue/guide/PrologueGuideGroupBase.h"
#include "ui/screens/prologue/guide/PrologueGuideMaskGroup.h"
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"
#include "ui/screens/prologue/todo/PrologueToDoListGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueGuideSystem);

namespace {

/// The camera looks at the child's face rather than her feet.
constexpr float KidFocusRise = 50;
/// The doll lies under the diners' table: the camera looks at the word over it, which is what the player sees of it.
constexpr float DollFocusRise = 60;

/// Pans the camera onto a point of the scene and zooms it as the command's parameters say.
void FocusCameraOn(const Node* node, float rise, const Logic::PlayGuide::CustomCommand::Parameters& parameters) {
    // A missing node leaves the camera as it is. The pan and the zoom share one duration so that
    // they end together.
    if (!node || !CameraController::HasInstance()) return;
    const float seconds = Logic::PlayGuide::CustomCommand::Number(parameters, "panningTime");
    CameraController::Instance()
        ->Target(node->Position() + Vector3(0, rise, 0), seconds)
        .ZoomRatio(Logic::PlayGuide::CustomCommand::Number(parameters, "fovRatio"), seconds);
}

// Wraps the text as a single parameter, so that a mask's id is read by the same number parser as
// the commands' parameters.
float CustomCommandNumber(const std::string& text) {
    return Logic::PlayGuide::CustomCommand::Number({{"n", text}}, "n");
}

PrologueToDoListGroup* ToDoScreen() {
    return UIManager::FindScript<PrologueToDoListGroup>();
}

} // namespace

PrologueGuideGroupBase* PrologueGuideSystem::UIGroup() const {
    return UIManager::FindScript<PrologueGuideGroupBase>();
}

void PrologueGuideSystem::Init() {
    // The commands must be registered before the Init event runs, or any that it names would be
    // logged as invalid. If the file cannot be read, the event list stays as it was, and on a
    // first start the Init event is then reported as not found.
    RegisterCommands();
    if (auto* screen = UIGroup()) {
        if (auto file = Json::Read<PrologueGuide::File>(screen->PrologueGuideFile(), true))
            _guideJson = std::move(*file);
    }
    SetNextGuide(PrologueGuideState::Init);
    if (auto* screen = UIGroup()) screen->GetNode()->SetActive(true);
}

void PrologueGuideSystem::SetNextGuide(PrologueGuideState state) {
    // The name of the enum value is the key into the guide file: GetAxe runs the event called
    // "GetAxe". Renaming a state therefore means renaming its event.
    SetNextGuide(std::string(EnumName(state)));
}

void PrologueGuideSystem::SetNextGuide(const std::string& eventName) {
    // The first event of that name wins if the file has several. An unknown name is logged and
    // leaves the mask and the priority untouched.
    const auto found = std::ranges::find(_guideJson.Events, eventName, &PrologueGuide::Event::Name);
    if (found == _guideJson.Events.end()) return Debug::LogError(eventName + "이 지정되어있지 않습니다.");
    const PrologueGuide::Event& event = *found;

    // The mask goes before the priority is tested, so even an event that is then dropped takes it
    // away.
    HideGuideMask();
    // An event of lower priority than the last one run is dropped, and an equal one runs: after a
    // 5, a 3 is ignored while a 5 or a 7 goes through. Nothing here lowers the priority again, so
    // a high one shuts out the lower events that follow.
    if (event.Priority < _curPriority) return;
    _curPriority = event.Priority;

    auto* screen = UIGroup();
    if (event.Msg && !event.Msg->LocalKey.empty() && screen) screen->ShowGuideMsg(*event.Msg);
    auto& todos = *PrologueToDoListSystem::Instance();
    // To-dos are added before any are ticked, so one event may add an item and complete it.
    for (const auto& item : event.AddToDo.value_or(std::vector<PrologueGuide::AddTodoItem>{})) {
        auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
        todo->Key = item.Id;
        todo->LocalText = LocalizeSystem::Get(item.LocalKey);
        todo->TargetProgress = item.Progress;
        todos.AddToDoItem(std::move(todo));
    }
    for (const auto& key : event.CompleteToDo.value_or(std::vector<std::string>{})) todos.SetCompleted(key, true);
    // Commands see the message and the to-dos of this event already in place. One such as GoPhase2
    // calls SetNextGuide again from within: the inner event runs to its end, and then this one
    // goes on with its own arrow, mask and follow-up. As the event is a reference into _guideJson,
    // no command may replace that list.
    if (event.CustomCmds) DispatchCustomCmds(*event.CustomCmds);
    if (event.ArrowTarget) SetArrowTarget({event.ArrowTarget->X, event.ArrowTarget->Y, event.ArrowTarget->Z});
    if (event.GuideMask) SetGuideMask(*event.GuideMask);
    if (event.OnFinish && screen) screen->SetOnFinishDisplayMsg(*event.OnFinish);
}

// Runs the commands in order. One that is malformed or unknown is logged and skipped, and the rest
// still run.
void PrologueGuideSystem::DispatchCustomCmds(std::span<const std::string> commands) {
    for (const auto& text : commands) {
        const auto command = Logic::PlayGuide::CustomCommand::ExtractParameters(text);
        if (command.Name.empty()) {
            Debug::LogError("Invalid Custom Command: " + text);
            continue;
        }
        // Whether the text has parameters decides which table is searched, with no falling back to
        // the other. CameraFocusOut, registered with parameters, is reported as invalid when
        // written without any.
        if (!command.Parameters.empty()) {
            if (const auto found = _registeredEventsWithParams.find(command.Name);
                found != _registeredEventsWithParams.end()) {
                found->second(command.Parameters);
                continue;
            }
        } else if (const auto found = _registeredEvents.find(command.Name); found != _registeredEvents.end()) {
            found->second();
            continue;
        }
        Debug::LogError("Invalid Event : " + command.Name);
    }
}

void PrologueGuideSystem::RegisterEventCommand(const std::string& name, std::function<void()> command) {
    // Registering a name again replaces its former command. The two tables are separate, so one
    // name may have a form with parameters and one without.
    _registeredEvents[name] = std::move(command);
}

void PrologueGuideSystem::RegisterEventCommand(const std::string& name,
                                               std::function<void(const Parameters&)> command) {
    _registeredEventsWithParams[name] = std::move(command);
}

void PrologueGuideSystem::ForceClearGuideMsg() {
    if (auto* screen = UIGroup()) screen->ClearGuideMsg(true);
}

void PrologueGuideSystem::HideGuideMask() {
    PrologueGuideMaskGroup::Hide();
}

void PrologueGuideSystem::SkipPrologue() {
    // Clearing the flag is enough: MoveGuideStarted may still be called, but returns at once and
    // starts no event.
    _awaitsFirstMove = false;
}

void PrologueGuideSystem::SetArrowTarget(Vector3 position) {
    if (auto* helper = UIManager::FindScript<ProloguePlayGuideHelperGroup>()) helper->SetTarget(position);
}

// Places the mask either over a point of the world, for the ids Player and Enemy, or over an
// interface element. For the type BattleAction the id is the number of an action button; otherwise
// it is the name of the element to find. VirtualStick is passed on with no element, as is an id
// that finds nothing.
void PrologueGuideSystem::SetGuideMask(const PrologueGuide::GuideMaskInfo& mask) {
    auto* maskScreen = UIManager::FindScript<PrologueGuideMaskGroup>();
    if (!maskScreen || mask.Id.empty()) return;
    const Vector2 offset{mask.OffsetX, mask.OffsetY};
    if (mask.Id == "Player" || mask.Id == "Enemy") {
        Vector3 world{0.0f};
        if (mask.Id == "Player") {
            if (PlayerBehavior* player = PlayerBehavior::LocalPlayer())
                if (Node* body = player->GetBodyPartTransform(Shared::Battle::BodyPart::Body, true))
                    world = body->Position();
        } else if (Node* raptor = ObjectManager::FindObject(PrologueAIRaptor::FakeEntityId)) {
            world = InteractionObject::GetInteractionPosition(raptor);
        }
        // The world point is turned into a screen position once, at this call; nothing here
        // follows the target afterwards.
        maskScreen->PlaceOnScreen(MainCamera::WorldToScreenPos(world), offset, mask.Type);
    } else {
        Node* element = nullptr;
        if (mask.Id != "VirtualStick") {
            if (mask.Type == "BattleAction") {
                if (auto* combat = UIManager::FindScript<CombatGroup>())
                    element = combat->FindActionButton(static_cast<int>(CustomCommandNumber(mask.Id)));
            } else {
                element = UIManager::FindTransform(mask.Id);
            }
        }
        maskScreen->Place(element, offset, mask.Type);
        // Waits for a click only if the element was found, since there is nothing to click
        // otherwise.
        if ((mask.Type == "Click" || mask.Type == "BattleAction") && element) maskScreen->AwaitClick(*element);
        // While the fight goes on the player must see it, and may still dodge: only a game stopped for the lesson is
        // dimmed round the button; otherwise the ring alone marks it.
        if (mask.Type == "BattleAction" && Time::Scale() > 0) maskScreen->Dim(false);
    }
    // The flag keeps a second Select mask from adding the handler again while the first still
    // waits. Hiding the mask does not remove the handler; choosing the raptor does.
    if (mask.Type == "Select" && !std::exchange(_awaitsTarget, true))
        InteractionSystem::Instance()->PreTouchTarget.Add(this, &PrologueGuideSystem::TargetSelected);
}

void PrologueGuideSystem::TargetSelected(const InteractionObject& target, bool& handled) {
    // Any other target is left to the usual handling: the flag, the handler and the handled
    // argument stay as they are, and the wait goes on.
    if (target.EntityId() != PrologueAIRaptor::FakeEntityId) return;
    // The flag and the handler go together, so that a later Select mask can hang the handler on
    // again.
    _awaitsTarget = false;
    InteractionSystem::Instance()->PreTouchTarget.Remove(this, &PrologueGuideSystem::TargetSelected);
    HideGuideMask();
    // The start of the battle is announced first, then the raptor is made the target, and its AI
    // is activated after both.
    Connections::Frontend().PushPacket(Messages::BattleBegun{
        .EntityId = GameManager::PlayerId, .EventAt = 0, .EnemyId = PrologueAIRaptor::FakeEntityId});
    CombatSystem::Instance()->SelectTarget(PrologueAIRaptor::FakeEntityId);
    if (TrainTrexController::HasInstance()) TrainTrexController::Instance()->OnBeginAutoBattle();
    if (Node* raptor = target.Target())
        if (auto* brain = raptor->Get<PrologueAIRaptor>()) brain->SetAiActivated();
    // Next frame: clearing the target now would destroy the one that is being offered.
    QUtility::DelayedCall(this, [] { InteractionSystem::Instance()->SetInteractionTarget(std::nullopt); }, 0);
    // Marks the touch as dealt with for whoever raised the event.
    handled = true;
}

// The lock alone does not end a walk that is under way, so StopMove follows it. Unlocking does not
// resume the walk. The helper is told the opposite of the lock, so the arrow may show only while
// the player can walk.
void PrologueGuideSystem::PlayerMoveLock(bool locked) {
    InputSystem::Instance()->SetMoveLock(locked);
    if (locked && PlayerController::HasInstance()) PlayerController::Instance()->StopMove();
    if (auto* helper = UIManager::FindScript<ProloguePlayGuideHelperGroup>()) helper->ShowTargetIfEnabled(!locked);
}

void PrologueGuideSystem::PrepareMoveGuide(bool virtualStickOnly) {
    InputSystem& input = *InputSystem::Instance();
    // A finger still down from the passenger's choice must not count as the first walk.
    input.Touch->ResetTouchEvents();
    // With virtualStickOnly the joystick is shut out until EndMoveGuides allows both again;
    // otherwise either kind of input counts as the first walk.
    input.AllowJoystickMove = !virtualStickOnly;
    input.AllowVirtualStickMove = true;
    // Without a controller the input settings above still apply, but no first walk is awaited.
    if (!PlayerController::HasInstance()) return;
    _awaitsFirstMove = true;
    PlayerController::Instance()->MoveStarted.Add(this, &PrologueGuideSystem::MoveGuideStarted);
}

void PrologueGuideSystem::MoveGuideStarted() {
    // Only the first walk after PrepareMoveGuide counts. Taking and clearing the flag in one step
    // makes later calls return here.
    if (!std::exchange(_awaitsFirstMove, false)) return;
    // The handler is removed before the next event runs. If that event prepared the walking lesson
    // again, a removal afterwards would take away the handler just added.
    PlayerController::Instance()->MoveStarted.Remove(this, &PrologueGuideSystem::MoveGuideStarted);
    SetNextGuide(PrologueGuideState::VirtualStickGuideSuccess);
}

// The names must match the commands in the guide file letter for letter, spelling included; a name
// changed on one side only is logged as invalid. Lambdas that take Params are found only for
// commands written with parameters.
void PrologueGuideSystem::RegisterCommands() {
    using Params = const Parameters&;
    const auto number = Logic::PlayGuide::CustomCommand::Number;
    RegisterEventCommand("ShowToDoLists", [] {
        if (auto* screen = ToDoScreen()) screen->RestoreToDoList();
    });
    RegisterEventCommand("HideToDoLists", [] {
        if (auto* screen = ToDoScreen()) screen->HideToDoList();
    });
    RegisterEventCommand("RemoveAllTodoLists", [] {
        PrologueToDoListSystem::Instance()->RemoveAll();
        // Restores the list after emptying it, so that a list hidden earlier comes back with the
        // items gone.
        if (auto* screen = ToDoScreen()) screen->RestoreToDoList();
    });
    RegisterEventCommand("DelayedHideToDoLists", [this, number](Params parameters) {
        QUtility::DelayedCall(
            this,
            [] {
                if (auto* screen = ToDoScreen()) screen->HideToDoList();
            },
            number(parameters, "delayedTime"));
    });
    RegisterEventCommand("RemoveToDoItem", [](Params parameters) {
        const auto found = parameters.find("Id");
        if (found == parameters.end()) return;
        auto& todos = *PrologueToDoListSystem::Instance();
        // An item that is not in the list is passed over, as is a command without an Id.
        if (const auto todo = todos.FindToDo(found->second)) todos.RemoveItem(todo);
    });
    RegisterEventCommand("PlayerMoveLock", [this] { PlayerMoveLock(true); });
    RegisterEventCommand("PlayerMoveUnlock", [this] { PlayerMoveLock(false); });
    RegisterEventCommand("ClearDragTarget", [] {});
    RegisterEventCommand("SetPlayerAtackable", [](Params) {});
    // Commands run before the mask of the same event is laid. An event that pauses time and masks
    // a battle action therefore keeps the dimming, while one that leaves time running gets only
    // the ring.
    RegisterEventCommand("PauseTime", [] { Time::SetScale(0); });
    RegisterEventCommand("ResumeTime", [] { Time::SetScale(1); });
    RegisterEventCommand("PrepareVirtualStickMoveGuide", [this] { PrepareMoveGuide(true); });
    RegisterEventCommand("PreparePCMoveGuide", [this] {
        // A walk already under way is stopped first, so that the player has to set off anew for
        // the lesson.
        if (PlayerController::HasInstance()) PlayerController::Instance()->StopMove();
        PrepareMoveGuide(false);
    });
    RegisterEventCommand("EndMoveGuides", [] {
        // Undoes the limits that PrepareMoveGuide set, whichever of the two lessons set them.
        InputSystem::Instance()->AllowJoystickMove = true;
        InputSystem::Instance()->AllowVirtualStickMove = true;
    });
    RegisterEventCommand("AddStatusEffect", [] { PrologueManager::Instance()->AddStatusEffects(); });
    // Passing false plays the tunnel effect in full. DoPhase2 ignores the call once the train has
    // left its first phase.
    RegisterEventCommand("GoPhase2", [] { PrologueManager::Instance()->DoPhase2(false); });
    RegisterEventCommand("BeginIntreaction", [] {
        if (auto* buttons = UIManager::FindScript<PrologueInteractionButtonGroupBase>()) buttons->CanInteraction = true;
    });
    RegisterEventCommand("EndInteraction", [] {
        if (auto* buttons = UIManager::FindScript<PrologueInteractionButtonGroupBase>())
            buttons->CanInteraction = false;
        // Refreshes the buttons after the permission is withdrawn, so that the refresh already
        // sees the new state.
        PrologueInteractionButtonGroupBase::RefreshInteractions(true);
    });
    RegisterEventCommand("HideInteraction", [] { PrologueInteractionButtonGroupBase::HideInteractionButton(); });
    RegisterEventCommand("MarkPlayer", [] { PlayerMark::MarkLocalPlayer(); });
    RegisterEventCommand("UnmarkPlayer", [] { PlayerMark::UnmarkLocalPlayer(); });
    RegisterEventCommand("MarkLostDoll", [] { PlayerMark::MarkLostDoll(); });
    RegisterEventCommand("OfferLostDoll", [] {
        // The doll is looked up when the command runs, not when it is registered, so it need not
        // be in the scene at Init.
        Node* doll = Scene::FindNamed(PlayerMark::LostDollName);
        if (auto* prop = doll ? doll->Get<SelectableObject>() : nullptr) prop->Selectable = true;
    });
    RegisterEventCommand("OnAfterFind", [] {
        if (DialogsManager::HasInstance()) DialogsManager::Instance()->OnAfterFind();
    });
    RegisterEventCommand("RemoveColliderWithKid", [] {
        if (DialogsManager::HasInstance()) DialogsManager::Instance()->RemoveColliderWithKid();
    });
    RegisterEventCommand("OnSitDownKid", [] {
        if (DialogsManager::HasInstance()) DialogsManager::Instance()->OnSitDownKid();
    });
    RegisterEventCommand("CameraFocusIn_Kid", [](Params parameters) {
        // Without a DialogsManager the node is null, and FocusCameraOn then leaves the camera
        // alone.
        FocusCameraOn(DialogsManager::HasInstance() ? DialogsManager::Instance()->Kid() : nullptr, KidFocusRise,
                      parameters);
    });
    // While the clerk tells of the lost doll, it stands in the middle of the view, clear of the talk along the foot
    // of the screen, wherever the player heard him from.
    RegisterEventCommand("CameraFocusIn_Doll", [](Params parameters) {
        FocusCameraOn(Scene::FindNamed(PlayerMark::LostDollName), DollFocusRise, parameters);
    });
    RegisterEventCommand("CameraFocusOut", [](Params parameters) {
        if (!CameraController::HasInstance()) return;
        const float seconds = Logic::PlayGuide::CustomCommand::Number(parameters, "returningTime");
        // Gives up the target, the offset and the zoom over the same time; a ratio of 1 undoes the
        // zoom that a focus command set.
        CameraController::Instance()->Target(nullptr, seconds).Offset({}, seconds).ZoomRatio(1, seconds);
    });
}

} // namespace Tarvish
