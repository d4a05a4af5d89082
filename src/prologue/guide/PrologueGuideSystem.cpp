#include "prologue/guide/PrologueGuideSystem.h"

#include "prologue/PrologueManager.h"

#include "actors/control/PlayerController.h"
#include "core/json/Json.h"
#include "core/logging/Debug.h"
#include "core/scene/QUtility.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Time.h"
#include "logic/input/InputSystem.h"
#include "logic/playguide/CustomCommand.h"
#include "logic/playguide/ToDoBase.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/guide/PrologueGuideGroupBase.h"
#include "ui/screens/prologue/guide/PrologueGuideMaskGroup.h"
#include "ui/screens/prologue/todo/PrologueToDoListGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(PrologueGuideSystem);

namespace {

PrologueToDoListGroup* ToDoScreen() {
    return UIManager::FindScript<PrologueToDoListGroup>();
}

} // namespace

PrologueGuideGroupBase* PrologueGuideSystem::UIGroup() const {
    return UIManager::FindScript<PrologueGuideGroupBase>();
}

void PrologueGuideSystem::Init() {
    RegisterCommands();
    if (auto* screen = UIGroup()) {
        if (auto file = Json::Read<PrologueGuide::File>(screen->PrologueGuideFile(), true))
            _guideJson = std::move(*file);
    }
    SetNextGuide(PrologueGuideState::Init);
    if (auto* screen = UIGroup()) screen->GetNode()->SetActive(true);
}

void PrologueGuideSystem::SetNextGuide(PrologueGuideState state) {
    SetNextGuide(std::string(EnumName(state)));
}

void PrologueGuideSystem::SetNextGuide(const std::string& eventName) {
    const auto found = std::ranges::find(_guideJson.Events, eventName, &PrologueGuide::Event::Name);
    if (found == _guideJson.Events.end()) return Debug::LogError(eventName + "이 지정되어있지 않습니다.");
    const PrologueGuide::Event& event = *found;

    HideGuideMask();
    if (event.Priority < _curPriority) return;
    _curPriority = event.Priority;

    auto* screen = UIGroup();
    if (event.Msg && !event.Msg->LocalKey.empty() && screen) screen->ShowGuideMsg(*event.Msg);
    auto& todos = *PrologueToDoListSystem::Instance();
    for (const auto& item : event.AddToDo.value_or(std::vector<PrologueGuide::AddTodoItem>{})) {
        auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
        todo->Key = item.Id;
        todo->LocalText = LocalizeSystem::Get(item.LocalKey);
        todo->TargetProgress = item.Progress;
        todos.AddToDoItem(std::move(todo));
    }
    for (const auto& key : event.CompleteToDo.value_or(std::vector<std::string>{})) todos.SetCompleted(key, true);
    if (event.CustomCmds) DispatchCustomCmds(*event.CustomCmds);
    if (event.GuideMask) SetGuideMask(*event.GuideMask);
    if (event.OnFinish && screen) screen->SetOnFinishDisplayMsg(*event.OnFinish);
}

void PrologueGuideSystem::DispatchCustomCmds(std::span<const std::string> commands) {
    for (const auto& text : commands) {
        const auto command = Logic::PlayGuide::CustomCommand::ExtractParameters(text);
        if (command.Name.empty()) {
            Debug::LogError("Invalid Custom Command: " + text);
            continue;
        }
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
    _awaitsFirstMove = false;
}

void PrologueGuideSystem::SetGuideMask(const PrologueGuide::GuideMaskInfo& mask) {
    auto* maskScreen = UIManager::FindScript<PrologueGuideMaskGroup>();
    if (!maskScreen || mask.Id.empty()) return;
    Node* element = mask.Id == "VirtualStick" ? nullptr : UIManager::FindTransform(mask.Id);
    maskScreen->Place(element, {mask.OffsetX, mask.OffsetY}, mask.Type);
    if ((mask.Type == "Click" || mask.Type == "BattleAction") && element) maskScreen->AwaitClick(*element);
}

void PrologueGuideSystem::PlayerMoveLock(bool locked) {
    InputSystem::Instance()->SetMoveLock(locked);
    if (locked && PlayerController::HasInstance()) PlayerController::Instance()->StopMove();
}

void PrologueGuideSystem::PrepareMoveGuide(bool virtualStickOnly) {
    (void)virtualStickOnly;
    if (!PlayerController::HasInstance()) return;
    _awaitsFirstMove = true;
    PlayerController::Instance()->MoveStarted.Add(this, &PrologueGuideSystem::MoveGuideStarted);
}

void PrologueGuideSystem::MoveGuideStarted() {
    if (!std::exchange(_awaitsFirstMove, false)) return;
    PlayerController::Instance()->MoveStarted.Remove(this, &PrologueGuideSystem::MoveGuideStarted);
    SetNextGuide(PrologueGuideState::VirtualStickGuideSuccess);
}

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
        if (const auto todo = todos.FindToDo(found->second)) todos.RemoveItem(todo);
    });
    RegisterEventCommand("PlayerMoveLock", [this] { PlayerMoveLock(true); });
    RegisterEventCommand("PlayerMoveUnlock", [this] { PlayerMoveLock(false); });
    RegisterEventCommand("ClearDragTarget", [] {});
    RegisterEventCommand("SetPlayerAtackable", [](Params) {});
    RegisterEventCommand("PauseTime", [] { Time::SetScale(0); });
    RegisterEventCommand("ResumeTime", [] { Time::SetScale(1); });
    RegisterEventCommand("PrepareVirtualStickMoveGuide", [this] { PrepareMoveGuide(true); });
    RegisterEventCommand("PreparePCMoveGuide", [this] {
        if (PlayerController::HasInstance()) PlayerController::Instance()->StopMove();
        PrepareMoveGuide(false);
    });
    RegisterEventCommand("EndMoveGuides", [] {});
    RegisterEventCommand("AddStatusEffect", [] { PrologueManager::Instance()->AddStatusEffects(); });
    RegisterEventCommand("GoPhase2", [] { PrologueManager::Instance()->DoPhase2(false); });
}

} // namespace Tarvish
